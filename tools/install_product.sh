#!/usr/bin/env bash
# Installs the built product into the Wine prefix as a user does, through
# `setup.exe /S`. A fresh installation by default: the product key is
# removed first. With SUBLIRA_KEEP_SETTINGS=1 (tools/run.sh) it is a
# reinstallation, which keeps the key's settings and the window's place.
# Expects tools/wine_env.sh to be sourced (or sources it) and a display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${WINEPREFIX:-}" ]; then source "$root/tools/wine_env.sh"; fi
win="${SUBLIRA_WIN_BUILD:-$root/build/win}"

if [ ! -f "$win/setup.exe" ]; then
    echo "$win/setup.exe is not built (the Windows build's log names what it lacks)" >&2
    exit 1
fi
if [ "${SUBLIRA_KEEP_SETTINGS:-0}" != 1 ]; then
    wine reg delete 'HKLM\Software\Korvane\Sublira' /f >/dev/null 2>&1 || true
fi
status=0
wine "$win/setup.exe" /S || status=$?
if [ $status -ne 0 ]; then
    echo "setup.exe /S failed with exit status $status" >&2
    exit 1
fi
