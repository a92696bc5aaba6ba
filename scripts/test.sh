#!/usr/bin/env bash
# Builds the tests (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every one;
# builds the thread tests (CTest label "threads") under ThreadSanitizer in build/tsan and runs
# them, so a data race or a lock-order inversion fails; then the fuzz smoke runs (fixed seed and
# number of inputs per target) in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# Each stage's wall time goes to the end of the output, to compare runs.
timings=()
stage() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    timings+=("$(printf '%-22s %5d s' "$name" $((SECONDS - start)))")
}

# The tests mostly wait on the simulator's pace and answers rather than on a processor: two run
# on each core.
tests_at_once=$((2 * $(nproc)))

# The next stage's build runs beside each stage's tests, at the lowest priority: it takes only the
# processor time the tests leave while they wait, so they run as fast as alone. Its output is
# printed when it is waited for.
background=""
build_beside() {
    local log=$1
    shift
    nice -n 19 "$@" > "$log" 2>&1 &
    background=$!
}
wait_for_build() {
    local log=$1 status=0
    wait "$background" || status=$?
    background=""
    cat "$log"
    return "$status"
}
# A stage that fails ends the script: the build beside it goes too, with the compilers it started.
kill_tree() {
    local child
    for child in $(pgrep -P "$1"); do kill_tree "$child"; done
    kill "$1" 2>/dev/null || true
}
trap '[ -z "$background" ] || kill_tree "$background"' EXIT

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DAIS_SANITIZE=ON

stage "ASan build" cmake --build build/test --target all_tests -j"$(nproc)"
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DAIS_TSAN=ON > /dev/null
build_beside build/tsan-build.log cmake --build build/tsan --target thread_tests -j"$(nproc)"
stage "ASan tests" ctest --test-dir build/test --output-on-failure -j"$tests_at_once"
stage "TSan build, the rest" wait_for_build build/tsan-build.log
build_beside build/fuzz-build.log scripts/fuzz.sh build
stage "TSan tests" ctest --test-dir build/tsan -L threads --no-tests=error --output-on-failure -j"$tests_at_once"
stage "fuzz build, the rest" wait_for_build build/fuzz-build.log
stage "fuzz smoke" scripts/fuzz.sh smoke
printf '%s\n' "${timings[@]}" "$(printf '%-22s %5d s' total "$SECONDS")"
