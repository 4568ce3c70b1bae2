#!/usr/bin/env bash
# Runs every fuzz target for SECONDS, each over a working copy of its committed
# seed corpus (fuzz/corpus/<target>/), and fails when any target finds a crash.
# The working corpora in fuzz/corpus-work/ keep what earlier runs found.
# Usage: run-fuzzers.sh BUILD_DIR [SECONDS]   (BUILD_DIR holds the fuzz_* programs)
set -euo pipefail

[[ $# -ge 1 ]] || { echo "usage: $0 BUILD_DIR [SECONDS]" >&2; exit 2; }
build_dir=$1
seconds=${2:-60}
fuzz_dir=$(cd "$(dirname "$0")/../fuzz" && pwd)
work_dir=$fuzz_dir/corpus-work

failed=()
for seeds in "$fuzz_dir"/corpus/*/; do
  target=$(basename "$seeds")
  program=$build_dir/$target
  if [[ ! -x $program ]]; then
    echo "$target: $program is not built" >&2
    failed+=("$target")
    continue
  fi

  corpus=$work_dir/$target
  artifacts=$work_dir/crashes/$target
  mkdir -p "$corpus" "$artifacts"
  cp -n "$seeds"* "$corpus"/
  options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/")
  [[ -f $fuzz_dir/$target.dict ]] && options+=(-dict="$fuzz_dir/$target.dict")

  echo "== $target for ${seconds}s"
  if ! "$program" "${options[@]}" "$corpus"; then
    echo "$target failed; the input that did it is in $artifacts" >&2
    failed+=("$target")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "no fuzz target found a crash"
