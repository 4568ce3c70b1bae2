#!/usr/bin/env bash
# make test-windows: the Windows build (make windows) under wine, in a fresh
# wine prefix on a private X server (Xvfb and openbox):
#   1. the core tests, the exact reference's 180,000 cases included, and the
#      window's soak (tests carrying ctest's label "soak");
#   2. as each Windows of TAVRELO_WINDOWS_AS (default: all four of 10 and 11,
#      light and dark), the window tests; what a screen reader reads of the
#      real Tavrelo.exe from the portable zip through UI Automation
#      (tests/windows/narrator_reads.py); and that program driven by keys and
#      mouse (tests/windows/end_to_end.py), which also retakes the screenshot;
#   3. what the installer tells Explorer, and the installer and its
#      uninstaller run as a user runs them, while Tavrelo runs and after it has
#      been closed, by keys and silently (tests/windows/installer_test.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
package=build/windows/package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
windows_as=${TAVRELO_WINDOWS_AS:-win10-light win10-dark win11-light win11-dark}
for windows in $windows_as; do
  [[ $windows =~ ^win1[01]-(light|dark)$ ]] || { echo "TAVRELO_WINDOWS_AS: win10 or win11, -light or -dark, not $windows" >&2; exit 2; }
done

source scripts/private-desktop.sh
make_desktop_work_dir
work=$DESKTOP_WORK
# A fresh Windows for this run, ended with the desktop; no session bus, so that
# nothing starts one on wine's behalf.
export TAVRELO_WINEPREFIX=$work/wine
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
trap 'WINEPREFIX=$TAVRELO_WINEPREFIX wineserver -k 2>/dev/null || true; stop_private_desktop; rm -rf "$work"' EXIT
start_private_desktop "$work"
cmake -E chdir "$work" cmake -E tar xf "$root/$package/Tavrelo-$version-win64.zip"
program=$work/Tavrelo-$version-win64/Tavrelo.exe
record_opened_addresses "$work"

plays() {
  export TAVRELO_WINDOWS_VERSION=${1%-*} TAVRELO_WINDOWS_THEME=${1#*-}
}

echo "=== the core tests and the soak under wine"
plays "${windows_as%% *}"
ctest --preset windows --verbose -R '^(ExtendedEnvironment\.ReportsPath|ExactReference)'
# Side by side, under a wineserver of this script's own, with Windows'
# services started by a program of its own: the server and the services that
# a test's program starts hold that test's output open, so that ctest waited
# for the test until they ended, after the last program, and a test starting
# then found the server on its way out ("recvmsg: Connection reset by peer").
WINEPREFIX=$TAVRELO_WINEPREFIX wineserver --persistent
scripts/windows/wine-run.sh "" cmd /c exit >/dev/null 2>&1
ctest --preset windows -j 2 -LE window -E '^(ExtendedEnvironment\.ReportsPath|ExactReference)'
WINEPREFIX=$TAVRELO_WINEPREFIX wineserver --kill
WINEPREFIX=$TAVRELO_WINEPREFIX wineserver --wait

for windows in $windows_as; do
  plays "$windows"
  echo "=== as $windows: the window tests"
  # One at a time: under wine every program shares one clipboard and one
  # desktop, where two tests side by side took each other's copies and
  # activations.
  ctest --preset windows -L window
  echo "=== as $windows: what a screen reader reads of Tavrelo.exe from the zip"
  /usr/bin/python3 tests/windows/narrator_reads.py scripts/windows/wine-run.sh "$program" \
    "$root/build/windows/uia_reader.exe"
  echo "=== as $windows: Tavrelo.exe from the zip, nothing else installed"
  : >"$TAVRELO_OPENED"
  /usr/bin/python3 tests/windows/end_to_end.py scripts/windows/wine-run.sh \
    "$program" "$TAVRELO_OPENED" "$root/build/windows/screenshot-$windows.png"
done

echo "=== the installer"
build_year=$(sed -n 's/^!define COPYRIGHT ".*-\([0-9]*\) .*/\1/p' build/windows/installer-identity.nsh)
/usr/bin/python3 packaging/windows/check_identity.py "$package/Tavrelo-$version-setup.exe" "$version" "$build_year"
/usr/bin/python3 tests/windows/installer_test.py scripts/windows/wine-run.sh \
  "$package/Tavrelo-$version-setup.exe" "$work/Tavrelo-$version-win64" "$root/build/windows/hold_file.exe"
