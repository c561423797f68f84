# Sourced by the scripts that run the Windows programs under Wine.
#
#   source tools/wine_env.sh
#   wine_start_display     # own Xvfb (skip it to use $DISPLAY)
#   wine_prepare_prefix    # once-only prefix set-up, then a server kept alive
#   wine ...
#   wine_stop              # ends the server and the Xvfb this shell started
#
# The prefix is private to the build folder and 32-bit, so the product's key
# is plain HKLM\Software\Korvane\Sublira. tools/wine_jobs.sh runs several
# prefixes side by side, each a copy of one prepared base.

SUBLIRA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEARCH=win32
export WINEPREFIX="${SUBLIRA_WINEPREFIX:-$SUBLIRA_ROOT/build/wineprefix}"
export WINEDEBUG=-all
# No Mono or Gecko prompt; and no menu builder, which would otherwise start
# for every shortcut the installer writes, hold the shortcut open while a
# case removes it, and put menu entries into the user's own desktop.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
SUBLIRA_XVFB_PID=""

# Starts Xvfb on a free display and points DISPLAY at it.
wine_start_display() {
    local number_file
    number_file="$(mktemp)"
    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$number_file" 2>/dev/null &
    SUBLIRA_XVFB_PID=$!
    local tries=0
    while [ ! -s "$number_file" ]; do
        tries=$((tries + 1))
        if [ $tries -gt 200 ] || ! kill -0 "$SUBLIRA_XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            rm -f "$number_file"
            return 1
        fi
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$number_file")"
    rm -f "$number_file"
}

# Wine links Desktop, Documents and the like to the Unix home, which every
# prefix would then share: a shortcut one test run writes on the desktop would
# be another's to find or remove, and would land in the user's home. Each
# prefix gets folders of its own instead (the files in the home stay there).
wine_own_user_folders() {
    local folder
    for folder in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$folder" ]; then
            rm -f "$folder" && mkdir "$folder" || { echo "cannot make $folder a folder" >&2; return 1; }
        fi
    done
}

# Makes $WINEPREFIX from nothing: the user's folders its own, crash dialog
# off, a 1024x768 virtual desktop, Marlett for the caption buttons (the
# prefix does not register it by itself). Leaves the prefix's server ended.
wine_set_up_prefix() {
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i >/dev/null 2>&1 || { echo "wineboot could not make $WINEPREFIX" >&2; return 1; }
    wine_own_user_folders || return 1
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 &&
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /t REG_SZ /d Default /f >/dev/null 2>&1 &&
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /t REG_SZ /d 1024x768 /f >/dev/null 2>&1 ||
        { echo "the settings of $WINEPREFIX could not be written" >&2; return 1; }
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    if [ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ] && [ -f /usr/share/wine/fonts/marlett.ttf ]; then
        cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
    fi
    wineserver -k 2>/dev/null || true
    wineserver -w
}

# Creates the prefix once, and keeps its server running for 60 s after the
# last program.
wine_prepare_prefix() {
    if [ ! -f "$WINEPREFIX/.sublira-prefix-ready" ]; then
        echo "Preparing the Wine prefix $WINEPREFIX"
        wine_set_up_prefix || return 1
        touch "$WINEPREFIX/.sublira-prefix-ready"
    fi
    # Also for a prefix made before its folders were its own.
    wine_own_user_folders || return 1
    wineserver -p60
}

# Ends the prefix's server and the Xvfb started by wine_start_display.
wine_stop() {
    wineserver -k 2>/dev/null || true
    if [ -n "$SUBLIRA_XVFB_PID" ]; then
        kill "$SUBLIRA_XVFB_PID" 2>/dev/null || true
        wait "$SUBLIRA_XVFB_PID" 2>/dev/null || true
        SUBLIRA_XVFB_PID=""
    fi
}

# The Windows path of a file in the prefix's C: drive.
wine_c_drive() {
    printf '%s/drive_c' "$WINEPREFIX"
}
