#!/usr/bin/env bash
# Builds everything and runs every test: a normal build, one with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets for a
# bounded time (FUZZ_SECONDS each; a minute in CI, less by default).
set -euo pipefail
cd "$(dirname "$0")"

if [ -n "${CI:-}" ]; then
    fuzz_seconds="${FUZZ_SECONDS:-60}"
else
    fuzz_seconds="${FUZZ_SECONDS:-15}"
fi
# A bad fuzzing time is refused now, not after both builds.
scripts/fuzz.sh --check "$fuzz_seconds"

scripts/ensure-tools.sh test
jobs="$(nproc)"

run_config() {
    local name="$1"
    shift
    echo "== $name build"
    cmake -S . -B "build/$name" -DNIM_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
    cmake --build "build/$name" -j "$jobs"
    ctest --test-dir "build/$name" --output-on-failure -j "$jobs"
}

run_config release -DCMAKE_BUILD_TYPE=Release
run_config sanitize -DCMAKE_BUILD_TYPE=Debug -DNIM_SANITIZE=ON -DNIM_BENCHMARKS=OFF

scripts/fuzz.sh "$fuzz_seconds"

echo "== every check passed: both builds' tests, and ${fuzz_seconds} s of fuzzing for each target"
