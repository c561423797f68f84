#!/usr/bin/env bash
# Lays the built product out in the Wine prefix as the installer does:
# C:\Program Files\Sublira\Sublira.exe with Cinevue.exe and upgrade.exe,
# its languages folder, and the values of HKLM\Software\Korvane\Sublira.
# Expects tools/wine_env.sh to be sourced (or sources it) and a display in
# DISPLAY.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${WINEPREFIX:-}" ]; then source "$root/tools/wine_env.sh"; fi
win="${SUBLIRA_WIN_BUILD:-$root/build/win}"

folder="$WINEPREFIX/drive_c/Program Files/Sublira"
mkdir -p "$folder/languages"
cp "$win/Sublira.exe" "$folder/Sublira.exe"
# The player and the upgrade checker the installer puts beside it.
cp "$win/Cinevue.exe" "$win/upgrade.exe" "$folder/"
cp "$root"/resources/languages/*.lan "$folder/languages/"
# The documents the installer writes beside the program (HELP_FILE_PATH names
# help.hlp; each language file's text 0332 names its FAQ document, *.doc).
mkdir -p "$folder/help"
cp "$win"/help/*.html "$folder/help/"
for document in "$win"/help.hlp "$win"/help.cnt "$win"/readme.txt "$win"/*.doc; do
    cp "$document" "$folder/"
done
# The installer's registry values, written by a Windows program so that the
# window rectangle comes from the display's own metrics. With
# SUBLIRA_KEEP_SETTINGS=1 (tools/run.sh) an existing key is kept, as a
# reinstallation keeps the recent folders and the window's place.
if [ "${SUBLIRA_KEEP_SETTINGS:-0}" = 1 ]; then
    wine "$win/e2e_driver.exe" --write-installer-values-if-missing
else
    wine "$win/e2e_driver.exe" --write-installer-values
fi
