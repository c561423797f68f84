# Sourced by tools/test.sh: reads the logs of the end-to-end shards and of
# the further Wine checks (tools/wine_jobs.sh), prints what failed with its
# output, and adds up the shards' summaries (the driver's last lines:
# "e2e summary (shard 2 of 6): 39 cases, 38 passed, 1 failed, 0 skipped, 81.4 s").

E2E_CASES=0
E2E_PASSED=0
E2E_FAILED=0
E2E_SKIPPED=0
E2E_BROKEN=()   # jobs that failed, or shards that did not finish

# A log's lines without the complaints of the sound system (a test machine
# has no sound card) and of Wine about the Z: drive, and without the shard's
# long list of cases; indented.
e2e_quiet() {
    grep -v -e '^ALSA lib ' -e '^wine: Read access denied for device' -e '^Note: Google Test filter = ' |
        sed 's/^/    /'
}

# One case's output: from its RUN line to its FAILED line.
e2e_case_output() {
    local log="$1" name="$2"
    awk -v run="[ RUN      ] $name" -v end="[  FAILED  ] $name (" '
        $0 == run { printing = 1 }
        printing { print }
        printing && index($0, end) == 1 { exit }' "$log" | e2e_quiet
}

# The number of cases the driver lists (--gtest_list_tests in `log`).
e2e_listed_cases() {
    grep -c '^  [A-Za-z0-9_]' "$1" 2>/dev/null || echo 0
}

# Adds one shard's summary to the totals; prints its failed cases with their
# output, or the end of its log when it did not finish.
e2e_report_shard() {
    local name="$1" status="$2" log="$SUBLIRA_JOBS_DIR/$1.log"
    local summary
    summary="$(grep -E '^e2e summary' "$log" 2>/dev/null | tail -n1)"
    if [ -z "$summary" ]; then
        E2E_BROKEN+=("$name")
        echo "-- $name did not finish (exit status $status); the end of $log:"
        tail -n 40 "$log" 2>/dev/null | e2e_quiet
        local running
        running="$(grep -E '^\[ RUN      \] ' "$log" 2>/dev/null | tail -n1 | cut -c14-)"
        [ -n "$running" ] && echo "    (the case running then: $running)"
        return
    fi
    echo "$name: ${summary#*: }"
    local numbers
    read -r -a numbers <<<"$(sed -E 's/.*: ([0-9]+) cases, ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped.*/\1 \2 \3 \4/' <<<"$summary")"
    E2E_CASES=$((E2E_CASES + numbers[0]))
    E2E_PASSED=$((E2E_PASSED + numbers[1]))
    E2E_FAILED=$((E2E_FAILED + numbers[2]))
    E2E_SKIPPED=$((E2E_SKIPPED + numbers[3]))
    local case
    while read -r case; do
        [ -z "$case" ] && continue
        echo "-- FAILED $case ($log):"
        if [ "$case" = "(outside the cases)" ]; then
            tail -n 40 "$log" | e2e_quiet
        else
            e2e_case_output "$log" "$case"
        fi
    done < <(sed -n '/^e2e summary/,$ s/^  failed: //p' "$log")
    # A shard whose cases all passed must also have ended well.
    if [ "$status" != 0 ] && [ "${numbers[2]}" = 0 ]; then
        E2E_BROKEN+=("$name")
        echo "-- $name ended with exit status $status after its summary; the end of $log:"
        tail -n 20 "$log" | e2e_quiet
    fi
}

# The skipped cases of all shards, with their reasons.
e2e_report_skipped() {
    local name
    for name in "$@"; do
        sed -n '/^e2e summary/,$ s/^  skipped: /skipped: /p' "$SUBLIRA_JOBS_DIR/$name.log" 2>/dev/null
    done
}

# A further check: its verdict is its exit status.
e2e_report_check() {
    local name="$1" status="$2" log="$SUBLIRA_JOBS_DIR/$1.log"
    if [ "$status" = 0 ]; then
        echo "$name: passed (log: $log)"
    else
        E2E_BROKEN+=("$name")
        echo "-- $name FAILED (exit status $status); the end of $log:"
        tail -n 40 "$log" 2>/dev/null | e2e_quiet
    fi
}
