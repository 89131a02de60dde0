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
build=build/play
program="$build/$game"
# The first build takes a while: say so, and say nothing when the program is
# already up to date.
if [ ! -x "$program" ]; then
    echo "Building $game (first run only)..." >&2
elif [ -n "$(find CMakeLists.txt cmake kit single multi -newer "$program" -print -quit)" ]; then
    echo "Building $game (the sources changed)..." >&2
fi
mkdir -p "$build"
log="$build/build.log"
if ! {
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNIM_TESTS=OFF -DNIM_BENCHMARKS=OFF &&
        cmake --build "$build" --target "$game" -j "$(nproc)"
} >"$log" 2>&1; then
    cat "$log" >&2
    echo "play.sh: the build of $game failed (the log above is in $log)" >&2
    exit 1
fi
exec "$program"
