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
# The documents the installer writes beside the program (HELP_FILE_PATH names help.hlp).
for document in help.hlp help.cnt readme.txt FAQ-English.doc; do
    cp "$win/$document" "$folder/$document"
done
# The installer's registry values, written by a Windows program so that the
# window rectangle comes from the display's own metrics.
wine "$win/e2e_driver.exe" --write-installer-values
