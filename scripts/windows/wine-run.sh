#!/usr/bin/env bash
# Runs a Windows program built here under wine, as a Windows machine with
# nothing installed would: a prefix of the project's own (created on first use,
# about 30 s), the program's DLLs found beside it or in the directories given.
# Exits with the program's exit code.
# Usage: wine-run.sh DLL_DIR[:DLL_DIR...] PROGRAM.exe [ARGUMENT...]
set -euo pipefail
dll_dirs=$1
shift

export WINEPREFIX=${TAVRELO_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrelo/wine64}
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
  # (fonts-wine) is not found by name until it is in the Fonts folder.
  cp /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  touch "$WINEPREFIX/.tavrelo-ready"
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
