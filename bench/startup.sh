#!/usr/bin/env bash
# Start-up of the real program against a bare Qt window under a private Xvfb (1024 x 768, black root):
# builds what it needs in the optimised tree, then runs startup_bench on them, interleaved. With
# --fullscreen WxH the screen has that size and the program starts full screen at Fit.
#   bench/startup.sh [--runs N] [--raw] [--fullscreen WxH] [OTHER_BRELKO...]
# OTHER_BRELKO are further brelko executables (each in its run folder) measured in the same rounds.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BRELKO_BUILD:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELKO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" --parallel 8 --target brelko brelko_skin startup_bench bare_window_bench >/dev/null

screen=1024x768
for ((i = 1; i <= $#; ++i)); do
    if [[ "${!i}" == --fullscreen ]]; then
        next=$((i + 1))
        screen="${!next}"
    fi
done
displayfile="$(mktemp)"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -br -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
for _ in $(seq 100); do
    [[ -s "$displayfile" ]] && break
    sleep 0.05
done

options=()
others=()
while (($# > 0)); do
    case "$1" in
    --runs) options+=("$1" "$2"); shift 2 ;;
    --raw) options+=("$1"); shift ;;
    --fullscreen) options+=("$1"); shift 2 ;;
    *) others+=("$(realpath "$1")"); shift ;;
    esac
done
DISPLAY=":$(cat "$displayfile")" "$build/bench/startup_bench" "${options[@]}" \
    "$build/bench/bare_window_bench" "$build/run/brelko" "${others[@]}"
