#!/usr/bin/env bash
# The installer under wine, silently, as a user without administrator rights:
# it puts every file of the portable folder under %LOCALAPPDATA%\Programs\Tavrelo,
# a Start menu entry and an "Apps & features" registration; its uninstaller
# takes all of it away again. Runs in the wine prefix TAVRELO_WINEPREFIX.
# Usage: installer_test.sh SETUP.exe PORTABLE_FOLDER
set -euo pipefail
setup=$(realpath "$1")
portable=$(realpath "$2")
wine_run=$(cd "$(dirname "$0")/../../scripts/windows" && pwd)/wine-run.sh
export WINEPREFIX=$TAVRELO_WINEPREFIX
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\example.tavrelo.Tavrelo'
failures=0

check() {
  if eval "$2"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}

windows_path() {  # a Windows path in the prefix, as a Unix path
  local path=$1
  "$wine_run" "" winepath -u "$path" 2>/dev/null | tr -d '\r'
}

"$wine_run" "" "$setup" /S
wineserver --wait
installed=$(windows_path "$("$wine_run" "" cmd /c echo %LOCALAPPDATA% | tr -d '\r')\\Programs\\Tavrelo")
menu_entry=$(windows_path "$("$wine_run" "" cmd /c echo %APPDATA% | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs\\Tavrelo.lnk")

check "every file of the zip is installed, and the uninstaller" \
  '[[ -f $installed/Uninstall.exe ]] && diff -r -q -x Uninstall.exe "$portable" "$installed"'
check "the Start menu has an entry for Tavrelo" '[[ -f $menu_entry ]]'
check "Apps & features lists Tavrelo with its uninstaller" \
  '"$wine_run" "" reg query "$key" /v UninstallString 2>/dev/null | grep -q "Uninstall.exe"'

# The uninstaller goes on from a copy of itself in %TEMP%, so that it can
# delete itself and the folder; wineserver --wait waits for that copy too.
"$wine_run" "" "$installed/Uninstall.exe" /S
wineserver --wait

check "uninstalled, the folder is gone" '[[ ! -e $installed ]]'
check "the Start menu entry is gone" '[[ ! -e $menu_entry ]]'
check "the registration is gone" '! "$wine_run" "" reg query "$key" >/dev/null 2>&1'

[[ $failures -eq 0 ]] && echo "the installer leaves nothing behind" || exit 1
