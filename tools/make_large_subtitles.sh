#!/usr/bin/env bash
# Writes the largest subtitle files the program handles into FOLDER, one per
# format: 20,000 records (SSA 10,000), 1.6 s apart, so every format can hold
# every time. The MPL2 files are made here; the others are the MPL2 file
# converted by SUBLIRA_CLI (MicroDVD at 25 frames per second).
#
# Usage: tools/make_large_subtitles.sh FOLDER SUBLIRA_CLI
#
#   large.mpl2.txt        MPL2, 20,000 records (the source of the others)
#   memory.mpl2.txt       MPL2, 10,000 records (what sort and lengthen hold)
#   ssa_source.mpl2.txt   MPL2, 10,000 records (the source of large.ssa)
#   large.clock2.txt  large.clock1.txt  large.sub  large.srt
#   large.subviewer1.sub  large.ssa  large.subviewer2.sub
set -euo pipefail

folder=${1:?usage: make_large_subtitles.sh FOLDER SUBLIRA_CLI}
cli=${2:?usage: make_large_subtitles.sh FOLDER SUBLIRA_CLI}
mkdir -p "$folder"

# An MPL2 file of `count` records.
make_mpl2() {
  awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) {
      s = 10 + i * 16; printf "[%d][%d]Subtitle number %d of the film|and its second line\r\n", s, s + 12, i + 1 } }'
}
make_mpl2 20000 >"$folder/large.mpl2.txt"
make_mpl2 10000 >"$folder/memory.mpl2.txt"
make_mpl2 10000 >"$folder/ssa_source.mpl2.txt"

convert() {
  local source=$1 target=$2 out=$3
  shift 3
  if ! "$cli" convert "$folder/$source" --to "$target" --yes "$@" -o "$folder/$out" 2>/dev/null; then
    echo "make_large_subtitles.sh: $cli could not write $out" >&2
    exit 1
  fi
}
convert large.mpl2.txt 1 large.clock2.txt
convert large.mpl2.txt 2 large.clock1.txt
convert large.mpl2.txt 3 large.sub --fps 25
convert large.mpl2.txt 5 large.srt
convert large.mpl2.txt 6 large.subviewer1.sub
convert ssa_source.mpl2.txt 7 large.ssa
convert large.mpl2.txt 8 large.subviewer2.sub
