#!/usr/bin/env bash
# Fails on any clang-tidy finding, with the checks of .clang-tidy, in the sources of the folders given
# (the core's and the host layer's) and in their headers that those include.
# Usage: check_tidy.sh SOURCE-ROOT BUILD-FOLDER CORE-FOLDER... (a build folder holding
# compile_commands.json)
set -euo pipefail

root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
shift 2
core="($(IFS='|'; echo "$*"))"
run-clang-tidy -quiet -p "$build" -j 4 -header-filter="^$root/$core/" "^$root/$core/"
