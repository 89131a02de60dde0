#!/usr/bin/env bash
# Installs with apt-get what a task needs and the machine lacks; the only
# script here that runs apt-get (as root, or through sudo otherwise).
# Usage: scripts/ensure-tools.sh [MODE...]
#   build (the default)  cmake, g++ and make
#   test                 the same, with GoogleTest and Google Benchmark
#   fuzz                 cmake, make, clang and its libFuzzer runtime
#   windows              cmake, make, the MinGW-w64 cross g++ and Wine
set -euo pipefail

me="ensure-tools.sh"

# Runs a command as root: directly when we are root, through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "$me: not root and no sudo; cannot run: $*" >&2
        return 1
    fi
}

# Reads the package lists once per run, however many installs follow.
lists_updated=0
update_lists() {
    [ "$lists_updated" -eq 0 ] || return 0
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 update -qq || {
        echo "$me: could not read the package lists (apt-get update)" >&2
        return 1
    }
    lists_updated=1
}

# Installs the given packages without any question (sudo resets the
# environment, so the front end is passed through env).
install_packages() {
    [ "$#" -gt 0 ] || return 0
    echo "Installing: $*"
    update_lists || return 1
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$@" >/dev/null || {
        echo "$me: could not install: $*" >&2
        return 1
    }
}

# True when the package lists offer a package of that name to install.
available() {
    local policy
    policy="$(apt-cache policy "$1" 2>/dev/null)" || return 1
    grep -q 'Candidate: [^(]' <<<"$policy"
}

# True when clang++ compiles and links a fuzz target the way the fuzz build
# does, which needs the libFuzzer and sanitizer runtimes of that clang.
fuzzer_links() {
    local dir status=0
    dir="$(mktemp -d)"
    printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
        'extern "C" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }' \
        >"$dir/probe.cpp"
    clang++ -fsanitize=fuzzer,address,undefined "$dir/probe.cpp" -o "$dir/probe" \
        >/dev/null 2>&1 || status=$?
    rm -rf "$dir"
    return "$status"
}

# Installs the runtime package that matches the installed clang: Debian names
# it libclang-rt-<major>-dev, or unversioned; older releases ship it in
# libclang-common-<major>-dev.
ensure_fuzzer_runtime() {
    fuzzer_links && return 0
    local major package
    major="$(clang++ -dumpversion | cut -d. -f1)"
    update_lists || return 1
    for package in "libclang-rt-$major-dev" libclang-rt-dev "libclang-common-$major-dev"; do
        if available "$package"; then
            install_packages "$package"
            break
        fi
    done
    fuzzer_links || {
        echo "$me: clang++ $major cannot link a libFuzzer target;" \
            "install the libFuzzer runtime of clang $major (libclang-rt-$major-dev)" >&2
        return 1
    }
}

[ "$#" -gt 0 ] || set -- build
missing=()
fuzz=0
for mode in "$@"; do
    case "$mode" in
        build | test)
            command -v cmake >/dev/null 2>&1 || missing+=(cmake)
            command -v g++ >/dev/null 2>&1 || missing+=(g++)
            command -v make >/dev/null 2>&1 || missing+=(make)
            if [ "$mode" = test ]; then
                [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
                [ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
            fi
            ;;
        fuzz)
            command -v cmake >/dev/null 2>&1 || missing+=(cmake)
            command -v make >/dev/null 2>&1 || missing+=(make)
            command -v clang++ >/dev/null 2>&1 || missing+=(clang)
            fuzz=1
            ;;
        windows)
            command -v cmake >/dev/null 2>&1 || missing+=(cmake)
            command -v make >/dev/null 2>&1 || missing+=(make)
            command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 ||
                missing+=(g++-mingw-w64-x86-64)
            command -v wine >/dev/null 2>&1 || missing+=(wine)
            dpkg -s wine64 >/dev/null 2>&1 || missing+=(wine64)
            ;;
        *)
            echo "usage: $0 [build|test|fuzz|windows]..." >&2
            exit 2
            ;;
    esac
done

# A package asked for by two modes is installed once.
if [ "${#missing[@]}" -gt 0 ]; then
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
    install_packages "${missing[@]}"
fi
if [ "$fuzz" -eq 1 ]; then
    ensure_fuzzer_runtime
fi
