#!/usr/bin/env bash
# Runs Sublira under Wine: builds what is missing, installs the product in
# a private prefix and starts it, on your display when DISPLAY is set,
# otherwise on a private Xvfb (take a look with: import -window root x.png).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if [ ! -f build/win/Sublira.exe ] || [ ! -f build/win/e2e_driver.exe ]; then
    bash tools/build.sh
fi
source tools/wine_env.sh
trap wine_stop EXIT
if [ -z "${DISPLAY:-}" ]; then
    wine_start_display
    echo "Sublira runs on the private display $DISPLAY"
fi
wine_prepare_prefix
SUBLIRA_KEEP_SETTINGS=1 bash tools/install_product.sh
wine "C:\\Program Files\\Sublira\\Sublira.exe"
