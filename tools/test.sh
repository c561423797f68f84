#!/usr/bin/env bash
# The project's tests: native unit tests (ctest), then the end-to-end cases
# that drive the Windows programs under Wine, split into shards that run side
# by side, each in a Wine prefix and an Xvfb display of its own with its own
# installation through setup.exe /S. Every shard's output is kept in
# build/e2e/; a failing case is printed with its output. Exits non-zero when
# a build or a test fails, a shard does not finish, or fewer cases ran than
# the driver holds.
#
#   SUBLIRA_E2E_SHARDS=n    the number of shards (by default from the cores)
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
started=$SECONDS
# Many cases read the real subtitle files and the film generator kept beside
# the repository (SUBLIRA_SHARED_DIR names another place).
shared="${SUBLIRA_SHARED_DIR:-$root/../shared}"
if [ ! -d "$shared/realworld" ] || [ ! -d "$shared/autosync" ]; then
    echo "the shared collection (realworld/, autosync/) is not at $shared: set SUBLIRA_SHARED_DIR"
    exit 1
fi
bash tools/build.sh || { echo "build failed"; exit 1; }
# The end-to-end cases never pass untested: each program they run must be built.
for program in e2e_driver.exe setup.exe; do
    if [ ! -f "build/win/$program" ]; then
        echo "build/win/$program was not built: the end-to-end cases cannot run (see build/build-win.log)"
        exit 1
    fi
done

# One test run at a time per work tree: build/e2e holds its prefixes and logs.
mkdir -p build
exec 9>build/e2e.lock
if ! flock -n 9; then
    echo "waiting for the other test run in this work tree to end"
    flock 9
fi
source tools/wine_jobs.sh
source tools/e2e_report.sh
wine_jobs_begin build/e2e
base=""
trap 'echo "interrupted"; [ -n "$base" ] && kill "$base" 2>/dev/null; wine_jobs_end; exit 130' INT TERM

# While the unit tests run: the base prefix is made (or found ready) and the
# driver lists its cases in a copy of it.
(
    wine_jobs_prepare_base || exit 1
    wine_job_start --bare cases wine build/win/e2e_driver.exe --gtest_list_tests
    wine_jobs_wait
) >build/e2e/base-prefix.log 2>&1 &
base=$!

built=$SECONDS
unit_status=0
echo "== unit tests (log: build/unit-tests.log)"
if ! ctest --test-dir build/native -j"$(nproc)" --output-on-failure --timeout 120 >build/unit-tests.log 2>&1; then
    unit_status=1
    # The failed tests with their output, and ctest's list of them.
    grep -v -E '^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .*(Passed|Skipped) +[0-9.]+ sec$' build/unit-tests.log
fi
grep -E '^[0-9]+% tests passed|^Total Test time' build/unit-tests.log

unit_done=$SECONDS
echo "== end-to-end tests"
if ! wait $base; then
    echo "the Wine base prefix could not be prepared:"
    e2e_quiet <build/e2e/base-prefix.log
    exit 1
fi
listed="$(e2e_listed_cases build/e2e/cases.log)"
if [ "$(wine_job_status cases)" != 0 ] || [ "$listed" -eq 0 ]; then
    echo "the driver could not list its cases:"
    e2e_quiet <build/e2e/cases.log
    exit 1
fi
# A shard a core: most cases wait on the programs' timers and windows rather
# than on a core, so even two cores run four shards (twice as fast as one
# prefix). Past twelve the longest case (35 s) sets the time.
cores="$(nproc)"
shards="${SUBLIRA_E2E_SHARDS:-$cores}"
if [ -z "${SUBLIRA_E2E_SHARDS:-}" ]; then
    [ "$shards" -lt 4 ] && shards=4
    [ "$shards" -gt 12 ] && shards=12
fi
echo "$listed cases in $shards shards on $cores cores (logs: build/e2e/shard-N.log)"
e2e_started=$SECONDS
# The cases are dealt out by their times in the last run here, or else in
# the table kept with the tests.
python3 tools/e2e_split.py split "$shards" build/e2e/cases.log build/e2e/shard- \
    tests/e2e/case_seconds.txt build/e2e-case-seconds.txt >build/e2e/split.log || exit 1

shard_names=()
for ((i = 1; i <= shards; i++)); do
    shard_names+=("shard-$i")
    wine_job_start "shard-$i" wine build/win/e2e_driver.exe --gtest_color=no --gtest_flagfile="build/e2e/shard-$i.flags"
done

# A further check that drives the Windows programs under Wine is one line
#   wine_check NAME COMMAND...
# below: it runs beside the shards in a prefix of its own with the product
# installed (WINEPREFIX and DISPLAY set, from the project's root), its
# output goes to build/e2e/NAME.log, and a non-zero exit status fails the
# test command.
check_names=()
wine_check() {
    check_names+=("$1")
    wine_job_start "$@"
}

# sublira-cli.exe against the native sublira-cli on every command and format,
# byte for byte.
wine_check cross_build python3 tools/cross_build_check.py --jobs 4

wine_jobs_wait
trap - INT TERM

for name in "${shard_names[@]}"; do e2e_report_shard "$name" "$(wine_job_status "$name")"; done
for name in "${check_names[@]}"; do e2e_report_check "$name" "$(wine_job_status "$name")"; done
e2e_report_skipped "${shard_names[@]}"
if [ ${#E2E_BROKEN[@]} -eq 0 ] && [ "$E2E_CASES" -ne "$listed" ]; then
    echo "-- the shards ran $E2E_CASES of the driver's $listed cases"
    E2E_BROKEN+=("cases")
fi
# Each case's time, for the next run's split.
shard_logs=()
for name in "${shard_names[@]}"; do shard_logs+=("build/e2e/$name.log"); done
python3 tools/e2e_split.py times build/e2e/cases.log build/e2e-case-seconds.txt "${shard_logs[@]}" \
    >build/e2e/case-seconds.txt && mv build/e2e/case-seconds.txt build/e2e-case-seconds.txt
e2e_status=0
[ "$E2E_FAILED" -ne 0 ] || [ ${#E2E_BROKEN[@]} -ne 0 ] && e2e_status=1

elapsed() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }
unit="unit tests passed"
[ $unit_status -ne 0 ] && unit="unit tests FAILED"
not_finished=""
[ ${#E2E_BROKEN[@]} -ne 0 ] && not_finished=", not finished or failed: ${E2E_BROKEN[*]}"
verdict="passed"
[ $unit_status -ne 0 ] || [ $e2e_status -ne 0 ] && verdict="FAILED"
echo "== $verdict: $unit; end-to-end $E2E_CASES of $listed cases in $shards shards:" \
    "$E2E_PASSED passed, $E2E_FAILED failed, $E2E_SKIPPED skipped$not_finished;" \
    "build $(elapsed $((built - started))), unit tests $(elapsed $((unit_done - built)))," \
    "end-to-end $(elapsed $((SECONDS - e2e_started))), all $(elapsed $((SECONDS - started)))"
[ "$verdict" = passed ]
