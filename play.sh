#!/usr/bin/env bash
# Builds what is needed and starts a game: onepile (default) or manypiles.
set -euo pipefail
cd "$(dirname "$0")"

game="${1:-onepile}"
case "$game" in
    onepile | manypiles) ;;
    *)
        echo "usage: $0 [onepile|manypiles]" >&2
        exit 2
        ;;
esac

scripts/ensure-tools.sh
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DNIM_TESTS=OFF -DNIM_BENCHMARKS=OFF >/dev/null
cmake --build build/play --target "$game" -j "$(nproc)" >/dev/null
exec "build/play/$game"
