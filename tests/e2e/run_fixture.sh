#!/usr/bin/env bash
# Pipes a scripted input into a built program and compares its output with the
# golden transcript beside it; the program must end with exit status 1.
# Usage: run_fixture.sh PROGRAM FIXTURE.in   (expects FIXTURE.out beside it)
set -u
program="$1"
input="$2"
expected="${input%.in}.out"

actual="$(mktemp)"
trap 'rm -f "$actual"' EXIT
timeout 10 "$program" <"$input" >"$actual"
status=$?
if [ "$status" -ne 1 ]; then
    echo "exit status $status, expected 1" >&2
    exit 1
fi
if ! cmp -s "$expected" "$actual"; then
    echo "output differs from $expected:" >&2
    diff <(cat -A "$expected") <(cat -A "$actual") | head -40 >&2
    exit 1
fi
