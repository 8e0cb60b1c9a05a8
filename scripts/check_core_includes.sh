#!/usr/bin/env bash
# Fails when a Qt, SDL or X11 header is included outside the desktop program's folder (desktop/) and the
# skin generator (skin/); everything else is the core or the host layer (host/), which must build without
# those libraries, or the page's host in web/, which takes none of them either. Tests, benchmarks and
# fuzz targets are not checked. Emscripten's headers belong to web/ alone.
# Usage: check_core_includes.sh [source root]
set -euo pipefail

root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$root"

status=0
# forbid HEADERS MESSAGE PATHS...: fails when a C++ file outside PATHS includes a header matching HEADERS.
forbid() {
    local headers="$1" message="$2"
    shift 2
    local prunes=()
    for path in "$@"; do
        prunes+=(-path "$path" -prune -o)
    done
    local found
    found=$(find . -path ./.git -prune -o -path './build*' -prune -o "${prunes[@]}" \
                -type f \( -name '*.h' -o -name '*.cpp' \) -print |
            sort | xargs -r grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($headers)" || true)
    if [ -n "$found" ]; then
        echo "$message" >&2
        echo "$found" >&2
        status=1
    fi
}

forbid 'Q[A-Za-z]|Qt|SDL|X11/|xcb/' \
    "Qt, SDL or X11 included outside the desktop program's folder (move the file into desktop/):" \
    ./tests ./bench ./fuzz ./desktop ./skin
forbid 'emscripten' "Emscripten included outside the page's host (web/):" ./web
exit "$status"
