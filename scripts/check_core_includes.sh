#!/usr/bin/env bash
# Fails when a Qt, SDL or X11 header is included outside the shell's folders. The shell is app/,
# dialogs/, shell/, the skin generator in skin/, and every qt/ or sdl/ subfolder; everything else is the
# core, which must build without those libraries, or the page's host in web/, which takes none of them
# either. Tests, benchmarks and fuzz targets are not checked. Emscripten's headers belong to web/ alone.
# Usage: check_core_includes.sh [source root]
set -euo pipefail

root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$root"

found=$(find . -path ./.git -prune -o -path './build*' -prune \
            -o -path ./tests -prune -o -path ./bench -prune -o -path ./fuzz -prune \
            -o -path ./app -prune -o -path ./dialogs -prune -o -path ./shell -prune -o -path ./skin -prune \
            -o -path '*/qt' -prune -o -path '*/sdl' -prune \
            -o -type f \( -name '*.h' -o -name '*.cpp' \) -print |
        sort | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q[A-Za-z]|Qt|SDL|X11/|xcb/)' || true)

if [ -n "$found" ]; then
    echo "Qt, SDL or X11 included outside the shell's folders (move the file into a qt/ or sdl/ subfolder):" >&2
    echo "$found" >&2
    exit 1
fi

# Emscripten's headers belong to the page's host in web/ alone.
found=$(find . -path ./.git -prune -o -path './build*' -prune -o -path ./web -prune \
            -o -type f \( -name '*.h' -o -name '*.cpp' \) -print |
        sort | xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]emscripten' || true)
if [ -n "$found" ]; then
    echo "Emscripten included outside the page's host (web/):" >&2
    echo "$found" >&2
    exit 1
fi
