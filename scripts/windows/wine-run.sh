#!/usr/bin/env bash
# Runs a Windows program built here under wine, as a Windows machine with
# nothing installed would: a prefix of the project's own (created on first use,
# about 30 s), the program's DLLs found beside it or in the directories given.
# Exits with the program's exit code.
# Usage: wine-run.sh DLL_DIR[:DLL_DIR...] PROGRAM.exe [ARGUMENT...]
# The Windows that the prefix plays, set again whenever it differs from the
# last program's: TAVRELO_WINDOWS_VERSION, in wine's names (win10, the
# default, or win11), and TAVRELO_WINDOWS_THEME, the mode that Windows'
# settings give programs (light, the default, or dark).
set -euo pipefail
dll_dirs=$1
shift
version=${TAVRELO_WINDOWS_VERSION:-win10}
theme=${TAVRELO_WINDOWS_THEME:-light}
[[ $version =~ ^win1[01]$ ]] || { echo "TAVRELO_WINDOWS_VERSION: win10 or win11, not $version" >&2; exit 2; }
[[ $theme =~ ^(light|dark)$ ]] || { echo "TAVRELO_WINDOWS_THEME: light or dark, not $theme" >&2; exit 2; }

export WINEPREFIX=${TAVRELO_WINEPREFIX:-${TAVRELO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrelo}/wine64}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No desktop integration: wine would otherwise add menu entries and file
# associations to the user's real desktop, and ask to install Mono and Gecko.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=d;mshtml=d}

# Tests run side by side: the first makes the prefix, the others wait for it.
mkdir -p "$WINEPREFIX"
exec {lock}>"$WINEPREFIX/.tavrelo-lock"
flock "$lock"
if [[ ! -f $WINEPREFIX/.tavrelo-ready ]]; then
  wineboot --init >/dev/null 2>&1
  wineserver --wait
  # Windows ships Tahoma, which the window asks for; wine's own copy
  # (fonts-wine) is not found by name until it is in the Fonts folder, where
  # GDI looks, and listed under the registry's Fonts key, where DirectWrite
  # (Qt's font database from Qt 6.8 on) looks, as Windows lists every font
  # it has. Windows also has an accent colour, which Qt takes links' colour
  # from; wine has none: the prefix gets Windows' default blue.
  cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  sed 's/$/\r/' >"$WINEPREFIX/tavrelo.reg" <<REG
REGEDIT4

[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]
"Tahoma (TrueType)"="tahoma.ttf"
"Tahoma Bold (TrueType)"="tahomabd.ttf"

[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\DWM]
"AccentColor"=dword:ffd47800
REG
  wine regedit /S "$(winepath -w "$WINEPREFIX/tavrelo.reg")" >/dev/null 2>&1
  wineserver --wait
  touch "$WINEPREFIX/.tavrelo-ready"
fi
if [[ $(cat "$WINEPREFIX/.tavrelo-plays" 2>/dev/null) != "$version $theme" ]]; then
  light=1
  [[ $theme == light ]] || light=0
  sed 's/$/\r/' >"$WINEPREFIX/tavrelo-theme.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize]
"AppsUseLightTheme"=dword:0000000$light
"SystemUsesLightTheme"=dword:0000000$light
REG
  wine regedit /S "$(winepath -w "$WINEPREFIX/tavrelo-theme.reg")" >/dev/null 2>&1
  winecfg -v "$version" >/dev/null 2>&1
  wineserver --wait
  echo "$version $theme" >"$WINEPREFIX/.tavrelo-plays"
fi
flock --unlock "$lock"
exec {lock}>&-

path=
IFS=':' read -r -a dirs <<<"$dll_dirs"
for dir in "${dirs[@]}"; do
  path+="${path:+;}Z:${dir//\//\\}"
done
export WINEPATH=$path
exec wine "$@"
