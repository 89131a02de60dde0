#!/usr/bin/env bash
# Cross-builds onepile.exe and manypiles.exe for 64-bit Windows (MinGW-w64,
# statically linked) and plays the end-to-end scripts under Wine, headless,
# comparing each transcript with the Linux golden one and checking exit
# status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/ensure-tools.sh windows

build=build/windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_BUILD_TYPE=Release -DNIM_WARNINGS_AS_ERRORS=ON -DNIM_TESTS=OFF -DNIM_BENCHMARKS=OFF \
    >/dev/null
cmake --build "$build" -j "$(nproc)" --target onepile manypiles

# Wine and what it starts write only under build/windows: a home, XDG folders
# and a temporary folder of their own take the menus, desktop entries, caches
# and wineserver folder that wineboot would leave in the user's home and in
# /tmp, and the menu builder is off.
winehome="$PWD/$build/home"
rm -rf "$winehome" "$PWD/$build/tmp"
mkdir -p "$winehome" "$PWD/$build/tmp"
export HOME="$winehome"
export TMPDIR="$PWD/$build/tmp"
export XDG_CONFIG_HOME="$winehome/.config"
export XDG_DATA_HOME="$winehome/.local/share"
export XDG_CACHE_HOME="$winehome/.cache"
export XDG_STATE_HOME="$winehome/.local/state"
export WINEDEBUG=-all
export WINEPREFIX="$PWD/$build/wineprefix"
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
rm -rf "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver -w

# The Windows clear (CLS) writes nothing to a redirected output; the Linux
# transcripts hold the terminal's home-and-erase sequence in its place.
clear_sequence=$'\e[H\e[2J'

passed=0
failed=0
for program in onepile manypiles; do
    exe="$(find "$build" -name "$program.exe" -print -quit)"
    for input in tests/e2e/"$program"/*.in; do
        [ -e "$input" ] || continue
        expected="${input%.in}.out"
        actual="$build/$(basename "${input%.in}").$program.out"
        status=0
        timeout 120 wine "$exe" <"$input" >"$actual.raw" || status=$?
        tr -d '\r' <"$actual.raw" >"$actual"
        if [ "$status" -ne 1 ]; then
            echo "FAIL $input: exit status $status, expected 1"
            failed=$((failed + 1))
        elif ! cmp -s <(sed "s/${clear_sequence//[/\\[}//g" "$expected") "$actual"; then
            echo "FAIL $input: output differs from $expected"
            diff <(sed "s/${clear_sequence//[/\\[}//g" "$expected" | cat -A) <(cat -A "$actual") |
                head -20 || true
            failed=$((failed + 1))
        else
            echo "ok   $input"
            passed=$((passed + 1))
        fi
    done
done
wineserver -k || true
echo "windows check: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
