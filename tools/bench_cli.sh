#!/usr/bin/env bash
# Times every sublira-cli command on each format's largest file against `cp`
# of the same file and against the other programs that do the same job, and
# prints a Markdown table (tools/bench_cli.py says how it measures).
#
# Usage: tools/bench_cli.sh [SUBLIRA_CLI]
#   SUBLIRA_CLI   an optimised sublira-cli; by default the one users run,
#                 build/release/sublira-cli, brought up to date first
#   BENCH_ROUNDS  rounds per job (15)
#   BENCH_FORMATS the source formats to time, e.g. srt,ssa (all eight)
#   BENCH_CORES   the two cores to pin to with taskset -c (default: the two
#                 most idle ones at the start)
#   BENCH_DIR     where the files are made (default /dev/shm, else the system's
#                 temporary folder)
# The other programs are installed by tools/install_deps.sh --bench.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-}
if [ -z "$cli" ]; then
  log="$root/build/build-release.log"
  mkdir -p "$root/build"
  echo "bringing build/release/sublira-cli up to date (log: $log)" >&2
  if ! { cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DSUBLIRA_SANITIZE=OFF &&
         cmake --build "$root/build/release" -j6 --target sublira-cli; } >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    exit 1
  fi
  cli=$root/build/release/sublira-cli
fi
[ -x "$cli" ] || { echo "bench_cli.sh: no sublira-cli at $cli" >&2; exit 1; }

bash "$root/tools/install_deps.sh" --bench >&2

cores=${BENCH_CORES:-$(python3 "$root/tools/bench_cli.py" --pick-cores 2)}
echo "sublira-cli: $cli ($(git -C "$root" rev-parse --short HEAD)); pinned with taskset -c $cores;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)" >&2
taskset -c "$cores" python3 "$root/tools/bench_cli.py" --cli "$cli" --peers "$root/build/bench/peers" \
  --rounds "${BENCH_ROUNDS:-15}" ${BENCH_FORMATS:+--formats "$BENCH_FORMATS"}
