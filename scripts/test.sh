#!/usr/bin/env bash
# Installs what is missing, then builds and tests, each test in the one build where it tells something:
#   build/          GCC: every unit test, the end-to-end runs of the program, its install and package, and
#                   the rule checks, which read the sources and so run once (formatting, tidy, folder
#                   layers, includes, setting keys, planted violations);
#   build-asan/     clang under AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
#                   error: every unit test, and the libFuzzer targets over their seeds and a few seconds
#                   more each; the benchmarks are built too, so clang compiles the whole project;
#   build-release/  GCC in the Release configuration, as packagers build it: the program and its Debian
#                   package;
#   build-web/      the page, built with Emscripten and tested under Node.js and in headless chromium.
# Warnings are errors in every build but the packagers' one. Each part says how long it took.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
jobs="$(nproc)"

# part FOLDER COMMAND...: runs the command, then says how long the part in FOLDER took.
part() {
    local folder="$root/$1"
    shift
    echo "== $folder"
    local started="$SECONDS" code=0
    "$@" || code=$?
    echo "== $folder: $((SECONDS - started)) s"
    return "$code"
}

# suite FOLDER "CTEST-OPTIONS" CMAKE-OPTIONS...: configures and builds FOLDER, then runs the tests there
# that the ctest options select.
suite() {
    local folder="$root/$1"
    local selection="$2"
    shift 2
    # The selection is split into its options on purpose.
    cmake -S "$root" -B "$folder" -G Ninja "$@" >/dev/null &&
        cmake --build "$folder" --parallel "$jobs" &&
        ctest --test-dir "$folder" --output-on-failure --parallel "$jobs" $selection
}

# The Release build makes only what the package holds; the package's test makes it with cpack and reads
# it back.
package() {
    cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELKO_BENCHMARKS=OFF \
        >/dev/null &&
        cmake --build "$root/build-release" --parallel "$jobs" --target brelko brelko_libretro brelko_skin &&
        ctest --test-dir "$root/build-release" --output-on-failure --tests-regex '^debian_package$'
}

# The page: the same core built with Emscripten, its tests run under Node.js, and the page's tests in
# headless chromium. Its default skin comes from the first build's run folder.
page() {
    (cd "$root" && cmake --preset web >/dev/null) &&
        cmake --build "$root/build-web" --parallel "$jobs" &&
        ctest --test-dir "$root/build-web" --output-on-failure --parallel "$jobs"
}

# Both test builds keep only the line tables a backtrace or a sanitizer report needs: full debug info takes
# GCC a third more time and clang a quarter.
status=0
part build suite build "" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    -DBRELKO_WARNINGS_AS_ERRORS=ON || status=1

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-system-libraries.supp:print_suppressions=0"
part build-asan suite build-asan "--label-exclude e2e|rules" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DBRELKO_SANITIZE=ON -DBRELKO_BENCHMARKS=ON \
    -DBRELKO_WARNINGS_AS_ERRORS=ON || status=1
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

part build-release package || status=1
part build-web page || status=1

echo "== every part: $SECONDS s"
if ((status != 0)); then
    echo "brelko: tests failed" >&2
fi
exit "$status"
