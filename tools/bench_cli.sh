#!/usr/bin/env bash
# Times `sublira-cli convert` on the largest files the program handles
# (20,000 records; SSA 10,000) against `cp` of the same file, and prints the
# best of several runs of each and their ratio.
#
# Usage: tools/bench_cli.sh [SUBLIRA_CLI] [RUNS]
# Default: build/bench/sublira-cli (configure build/bench with
# -DCMAKE_BUILD_TYPE=Release -DSUBLIRA_SANITIZE=OFF), 5 runs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/bench/sublira-cli}
runs=${2:-5}
[ -x "$cli" ] || { echo "no sublira-cli at $cli" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files of every format at their largest (tools/make_large_subtitles.sh).
bash "$root/tools/make_large_subtitles.sh" "$work" "$cli"

# Best wall time in milliseconds of `runs` runs of the command.
best_ms() {
  local best=
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    local ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "${best:-0}"
}

printf '%-28s %-10s %10s %10s %8s\n' "convert" "size" "cli ms" "cp ms" "ratio"
while read -r file target extra; do
  # shellcheck disable=SC2086
  cli_ms=$(best_ms "$cli" convert "$work/$file" --to "$target" $extra -o "$work/out")
  cp_ms=$(best_ms cp "$work/$file" "$work/copy")
  size=$(( $(stat -c %s "$work/$file") / 1024 ))
  ratio=$(awk -v a="$cli_ms" -v b="$cp_ms" 'BEGIN { printf (b > 0 ? "%.1f" : "-"), a / (b > 0 ? b : 1) }')
  printf '%-28s %-10s %10s %10s %8s\n' "$file -> $target" "${size} KiB" "$cli_ms" "$cp_ms" "$ratio"
done <<'LIST'
large.mpl2.txt 5
large.srt 4
large.sub 5 --fps 25
large.subviewer2.sub 5
large.ssa 5
LIST

# The work commands on the largest inputs they accept: shift and sync read
# 20,000 records, lengthen and sort hold 10,000 in memory.
printf '\n%-44s %10s %10s %8s\n' "command" "cli ms" "cp ms" "ratio"
while read -r file command; do
  # shellcheck disable=SC2086
  cli_ms=$(best_ms "$cli" $command "$work/$file" -o "$work/out" --yes)
  cp_ms=$(best_ms cp "$work/$file" "$work/copy")
  ratio=$(awk -v a="$cli_ms" -v b="$cp_ms" 'BEGIN { printf (b > 0 ? "%.1f" : "-"), a / (b > 0 ? b : 1) }')
  printf '%-44s %10s %10s %8s\n' "$command ($file)" "$cli_ms" "$cp_ms" "$ratio"
done <<'LIST'
large.mpl2.txt shift --by 50
large.sub shift --by -25
large.mpl2.txt sync --first 1=20 --second 20000=330000
memory.mpl2.txt lengthen
memory.mpl2.txt sort
LIST

# The same jobs by other programs, when they are installed: a shift of the
# 20,000-record SRT file by 2 s, and its conversion to SSA.
python_srt=
for python in /usr/bin/python3 python3; do
  if "$python" -c 'import srt' 2>/dev/null; then python_srt=$python; break; fi
done
printf '\n%-44s %10s %10s %8s\n' "job (large.srt)" "ms" "cp ms" "ratio"
peer() {
  local label=$1
  shift
  local ms cp_ms
  ms=$(best_ms "$@")
  cp_ms=$(best_ms cp "$work/large.srt" "$work/copy")
  printf '%-44s %10s %10s %8s\n' "$label" "$ms" "$cp_ms" \
    "$(awk -v a="$ms" -v b="$cp_ms" 'BEGIN { printf (b > 0 ? "%.1f" : "-"), a / (b > 0 ? b : 1) }')"
}
peer "sublira-cli shift --by +0:00:02" "$cli" shift "$work/large.srt" --by +0:00:02 -o "$work/out"
if command -v ffmpeg >/dev/null; then
  peer "ffmpeg shift (-itsoffset 2)" ffmpeg -y -loglevel error -itsoffset 2 -i "$work/large.srt" -c:s srt "$work/out.srt"
fi
if [ -n "$python_srt" ]; then
  peer "python3-srt shift" "$python_srt" -c 'import sys, srt, datetime
subs = list(srt.parse(open(sys.argv[1], encoding="latin-1").read()))
for s in subs:
    s.start += datetime.timedelta(seconds=2); s.end += datetime.timedelta(seconds=2)
open(sys.argv[2], "w", encoding="latin-1").write(srt.compose(subs, reindex=False))' "$work/large.srt" "$work/out.srt"
fi
peer "sublira-cli convert --to ssa" "$cli" convert "$work/large.srt" --to ssa -o "$work/out" --yes
if command -v ffmpeg >/dev/null; then
  peer "ffmpeg convert to SSA" ffmpeg -y -loglevel error -i "$work/large.srt" "$work/out.ssa"
fi
