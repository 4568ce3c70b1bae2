#!/usr/bin/env bash
# Installs a build into an empty prefix and checks that the desktop entry finds
# what it names there: the program of its Exec= with its manual page, and an icon
# of its Icon= in every size.
# Usage: check-install.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build_dir=$1
prefix=$2/prefix

rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

desktop_files=("$prefix"/share/applications/*.desktop)
[[ ${#desktop_files[@]} -eq 1 && -f ${desktop_files[0]} ]] || { echo "expected one desktop entry"; exit 1; }
desktop_file=${desktop_files[0]}
app_id=$(basename "$desktop_file" .desktop)
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop_file")
icon_name=$(sed -n 's/^Icon=//p' "$desktop_file")

expected=(
  "bin/$exec_name"
  "share/man/man1/$exec_name.1"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$icon_name.svg"
)
for size in 16 32 48 64; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$icon_name.png")
done

status=0
for path in "${expected[@]}"; do
  [[ -f $prefix/$path ]] || { echo "missing: $path"; status=1; }
done
[[ -x $prefix/bin/$exec_name ]] || { echo "not executable: bin/$exec_name"; status=1; }
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
  "$prefix/share/metainfo/$app_id.metainfo.xml" || { echo "metainfo does not launch $app_id.desktop"; status=1; }
# AppStream's own check of the installed tree: metadata, desktop entry and icons together.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$prefix" || status=1
fi
exit $status
