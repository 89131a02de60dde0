#!/usr/bin/env bash
# Builds everything and runs every test: a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

scripts/ensure-tools.sh test
jobs="$(nproc)"

run_config() {
    local name="$1"
    shift
    echo "== $name build"
    cmake -S . -B "build/$name" "$@" >/dev/null
    cmake --build "build/$name" -j "$jobs"
    ctest --test-dir "build/$name" --output-on-failure -j "$jobs"
}

run_config release -DCMAKE_BUILD_TYPE=Release
run_config sanitize -DCMAKE_BUILD_TYPE=Debug -DNIM_SANITIZE=ON -DNIM_BENCHMARKS=OFF
