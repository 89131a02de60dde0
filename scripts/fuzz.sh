#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting from
# the committed corpus. Fails on any finding.
# Usage: scripts/fuzz.sh [seconds per target]   (default: FUZZ_SECONDS or 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-${FUZZ_SECONDS:-60}}"
missing=()
command -v clang++ >/dev/null 2>&1 || missing+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
    missing+=(libclang-rt-dev)
if [ "${#missing[@]}" -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build=build/fuzz
CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIM_FUZZ=ON \
    -DNIM_TESTS=OFF -DNIM_BENCHMARKS=OFF >/dev/null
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
