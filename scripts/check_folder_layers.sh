#!/usr/bin/env bash
# Fails when a folder includes a header of a folder above it. From the top: app/ (the entry, the main
# window and its menus, the owner of all windows), dialogs/ (the side windows), shell/ (what every window
# uses), then the core folders, which include none of those three. The page's host, web/, includes the
# core only, and nothing includes it. Inside the core, from the top: game/; sound/ and clock/; settings/
# and display/; platform/. Folders on one level include none of each other.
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

core=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' \
           ! -name app ! -name dialogs ! -name shell ! -name skin ! -name tests ! -name bench ! -name fuzz \
           ! -name scripts ! -name docs -printf '%f\n' | sort)
forbid dialogs -- app
forbid shell -- app dialogs
# shellcheck disable=SC2086
forbid $core -- app dialogs shell
# The page's host in web/ stands beside the desktop's: nothing else includes it.
# shellcheck disable=SC2086
forbid app dialogs shell $(echo "$core" | grep -vx web) -- web
forbid sound -- clock game
forbid clock -- sound game
forbid settings -- display sound clock game
forbid display -- settings sound clock game
forbid platform -- settings display sound clock game
exit "$status"
