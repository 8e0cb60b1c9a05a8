#!/usr/bin/env bash
# Installs what is missing, builds the page into build-web/site/ (the default skin is drawn by the desktop
# build first) and serves it on 127.0.0.1, printing the address to open. The port is the first argument,
# 8000 by default; 0 takes a free one.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
jobs="$(nproc)"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELKO_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$root/build" --parallel "$jobs" --target brelko_skin
(cd "$root" && cmake --preset web >/dev/null)
cmake --build "$root/build-web" --parallel "$jobs" --target brelko_site
exec node "$root/web/serve.mjs" "$root/build-web/site" "${1:-8000}"
