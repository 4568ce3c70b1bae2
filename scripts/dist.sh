#!/usr/bin/env bash
# Makes the release tarball tavrelo-VERSION.tar.xz (VERSION from CMakeLists.txt)
# from the git tree: every tracked file under tavrelo-VERSION/, but Debian's
# packaging, which Debian keeps beside the tarball. Uncommitted changes to
# tracked files go in as they are, so that `make package` builds the tree as
# it is; a release is made from a clean checkout of its tag, whose commit
# dates the files, so that the same tag always gives the same tarball.
# Usage: dist.sh OUT_DIR   (prints the tarball's path)
set -euo pipefail
cd "$(dirname "$0")/.."
out_dir=$1

version=$(sed -n 's/^project(Tavrelo VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
[[ -n $version ]] || { echo "no version in CMakeLists.txt's project()" >&2; exit 1; }
tree=$(git stash create)
if [[ -n $tree ]]; then
  echo "dist: with the uncommitted changes to tracked files" >&2
else
  tree=HEAD
fi
tarball=$out_dir/tavrelo-$version.tar.xz
mkdir -p "$out_dir"
git archive --format=tar --prefix="tavrelo-$version/" "$tree" -- . ':(exclude)debian' \
  | xz --threads=1 >"$tarball.new"
mv "$tarball.new" "$tarball"
echo "$tarball"
