#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting from
# the committed corpus. Fails on any finding.
# Usage: scripts/fuzz.sh [seconds per target]   (default: FUZZ_SECONDS or 60)
#        scripts/fuzz.sh --check [seconds]       only checks the time, as above
# The time is a whole number of seconds from 1 to 999999999: libFuzzer reads 0
# as no limit and wraps larger values, so anything else is refused.
set -euo pipefail
cd "$(dirname "$0")/.."

check_only=0
if [ "${1:-}" = "--check" ]; then
    check_only=1
    shift
fi
if [ "$#" -gt 1 ]; then
    echo "usage: $0 [--check] [seconds per target]" >&2
    exit 2
fi

seconds="${1:-${FUZZ_SECONDS:-60}}"
if ! [[ "$seconds" =~ ^[1-9][0-9]{0,8}$ ]]; then
    echo "fuzz.sh: bad fuzzing time '$seconds' (argument or FUZZ_SECONDS);" \
        "give a whole number of seconds from 1 to 999999999" >&2
    exit 2
fi
[ "$check_only" -eq 0 ] || exit 0

if ! scripts/ensure-tools.sh fuzz; then
    if ! command -v clang++ >/dev/null 2>&1; then
        echo "fuzz.sh: clang++ not found; install clang to run the fuzz targets" >&2
    else
        echo "fuzz.sh: clang++ cannot build libFuzzer targets; install its libFuzzer runtime" >&2
    fi
    exit 1
fi

build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIM_FUZZ=ON \
    -DNIM_WARNINGS_AS_ERRORS=ON -DNIM_TESTS=OFF -DNIM_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target answer_reader_fuzz onepile_fuzz manypiles_fuzz

for target in answer_reader onepile manypiles; do
    echo "== fuzzing $target for ${seconds}s"
    corpus="$build/corpus-$target"
    artifacts="$build/findings-$target/"
    mkdir -p "$corpus" "$artifacts"
    # New inputs go to the build folder; the committed corpus stays as it is.
    "$build/tests/fuzz/${target}_fuzz" "$corpus" "tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
        -artifact_prefix="$artifacts" -print_final_stats=1 2>"$build/fuzz-$target.log" || {
        tail -n 60 "$build/fuzz-$target.log" >&2
        echo "fuzzing $target found a fault; the input is in $artifacts" >&2
        exit 1
    }
    grep -E '^(stat::number_of_executed_units|Done)' "$build/fuzz-$target.log" || true
done
