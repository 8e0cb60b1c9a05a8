#!/usr/bin/env bash
# Installs what is missing, builds Brelko and starts it from its run folder.
set -euo pipefail

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "brelko: no X or Wayland display found (DISPLAY and WAYLAND_DISPLAY are unset)" >&2
    exit 1
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"

# The same optimised build as the test command's first pass, so the two never rebuild for each other.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELKO_WARNINGS_AS_ERRORS=ON >/dev/null
# The whole build, so the skin generator lays out everything the program reads beside it.
cmake --build "$root/build" --parallel "$(nproc)"
cd "$root/build/run"
exec ./brelko
