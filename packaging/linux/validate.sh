#!/usr/bin/env bash
# Runs the freedesktop validators on the desktop entry and the AppStream metadata.
# Usage: validate.sh DESKTOP_FILE METAINFO_FILE
# Exits 77 (ctest's skip) when a validator is not installed.
set -euo pipefail
desktop_file=$1
metainfo_file=$2

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

desktop-file-validate "$desktop_file"
appstreamcli validate --no-net "$metainfo_file"
