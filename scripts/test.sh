#!/usr/bin/env bash
# Installs what is missing, then builds and tests, each test in the one build where it tells something:
#   build/       GCC in the Release configuration, as packagers build it (with line tables): every unit
#                test, the end-to-end runs of the program, its install and its Debian package, and the
#                rule checks, which read the sources and so run once (formatting, tidy, folder layers,
#                includes, setting keys, planted violations);
#   build-web/   the page, built with Emscripten and tested under Node.js and in headless chromium;
#   build-asan/  clang under AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the first
#                error: every unit test, and the libFuzzer targets over their seeds and a few seconds
#                more each; the benchmarks are built too, so clang compiles the whole project.
# Warnings are errors in every build. The end-to-end runs mostly wait on X servers and real timers, so
# while build/ runs its tests the other two builds compile beside them at idle priority, taking only the
# processor time the tests leave; their compilers' output shows once the tests of build/ are done. The
# page's tests mostly wait on the browser's real time too: the sanitizer build's tests run beside them, at
# a lower priority. Each part says how long it took and how much processor time it used.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/setup.sh"
jobs="$(nproc)"
logs="$(mktemp -d)"
behind=""
sanitized=""
trap 'for group in $behind $sanitized; do kill -- -"$group" 2>/dev/null || true; done; rm -rf "$logs"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# busy PID: the processor seconds that the ended children of the shell or subshell PID took.
busy() {
    local stat
    read -r stat <"/proc/$1/stat"
    local -a fields
    read -r -a fields <<<"${stat##*) }"
    echo "$(((fields[13] + fields[14]) / $(getconf CLK_TCK)))"
}

# part NAME COMMAND...: runs the command, then says how long the part took.
part() {
    local name="$1"
    shift
    echo "== $name"
    local started="$SECONDS" code=0
    (
        local shell="$BASHPID"
        "$@" || code=$?
        echo "== $name: $((SECONDS - started)) s, $(busy "$shell") s of processor time"
        exit "$code"
    ) || code=$?
    return "$code"
}

# compile FOLDER CMAKE-OPTIONS...: configures and builds FOLDER.
compile() {
    local folder="$root/$1"
    shift
    cmake -S "$root" -B "$folder" -G Ninja "$@" >/dev/null && cmake --build "$folder" --parallel "$jobs"
}

# check FOLDER [CTEST-OPTIONS...]: runs the tests of FOLDER that the options select.
check() {
    local folder="$root/$1"
    shift
    ctest --test-dir "$folder" --output-on-failure --parallel "$jobs" "$@"
}

# The test builds keep only the line tables a backtrace or a sanitizer report needs: full debug info takes
# GCC a third more time and clang a quarter.
compile_asan() {
    compile build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
        -DBRELKO_SANITIZE=ON -DBRELKO_BENCHMARKS=ON -DBRELKO_WARNINGS_AS_ERRORS=ON
}

# The page: the same core built with Emscripten; its default skin comes from build/'s run folder.
compile_web() {
    (cd "$root" && cmake --preset web >/dev/null) && cmake --build "$root/build-web" --parallel "$jobs"
}

# logged NAME COMMAND...: runs the command, keeping its output, its time and its status under NAME.
logged() {
    local name="$1"
    shift
    local started="$SECONDS" code=0
    (
        local shell="$BASHPID"
        "$@" >"$logs/$name.log" 2>&1 || code=$?
        echo "$((SECONDS - started)) s, $(busy "$shell") s of processor time" >"$logs/$name.seconds"
        exit "$code"
    ) || code=$?
    echo "$code" >"$logs/$name.status"
}

# finished NAME GROUP: waits until what logged keeps under NAME is complete, or the process group that
# runs it has ended; true once it is complete.
finished() {
    while [[ ! -e "$logs/$1.status" ]] && kill -0 -- -"$2" 2>/dev/null; do
        sleep 1
    done
    [[ -e "$logs/$1.status" ]]
}

# shown NAME GROUP WHAT DONE: waits until what logged kept under NAME in the process group GROUP is
# complete, shows it, says it was DONE in how long and returns its status.
shown() {
    local name="$1" group="$2" what="$3" done="$4"
    finished "$name" "$group" || true
    echo "== $name ($what)"
    cat "$logs/$name.log" 2>/dev/null || true
    if [[ ! -e "$logs/$name.status" ]]; then
        echo "== $name: the process group in the background ended before it did"
        return 1
    fi
    echo "== $name: $done in $(<"$logs/$name.seconds")"
    return "$(<"$logs/$name.status")"
}

status=0
part build compile build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-g1 -DBRELKO_WARNINGS_AS_ERRORS=ON ||
    status=1

# The page's build comes first: its tests run next, while the sanitizer build may still be compiling. The
# two compile in a process group of their own, which ends with this script. It stays in this session:
# where the kernel groups processes by session for scheduling, a session of its own would take half of
# the processor whatever its priority.
set -m
(
    chrt --idle --pid 0 "$BASHPID"
    logged build-web compile_web
    logged build-asan compile_asan
) &
behind="$!"
set +m
part "build: tests" check build || status=1

# The sanitizer build's unit tests and fuzz targets, once it is compiled, at a lower priority than the
# page's tests beside them, in a process group of their own that also ends with this script.
set -m
(
    if finished build-asan "$behind" && [[ "$(<"$logs/build-asan.status")" == 0 ]]; then
        export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
        export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
        export LSAN_OPTIONS="suppressions=$root/scripts/lsan-system-libraries.supp:print_suppressions=0"
        logged build-asan-tests nice -n 10 ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs" \
            --label-exclude 'e2e|rules'
    fi
) &
sanitized="$!"
set +m

shown build-web "$behind" "compiled at idle priority beside the tests of build/" compiled &&
    part "build-web: tests" check build-web || status=1

if shown build-asan "$behind" "compiled at idle priority beside the tests of build/" compiled; then
    shown build-asan-tests "$sanitized" "run at a lower priority beside the page's tests" run || status=1
else
    status=1
fi

echo "== every part: $SECONDS s"
if ((status != 0)); then
    echo "brelko: tests failed" >&2
fi
exit "$status"
