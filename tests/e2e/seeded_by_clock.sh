#!/usr/bin/env bash
# Each run seeds its engine from the clock, so the machine's random moves
# differ from run to run: a game where the machine, moving first, must move
# at random is played RUNS times, and the runs must not all write the same.
# Usage: seeded_by_clock.sh PROGRAM
set -u
program="$1"
name="$(basename "$program")"

# onepile: 1000 matches down to 1, at most 999 a move, the final move wins:
# the machine has no winning move and removes 1 to 999 at random.
# manypiles: two piles of 1000, the last match wins: the nim-sum is 0, and the
# machine takes 1 to 1000 from one of the two piles at random.
# Runs with different seeds play alike with a chance of about 1 in 999 (1 in
# 2000 for manypiles) for each run after the first: all 6 runs alike by
# chance is below 1 in 10^14.
case "$name" in
    onepile) game='2\n1\n2\n1000\n1\n999\n1\n2\n\n\n0\n0\n0\n' ;;
    *) game='2\n1\n2\n2\n1000\n1000\n1\n2\n\n\n0\n0\n0\n' ;;
esac
runs=6

first="$(mktemp)"
other="$(mktemp)"
trap 'rm -f "$first" "$other"' EXIT

# Plays the game once into the file; any exit status but 1 fails the check.
play_into() {
    printf '%b' "$game" | timeout 10 "$program" >"$1"
    local status=$?
    if [ "$status" -ne 1 ]; then
        echo "exit status $status, expected 1" >&2
        exit 1
    fi
}

play_into "$first"
for _ in $(seq 2 "$runs"); do
    play_into "$other"
    if ! cmp -s "$first" "$other"; then
        exit 0
    fi
done
echo "$runs runs of $name played the same random moves: its engine is not seeded from the clock" >&2
exit 1
