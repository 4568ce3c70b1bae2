#!/usr/bin/env bash
# Checks that every place that states the program's version states the same one
# as the build: the Debian changelog's newest entry, the AppStream metadata's
# newest release and the manual page's footer.
# Usage: check-versions.sh VERSION DEBIAN_CHANGELOG METAINFO_FILE MANUAL_PAGE
set -euo pipefail
version=$1

declare -A stated=(
  [$2]=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$2")
  [$3]=$(grep -o -m1 '<release version="[^"]*"' "$3" | cut -d'"' -f2)
  [$4]=$(sed -n 's/^\.TH .* "Tavrelo \([^"]*\)".*/\1/p' "$4")
)
status=0
for file in "${!stated[@]}"; do
  [[ ${stated[$file]} == "$version" ]] || { echo "$file states version '${stated[$file]}', the build $version"; status=1; }
done
exit $status
