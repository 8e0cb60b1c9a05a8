#!/usr/bin/env bash
# Fails when the name of a stored setting stands as a string anywhere but in settings/stored_settings.h
# and its test: every read and write goes through the declarations there.
# Usage: check_setting_keys.sh [source root]
set -euo pipefail

root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$root"

keys=$(grep -oE '\{"[A-Za-z0-9_]+", ' settings/stored_settings.h | sed -E 's/^\{"([^"]+)".*/\1/')
[ -n "$keys" ] || { echo "no settings found in settings/stored_settings.h" >&2; exit 1; }
pattern="\"($(echo "$keys" | paste -sd '|'))\""

found=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print |
        grep -v -e '^./settings/stored_settings.h$' -e '^./tests/settings/' | sort |
        xargs -r grep -nE "$pattern" || true)

if [ -n "$found" ]; then
    echo "a setting's name outside settings/stored_settings.h (use its declaration there):" >&2
    echo "$found" >&2
    exit 1
fi
