#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. From the top: the front ends, each in a
# folder of its own (desktop/, web/ and libretro/), which include none of each other; then the host
# layer (host/), which includes no front end; then the core folders, which include neither the host
# layer nor a front end. Inside the desktop, from the top: app/ (the entry, the main window and its menus, the
# owner of all windows), dialogs/ (the side windows), shell/ (what every window uses), then drawing/,
# qt/ and sdl/. Inside the core, from the top: game/; sound/ and clock/; settings/ and display/;
# platform/. Folders on one level include none of each other.
# Usage: check_folder_layers.sh [source root]
set -euo pipefail

root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$root"

status=0
# forbid FOLDERS... -- INCLUDED...: no file below FOLDERS includes a header of INCLUDED.
forbid() {
    local folders=()
    while [ "$1" != "--" ]; do
        [ -d "$1" ] && folders+=("$1")
        shift
    done
    shift
    local pattern
    pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($(IFS='|'; echo "$*"))/"
    [ ${#folders[@]} -gt 0 ] || return 0
    local found
    found=$(grep -rnE --include='*.h' --include='*.cpp' "$pattern" "${folders[@]}" || true)
    if [ -n "$found" ]; then
        echo "included from below:" >&2
        echo "$found" >&2
        status=1
    fi
}

frontends=(desktop web libretro)
core=(platform display settings sound clock game)
forbid desktop -- web libretro
forbid web -- desktop libretro
forbid libretro -- desktop web
forbid host -- "${frontends[@]}"
forbid "${core[@]}" -- host "${frontends[@]}"
forbid desktop/dialogs -- desktop/app
forbid desktop/shell -- desktop/app desktop/dialogs
forbid desktop/drawing desktop/qt desktop/sdl -- desktop/app desktop/dialogs desktop/shell
forbid sound -- clock game
forbid clock -- sound game
forbid settings -- display sound clock game
forbid display -- settings sound clock game
forbid platform -- settings display sound clock game
exit "$status"
