#!/usr/bin/env bash
# A program whose standard output cannot be written (/dev/full) stops at its
# first question with exit status 2 and one line on standard error.
# Usage: output_fails.sh PROGRAM
set -u
program="$1"
name="$(basename "$program")"
expected="$name: cannot write to standard output: No space left on device"

for answers in '' '2\n1\n1\n1\n1\n'; do
    status=0
    message="$(printf "$answers" | timeout 10 "$program" 2>&1 >/dev/full)" || status=$?
    if [ "$status" -ne 2 ]; then
        echo "exit status $status, expected 2" >&2
        exit 1
    fi
    if [ "$message" != "$expected" ]; then
        echo "standard error: '$message', expected '$expected'" >&2
        exit 1
    fi
done
