#!/usr/bin/env bash
# Runs Sublira under Wine: builds what is missing, installs the product in
# a private prefix and starts it, on your display when DISPLAY is set,
# otherwise on a private Xvfb (take a look with: import -window root x.png).
# What Wine and the sound system say goes to build/run.log; the terminal
# gets where the program runs and what went wrong.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if [ ! -f build/win/Sublira.exe ] || [ ! -f build/win/setup.exe ]; then
    bash tools/build.sh
fi
mkdir -p build
log="$root/build/run.log"
: >"$log"

# The end of the log without the noise of the sound system (no sound card
# is needed) and of Wine about the Z: drive.
log_end() {
    grep -v -e '^ALSA lib ' -e '^wine: Read access denied for device' "$log" | tail -n 20 | sed 's/^/    /'
}
fail() {
    echo "$1; the end of $log:" >&2
    log_end >&2
    exit 1
}

source tools/wine_env.sh
trap wine_stop EXIT
if [ -z "${DISPLAY:-}" ]; then
    wine_start_display || fail "no private display could be started"
    echo "Sublira runs on the private display $DISPLAY (a look: import -window root -display $DISPLAY shot.png)"
else
    echo "Sublira runs on your display $DISPLAY"
fi
echo "Wine's own messages go to $log"
wine_prepare_prefix 2>>"$log" || fail "the Wine prefix $WINEPREFIX could not be prepared"
echo "Installing with setup.exe /S in $WINEPREFIX"
SUBLIRA_KEEP_SETTINGS=1 bash tools/install_product.sh >>"$log" 2>&1 ||
    fail "Sublira could not be installed in $WINEPREFIX"
echo "Starting C:\Program Files\Sublira\Sublira.exe"
status=0
wine "C:\\Program Files\\Sublira\\Sublira.exe" >>"$log" 2>&1 || status=$?
if [ $status -ne 0 ]; then
    echo "Sublira ended with exit status $status; the end of $log:" >&2
    log_end >&2
    exit $status
fi
echo "Sublira has ended"
