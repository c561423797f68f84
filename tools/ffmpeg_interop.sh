#!/usr/bin/env bash
# Writes one fixture in each format ffmpeg reads with sublira-cli and checks
# that ffmpeg finds the same subtitle start times as Sublira wrote: the
# source's times at the format's precision, and the times Sublira's own
# reader finds in the written file.
#
# Usage: tools/ffmpeg_interop.sh SUBLIRA_CLI FIXTURE_DIR
# Exit status 0 when every format agrees, 1 when one does not, 77 (skipped)
# when ffmpeg is not installed.
set -euo pipefail

cli=${1:?usage: ffmpeg_interop.sh SUBLIRA_CLI FIXTURE_DIR}
fixtures=${2:?usage: ffmpeg_interop.sh SUBLIRA_CLI FIXTURE_DIR}
source_file="$fixtures/srt_four_records.srt"

if ! command -v ffmpeg >/dev/null 2>&1; then
  echo "SKIPPED: ffmpeg is not installed (tools/install_deps.sh installs it)"
  exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Start times of the standard file that `sublira-cli read` prints.
standard_starts() { "$cli" read "$1" | cut -c1-7 | sed 's/^0*\([0-9]\)/\1/'; }

# Start times, in milliseconds, of the events ffmpeg reads.
ffmpeg_starts() {
  local file=$1; shift
  ffmpeg -nostdin -loglevel error "$@" -i "$file" -f srt - |
    sed -n 's/^\([0-9]*\):\([0-9][0-9]\):\([0-9][0-9]\),\([0-9][0-9][0-9]\) --> .*/\1 \2 \3 \4/p' |
    awk '{ print (($1 * 60 + $2) * 60 + $3) * 1000 + $4 }'
}

# Milliseconds of standard values: unit "tpos" (tenths), "frames" (at 25 per
# second) or "seconds" (tenths cut to whole seconds).
to_ms() {
  case $1 in
    tpos) awk '{ print $1 * 100 }' ;;
    frames) awk '{ print $1 * 40 }' ;;
    seconds) awk '{ print int($1 / 10) * 1000 }' ;;
  esac
}

# The source's tenths as the target writes them: frames for MicroDVD.
source_in_unit() {
  case $1 in
    frames) standard_starts "$source_file" | awk '{ print int($1 * 2.5) }' ;;
    *) standard_starts "$source_file" ;;
  esac
}

failures=0
# code  extension  unit  ffmpeg input options
formats=(
  "5 srt tpos"
  "3 sub frames -subfps 25"
  "4 txt tpos"
  "6 sub seconds"
  "8 sub tpos"
  "7 ssa tpos -f ass"
)
printf '%-6s %-8s %s\n' code unit result
for entry in "${formats[@]}"; do
  read -r code extension unit options <<<"$entry"
  out="$work/format$code.$extension"
  if [ "$code" = 5 ]; then
    # The source is SRT itself: a shift by nothing runs the SRT writer.
    "$cli" shift "$source_file" --by 0 -o "$out" 2>/dev/null
  else
    "$cli" convert "$source_file" --to "$code" --fps 25 --yes -o "$out" 2>/dev/null
  fi
  # shellcheck disable=SC2086
  expected=$(source_in_unit "$unit" | to_ms "$unit")
  written=$(standard_starts "$out" | to_ms "$unit")
  # shellcheck disable=SC2086
  found=$(ffmpeg_starts "$out" $options)
  if [ -n "$found" ] && [ "$found" = "$expected" ] && [ "$written" = "$expected" ]; then
    printf '%-6s %-8s ok (%s events)\n' "$code" "$unit" "$(wc -l <<<"$found")"
  else
    printf '%-6s %-8s MISMATCH\n' "$code" "$unit"
    paste <(echo "expected"; echo "$expected") <(echo "sublira"; echo "$written") \
          <(echo "ffmpeg"; echo "$found")
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
