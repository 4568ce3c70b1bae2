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

if [[ ! -f $WINEPREFIX/system.reg ]]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi

path=
IFS=':' read -r -a dirs <<<"$dll_dirs"
for dir in "${dirs[@]}"; do
  path+="${path:+;}Z:${dir//\//\\}"
done
export WINEPATH=$path
exec wine "$@"
