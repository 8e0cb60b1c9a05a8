#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: a normal build with GCC, and one with
# clang under AddressSanitizer and UndefinedBehaviorSanitizer that stops at the first error. The clang
# build also makes the libFuzzer targets, each of which fuzzes for a bounded time as one of its tests.
# A Release build with GCC, the configuration packagers build, makes the program and its Debian package.
# Then the page is built with Emscripten and tested in a browser. Warnings are errors in every build but
# the packagers' one, which is built as they build it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
jobs="$(nproc)"

# suite FOLDER CMAKE-OPTIONS...: configures, builds and runs the tests in FOLDER.
suite() {
    local folder="$root/$1"
    shift
    echo "== $folder"
    cmake -S "$root" -B "$folder" -G Ninja "$@" >/dev/null &&
        cmake --build "$folder" --parallel "$jobs" &&
        ctest --test-dir "$folder" --output-on-failure --parallel "$jobs"
}

status=0
suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRELKO_WARNINGS_AS_ERRORS=ON || status=1

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-system-libraries.supp:print_suppressions=0"
# The benchmarks are built here too, so clang compiles the whole project; they are not run.
suite build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DBRELKO_SANITIZE=ON \
    -DBRELKO_BENCHMARKS=ON -DBRELKO_WARNINGS_AS_ERRORS=ON || status=1
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

# Only what the package holds is built; the package's test makes it with cpack and reads it back.
echo "== $root/build-release"
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRELKO_BENCHMARKS=OFF \
    >/dev/null &&
    cmake --build "$root/build-release" --parallel "$jobs" --target brelko brelko_libretro brelko_skin &&
    ctest --test-dir "$root/build-release" --output-on-failure --tests-regex '^debian_package$' || status=1

# The page: the same core built with Emscripten, its tests run under Node.js, and the page's tests in
# headless chromium. Its default skin comes from the first build's run folder.
echo "== $root/build-web"
(cd "$root" && cmake --preset web >/dev/null) &&
    cmake --build "$root/build-web" --parallel "$jobs" &&
    ctest --test-dir "$root/build-web" --output-on-failure --parallel "$jobs" || status=1

if ((status != 0)); then
    echo "brelko: tests failed" >&2
fi
exit "$status"
