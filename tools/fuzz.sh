#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs the readers'
# target for SECONDS seconds per reader (default 30), each reader with its
# own corpus seeded from tests/fixtures. Stops at the first finding, which
# libFuzzer leaves as build/fuzz/crash-* (or leak-*, timeout-*).
#   tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}

cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DSUBLIRA_SANITIZE=OFF >/dev/null
cmake --build build/fuzz --target readers_fuzz -j"$(nproc)"

names=(clock2 clock1 microdvd mpl2 srt subviewer1 ssa subviewer2)
for code in 1 2 3 4 5 6 7 8; do
  corpus=build/fuzz/corpus/${names[$((code - 1))]}
  mkdir -p "$corpus"
  cp -n tests/fixtures/* "$corpus"/ 2>/dev/null || true
  echo "== reader ${names[$((code - 1))]}: ${seconds} s"
  (cd build/fuzz && SUBLIRA_FUZZ_FORMAT=$code ./readers_fuzz -max_total_time="$seconds" \
      -max_len=4096 -timeout=10 -print_final_stats=1 "corpus/${names[$((code - 1))]}" 2>&1 \
      | grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|readers_fuzz:|SUMMARY)" || true)
  if ls build/fuzz/crash-* build/fuzz/leak-* build/fuzz/timeout-* >/dev/null 2>&1; then
    echo "finding left in build/fuzz" >&2
    exit 1
  fi
done

# read -> command -> write: the first eight bytes of an input choose the
# source format, the command, the target and a number; the seeds put each
# fixture behind every source format and command.
cmake --build build/fuzz --target commands_fuzz -j"$(nproc)"
corpus=build/fuzz/corpus/commands
mkdir -p "$corpus"
for fixture in tests/fixtures/*; do
  for choice in 0 1 2 3 4 5 6; do
    for repeat in 00 80; do
      name=$repeat-$choice-$(basename "$fixture")
      # source format, command, target, flags, the number 50, and the top bit
      # of the last byte repeating the file past the line limits
      printf "\\x$(printf %02x $((choice % 8)))\\x$(printf %02x "$choice")\\x04\\x21\\x32\\x00\\x00\\x$repeat" \
        >"$corpus/$name"
      cat "$fixture" >>"$corpus/$name"
    done
  done
done
echo "== read, command, write: ${seconds} s"
(cd build/fuzz && ./commands_fuzz -max_total_time="$seconds" -max_len=400000 -timeout=20 \
    -print_final_stats=1 corpus/commands 2>&1 \
    | grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==ERROR|commands_fuzz:|SUMMARY)" || true)
if ls build/fuzz/crash-* build/fuzz/leak-* build/fuzz/timeout-* >/dev/null 2>&1; then
  echo "finding left in build/fuzz" >&2
  exit 1
fi
