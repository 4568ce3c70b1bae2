#!/usr/bin/env bash
# Checks that every place that states the program's version states the same one
# as the build: the AppStream metadata's newest release, the manual page's
# footer and, in a tree with Debian's packaging (the release tarball has
# none), the upstream part of the Debian changelog's newest version.
# Usage: check-versions.sh VERSION METAINFO_FILE MANUAL_PAGE [DEBIAN_CHANGELOG]
set -euo pipefail
version=$1

declare -A stated=(
  [$2]=$(grep -o -m1 '<release version="[^"]*"' "$2" | cut -d'"' -f2)
  [$3]=$(sed -n 's/^\.TH .* "Tavrelo \([^"]*\)".*/\1/p' "$3")
)
# Epoch and Debian revision left out: 1:1.0-1 packages upstream's 1.0.
[[ $# -lt 4 ]] || stated[$4]=$(sed -n '1s/^[^ ]* (\([0-9]*:\)\{0,1\}\([^)]*\)-[^-)]*).*/\2/p' "$4")
status=0
for file in "${!stated[@]}"; do
  [[ ${stated[$file]} == "$version" ]] || { echo "$file states version '${stated[$file]}', the build $version"; status=1; }
done
exit $status
