#!/usr/bin/env bash
# Fails when a C++ file is not formatted as the project's .clang-format says, naming every such file and
# line. Build folders are not checked.
# Usage: check_format.sh [source root]
set -euo pipefail

root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$root"

find . -path ./.git -prune -o -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    sort -z | xargs -0 -r clang-format --dry-run -Werror
