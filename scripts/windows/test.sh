#!/usr/bin/env bash
# make test-windows: the Windows build (make windows) under wine, in a fresh
# wine prefix on a private X server (Xvfb and openbox):
#   1. the core and window tests, the exact reference's 180,000 cases included;
#   2. the real Tavrelo.exe from the portable zip, driven by keys and mouse
#      (tests/windows/end_to_end.py), which also retakes the screenshot;
#   3. what the installer tells Explorer, and the installer and its
#      uninstaller run as a user runs them, while Tavrelo runs and after it has
#      been closed, by keys and silently (tests/windows/installer_test.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
package=build/windows/package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)

source scripts/private-desktop.sh
make_desktop_work_dir
work=$DESKTOP_WORK
# A fresh Windows for this run, ended with the desktop; no session bus, so that
# nothing starts one on wine's behalf.
export TAVRELO_WINEPREFIX=$work/wine
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
trap 'WINEPREFIX=$TAVRELO_WINEPREFIX wineserver -k 2>/dev/null || true; stop_private_desktop; rm -rf "$work"' EXIT
start_private_desktop "$work"

echo "=== the tests under wine"
ctest --preset windows --verbose -R '^(ExtendedEnvironment\.ReportsPath|ExactReference)'
ctest --preset windows -j 2 -E '^(ExtendedEnvironment\.ReportsPath|ExactReference)'

echo "=== Tavrelo.exe from the zip, nothing else installed"
cmake -E chdir "$work" cmake -E tar xf "$root/$package/Tavrelo-$version-win64.zip"
record_opened_addresses "$work"
/usr/bin/python3 tests/windows/end_to_end.py scripts/windows/wine-run.sh \
  "$work/Tavrelo-$version-win64/Tavrelo.exe" "$TAVRELO_OPENED" "$work/screenshot.png"
cp "$work/screenshot.png" build/windows/screenshot-windows.png

echo "=== the installer"
build_year=$(sed -n 's/^!define COPYRIGHT ".*-\([0-9]*\) .*/\1/p' build/windows/installer-identity.nsh)
/usr/bin/python3 packaging/windows/check_identity.py "$package/Tavrelo-$version-setup.exe" "$version" "$build_year"
/usr/bin/python3 tests/windows/installer_test.py scripts/windows/wine-run.sh \
  "$package/Tavrelo-$version-setup.exe" "$work/Tavrelo-$version-win64" "$root/build/windows/hold_file.exe"
