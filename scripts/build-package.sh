#!/usr/bin/env bash
# Builds the Debian package from a copy of the working tree, so that the tree
# itself stays free of debhelper's files, and fails on any lintian error or warning.
# Usage: build-package.sh OUT_DIR [JOBS]
# Leaves OUT_DIR/tavrelo_<version>_<arch>.deb with its .changes and .buildinfo.
set -euo pipefail
cd "$(dirname "$0")/.."
out_dir=$1
jobs=${2:-$(nproc)}

version=$(dpkg-parsechangelog --show-field Version)
source_dir=$out_dir/tavrelo-$version
rm -rf "$out_dir"
mkdir -p "$source_dir"
tar --create --exclude=./.git --exclude=./build --exclude=./fuzz/corpus-work . | tar --extract --directory "$source_dir"

(cd "$source_dir" && dpkg-buildpackage --build=binary --no-sign -J"$jobs")

changes=("$out_dir"/tavrelo_"${version}"_*.changes)
lintian --fail-on error,warning --display-info --tag-display-limit 0 "${changes[@]}"
echo "lintian: no errors, no warnings"

for deb in "$out_dir"/*.deb; do
  echo "$(basename "$deb"): $(stat --format=%s "$deb") bytes"
  dpkg-deb --field "$deb" Depends | sed 's/^/Depends: /'
done
