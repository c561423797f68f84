#!/usr/bin/env bash
# The project's tests: native unit tests (ctest) and the end-to-end cases
# that run the Windows programs under Wine in a private Xvfb. Exits non-zero
# when anything fails.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
bash tools/build.sh || { echo "build failed"; exit 1; }

status=0
echo "== unit tests"
ctest --test-dir build/native -j"$(nproc)" --output-on-failure --timeout 120 || status=1

echo "== end-to-end tests"
mkdir -p build
# One Wine run at a time per work tree: the prefix and its registry are shared.
exec 9>build/e2e.lock
flock 9
source tools/wine_env.sh
trap wine_stop EXIT
if wine_start_display && wine_prepare_prefix && bash tools/install_product.sh; then
    wine build/win/e2e_driver.exe --gtest_color=no || status=1

    echo "== the Windows command line against the native one"
    python3 tools/cross_build_check.py || status=1
else
    echo "the Wine environment could not be prepared"
    status=1
fi
exit $status
