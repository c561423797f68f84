#!/usr/bin/env bash
# Installs what the build needs, then builds the native tests (build/native,
# Debug with sanitizers), the optimised command line a user runs
# (build/release/sublira-cli, without sanitizers) and the Windows programs
# (build/win). Each build's output goes to its log in build/; a failing build
# prints the end of it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/install_deps.sh
jobs="$(nproc)"
mkdir -p build

# build NAME [--target TARGET] [CMAKE_OPTION...]: configures build/NAME and
# builds TARGET (by default everything).
build() {
    local name="$1"
    shift
    local target=()
    if [ "${1:-}" = --target ]; then
        target=(--target "$2")
        shift 2
    fi
    local log="build/build-$name.log"
    echo "building $name (log: $log)"
    if ! { cmake -S . -B "build/$name" "$@" && cmake --build "build/$name" -j"$jobs" "${target[@]}"; } >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "the $name build failed"
        return 1
    fi
    grep -E 'warning:' "$log" | sort -u | head -n 20 || true
}

build native -DCMAKE_BUILD_TYPE=Debug
build release --target sublira-cli -DCMAKE_BUILD_TYPE=Release -DSUBLIRA_SANITIZE=OFF
build win -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DCMAKE_BUILD_TYPE=Release
