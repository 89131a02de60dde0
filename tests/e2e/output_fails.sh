#!/usr/bin/env bash
# A program whose standard output cannot be written ends with exit status 2
# and one line on standard error: on a full device (/dev/full) at its first
# question, and on a pipe whose reader has gone, where a closed pipe must not
# kill it by SIGPIPE.
# Usage: output_fails.sh PROGRAM
set -u
program="$1"
name="$(basename "$program")"
err_file="$(mktemp)"
trap 'rm -f "$err_file"' EXIT

# A custom game whose first drawing writes some megabytes: far more than a
# pipe holds, so writes go on after the reader has left.
case "$name" in
    onepile) huge_game='2\n1\n2\n3000000\n0\n3\n1\n1\n' ;;
    *) huge_game='2\n1\n2\n1\n3000000\n1\n1\n' ;;
esac

check() {
    local what="$1" status="$2" expected="$3"
    local message
    message="$(cat "$err_file")"
    if [ "$status" -ne 2 ]; then
        echo "$what: exit status $status, expected 2" >&2
        exit 1
    fi
    if [ "$message" != "$expected" ]; then
        echo "$what: standard error '$message', expected '$expected'" >&2
        exit 1
    fi
}

for answers in '' '2\n1\n1\n1\n1\n'; do
    status=0
    printf "$answers" | timeout 10 "$program" 2>"$err_file" >/dev/full || status=$?
    check "full device, input '$answers'" "$status" \
        "$name: cannot write to standard output: No space left on device"
done

printf "$huge_game" | timeout 10 "$program" 2>"$err_file" | head -c 100 >/dev/null
check "closed pipe" "${PIPESTATUS[1]}" "$name: cannot write to standard output: Broken pipe"
