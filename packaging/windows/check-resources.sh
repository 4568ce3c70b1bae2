#!/usr/bin/env bash
# What Tavrelo.exe carries for Windows: the icon in its four sizes, the version
# resource with the product's name and version, and the manifest that asks for
# per-monitor DPI awareness v2, the themed common controls, no elevation and
# Windows 10 and 11. Reads the resources with wrestool (icoutils).
# Usage: check-resources.sh Tavrelo.exe VERSION
set -euo pipefail
exe=$1
version=$2
command -v wrestool >/dev/null || { echo "wrestool missing: run scripts/setup-debian.sh windows"; exit 77; }
failures=0
check() {
  if eval "$2"; then echo "ok - $1"; else echo "not ok - $1"; failures=$((failures + 1)); fi
}

icon_sizes=$(wrestool -l --type=3 "$exe" | grep -o 'size=[0-9]*' | wc -l)
version_text=$(wrestool -x --raw --type=16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -d '\0' || true)
manifest=$(wrestool -x --raw --type=24 --name=1 "$exe")

check "one icon group, the first resource Explorer shows" '[[ $(wrestool -l --type=14 "$exe" | wc -l) -eq 1 ]]'
check "four icon images (16, 32, 48 and 64 pixels)" '[[ $icon_sizes -eq 4 ]]'
check "version resource names the product" 'grep -q "ProductName.*Tavrelo" <<<"$version_text"'
check "version resource carries version $version" 'grep -q "ProductVersion.*$version" <<<"$version_text"'
check "manifest: per-monitor DPI awareness v2" 'grep -q ">PerMonitorV2<" <<<"$manifest"'
check "manifest: themed common controls 6.0" 'grep -q "Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"" <<<"$manifest"'
check "manifest: runs as the user, never elevated" 'grep -q "level=\"asInvoker\"" <<<"$manifest"'
check "manifest: Windows 10 and 11 supported" 'grep -q "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a" <<<"$manifest"'
[[ $failures -eq 0 ]]
