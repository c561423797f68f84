# Sourced by tools/test.sh: runs commands side by side under Wine, each job
# in a prefix of its own (a copy of one prepared base prefix, the product
# installed in it by setup.exe /S) and on an Xvfb display of its own, its
# output in a log.
#
#   source tools/wine_jobs.sh
#   wine_jobs_begin build/e2e           # the jobs' folder, emptied
#   wine_jobs_prepare_base              # the base prefix (kept between runs)
#   wine_job_start NAME COMMAND...      # in the background, log build/e2e/NAME.log
#   wine_job_start --bare NAME COMMAND...   # the same without the installation
#   wine_jobs_wait                      # every job's exit status in NAME.status
#   wine_jobs_end                       # ends what an interrupted run left
#
# A job runs from the project's root with WINEPREFIX and DISPLAY its own;
# its command gets SUBLIRA_WINE_JOB_TIMEOUT seconds (45 minutes unless set),
# then it is ended and the job fails.

source "$(dirname "${BASH_SOURCE[0]}")/wine_env.sh"

SUBLIRA_JOBS_DIR=""
SUBLIRA_JOB_PIDS=()

wine_jobs_begin() {
    SUBLIRA_JOBS_DIR="$(cd "$SUBLIRA_ROOT" && mkdir -p "$1" && cd "$1" && pwd)"
    find "$SUBLIRA_JOBS_DIR" -mindepth 1 -maxdepth 1 ! -name base-prefix -exec rm -rf {} +
    SUBLIRA_JOB_PIDS=()
}

# What the base prefix was made with: the Wine version and the set-up in
# tools/wine_env.sh. A base made otherwise is made again.
wine_prefix_signature() {
    { wine --version; declare -f wine_set_up_prefix wine_own_user_folders; } 2>/dev/null | md5sum | cut -d" " -f1
}

# Makes the base prefix when it is missing or was made otherwise; its server
# is ended, so that it can be copied.
wine_jobs_prepare_base() {
    local base="$SUBLIRA_JOBS_DIR/base-prefix"
    local signature
    signature="$(wine_prefix_signature)"
    if [ -f "$base/.sublira-base-ready" ] && [ "$(cat "$base/.sublira-base-ready")" = "$signature" ]; then
        # The copies share the system's files with the base (see
        # wine_copy_prefix): one written since makes the base anew.
        if [ -z "$(find "$base/drive_c/windows/system32" -maxdepth 1 -type f -newer "$base/.sublira-base-ready" | head -n1)" ]; then
            echo "the base prefix $base is ready"
            return 0
        fi
        echo "a file of the base prefix's system32 has changed"
    fi
    echo "preparing the base prefix $base"
    rm -rf "$base"
    (
        export WINEPREFIX="$base"
        wine_start_display || exit 1
        trap wine_stop EXIT
        wine_set_up_prefix
    ) || return 1
    echo "$signature" >"$base/.sublira-base-ready"
}

# Copies the base prefix to `to`: the system's own programs and libraries in
# system32 (nine tenths of its 590 MB), which nothing writes, as hard links to
# the base's files, everything else as files of its own.
wine_copy_prefix() {
    local base="$SUBLIRA_JOBS_DIR/base-prefix" to="$1"
    local system32="./drive_c/windows/system32"
    local shared
    shared="$(mktemp)"
    (cd "$base" && find "$system32" -maxdepth 1 -type f \( -name '*.dll' -o -name '*.exe' -o -name '*.drv' \
        -o -name '*.nls' -o -name '*.ocx' -o -name '*.cpl' -o -name '*.acm' -o -name '*.tlb' -o -name '*.vxd' \)) >"$shared"
    mkdir -p "$to" &&
        tar -C "$base" --no-wildcards --exclude-from="$shared" -cf - . | tar -C "$to" -xf - &&
        (cd "$base" && xargs -d '\n' -a "$shared" ln -t "$to/$system32")
    local status=$?
    rm -f "$shared"
    return $status
}

# The job's body, in its own background shell.
wine_job_run() {
    local install="$1" dir="$2"
    shift 2
    export WINEPREFIX="$dir/prefix"
    wine_copy_prefix "$WINEPREFIX" || { echo "the base prefix could not be copied to $WINEPREFIX"; return 1; }
    wine_start_display || return 1
    echo "$SUBLIRA_XVFB_PID" >"$dir/xvfb.pid"
    trap 'wine_stop; rm -f "$dir/xvfb.pid"' EXIT
    wineserver -p60
    if [ "$install" = 1 ] && ! bash "$SUBLIRA_ROOT/tools/install_product.sh"; then
        echo "the product could not be installed in $WINEPREFIX"
        return 1
    fi
    cd "$SUBLIRA_ROOT" || return 1
    timeout -k 30 "${SUBLIRA_WINE_JOB_TIMEOUT:-2700}" "$@"
    local status=$?
    [ $status -eq 124 ] && echo "the job was ended after ${SUBLIRA_WINE_JOB_TIMEOUT:-2700} s"
    # A prefix is kept for a look only when its job failed.
    if [ $status -eq 0 ]; then
        wine_stop
        rm -f "$dir/xvfb.pid"
        rm -rf "$WINEPREFIX"
    fi
    return $status
}

wine_job_start() {
    local install=1
    if [ "$1" = --bare ]; then
        install=0
        shift
    fi
    local name="$1"
    shift
    local dir="$SUBLIRA_JOBS_DIR/$name"
    mkdir -p "$dir"
    (
        # The Windows programs end their lines with CR LF.
        wine_job_run "$install" "$dir" "$@" 2>&1 | tr -d '\r' >"$SUBLIRA_JOBS_DIR/$name.log"
        echo "${PIPESTATUS[0]}" >"$SUBLIRA_JOBS_DIR/$name.status"
    ) &
    SUBLIRA_JOB_PIDS+=($!)
}

wine_jobs_wait() {
    local pid
    for pid in "${SUBLIRA_JOB_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    SUBLIRA_JOB_PIDS=()
}

# The exit status of a finished job; 255 when it left none.
wine_job_status() {
    cat "$SUBLIRA_JOBS_DIR/$1.status" 2>/dev/null || echo 255
}

# Ends the jobs of an interrupted run: their shells, their prefixes' servers
# (and so every program in them) and their displays, for every job the
# folder holds (also those a background shell started).
wine_jobs_end() {
    local pid dir
    for pid in "${SUBLIRA_JOB_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for dir in "$SUBLIRA_JOBS_DIR"/*/; do
        [ -d "$dir/prefix" ] && WINEPREFIX="${dir%/}/prefix" wineserver -k 2>/dev/null
        [ -f "$dir/xvfb.pid" ] && kill "$(cat "$dir/xvfb.pid")" 2>/dev/null
    done
    wine_jobs_wait
}
