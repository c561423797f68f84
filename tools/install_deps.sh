#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
# Safe to run again: it does nothing once everything is present.
# With --bench it also installs the programs tools/bench_cli.sh times beside
# sublira-cli (Debian's packages, and npm's into build/bench/peers); the build
# and the tests never need them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bench=0
if [ "${1:-}" = --bench ]; then bench=1; fi

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

packages=(cmake g++ python3 googletest libgtest-dev libbenchmark-dev clang
          g++-mingw-w64-i686 binutils-mingw-w64-i686
          wine wine32:i386 wine64 fonts-wine xvfb x11-utils xdotool imagemagick ffmpeg
          espeak-ng python3-numpy)
if [ "$bench" = 1 ]; then packages+=(python3-srt dos2unix nodejs time); fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  updated=0
fi

for p in "${packages[@]}"; do have "$p" || need+=("$p"); done
# npm may come with nodejs itself rather than as Debian's own package.
if [ "$bench" = 1 ] && ! command -v npm >/dev/null; then need+=(npm); fi
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

if [ "$bench" = 1 ]; then
  peers="$root/build/bench/peers"
  for p in subsrt@1.1.1 subsrt-ts@2.1.2; do
    if [ ! -d "$peers/node_modules/${p%@*}" ]; then
      echo "Installing from npm: $p"
      npm install --prefix "$peers" --no-audit --no-fund --silent "$p" >/dev/null
    fi
  done
fi
