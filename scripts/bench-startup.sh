#!/usr/bin/env bash
# Times the calculator's start-up against the floor for Qt Widgets (a plain
# program with the same kinds and number of controls) on a private X server
# with a window manager, and prints the medians and ratios as a Markdown table.
#
#   scripts/bench-startup.sh [RUNS]     (default 20 runs of each program)
#
# Start-up is from process start to the window mapped and painted; RSS and PSS
# are read at that moment. The two programs run in turn, calculator then floor,
# so a machine that slows down or speeds up weighs on both alike.
# TAVRELO_BUILD_DIR selects the build (default build/default).
set -euo pipefail

RUNS=${1:-20}
[[ $RUNS =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS]" >&2; exit 2; }

cd "$(dirname "$0")/.."
BUILD_DIR=${TAVRELO_BUILD_DIR:-build/default}
CALCULATOR=$BUILD_DIR/src/Tavrelo
FLOOR=$BUILD_DIR/bench/startup_floor
PROBE=$BUILD_DIR/bench/startup_probe
for program in "$CALCULATOR" "$FLOOR" "$PROBE"; do
  [[ -x $program ]] || { echo "missing $program: build $BUILD_DIR first" >&2; exit 1; }
done

source scripts/private-desktop.sh
make_desktop_work_dir
WORK=$DESKTOP_WORK

# probe TITLE_PREFIX PROGRAM OUTPUT_FILE: appends "startup_ms rss_kb pss_kb cpu_ms".
probe() {
  local line
  if ! line=$("$PROBE" --name "$1" -- "$2" 2>>"$WORK/programs.log"); then
    cat "$WORK/programs.log" >&2
    exit 1
  fi
  sed -E 's/[a-z_]+=//g' <<<"$line" >>"$3"
}

# median FILE COLUMN
median() {
  sort -g -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
    END { printf "%.6g\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
verdict() { awk -v r="$1" -v l="$2" 'BEGIN { print (r <= l) ? "met" : "MISSED" }'; }

# pairwise_ratio COLUMN: the median of each calculator run over the floor run after it,
# which a machine whose speed drifts during the benchmark disturbs least.
pairwise_ratio() {
  paste -d' ' "$WORK/calculator" "$WORK/floor" |
    awk -v c="$1" '{ printf "%.4f\n", $c / $(c + 4) }' >"$WORK/ratios"
  sort -g "$WORK/ratios" | awk '{ v[NR] = $1 }
    END { printf "%.3f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_private_desktop "$WORK"

probe Tavrelo "$CALCULATOR" /dev/null
probe Floor "$FLOOR" /dev/null
for run in $(seq "$RUNS"); do
  probe Tavrelo "$CALCULATOR" "$WORK/calculator"
  probe Floor "$FLOOR" "$WORK/floor"
  if [[ -t 2 ]]; then printf '\rrun %d of %d' "$run" "$RUNS" >&2; fi
done
if [[ -t 2 ]]; then echo >&2; fi

# Columns of the probe's line, in order.
columns=(ms rss pss cpu)
declare -A calc floor ratios pairs
for i in "${!columns[@]}"; do
  name=${columns[$i]}
  calc[$name]=$(median "$WORK/calculator" $((i + 1)))
  floor[$name]=$(median "$WORK/floor" $((i + 1)))
  ratios[$name]=$(ratio "${calc[$name]}" "${floor[$name]}")
  pairs[$name]=$(pairwise_ratio $((i + 1)))
done

cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
qt=$(pkg-config --modversion Qt6Core 2>/dev/null || echo unknown)
cat <<EOF
Start-up from process start to the window mapped and painted, under Xvfb with openbox;
median of $RUNS runs each, interleaved. CPU ms: the time the program's threads had run by then.
Machine: $(uname -m), ${cpu_model:-unknown CPU}, $(nproc) CPUs, load average $(cut -d' ' -f1 /proc/loadavg); Qt $qt; build $BUILD_DIR.

| | start-up ms | CPU ms | RSS kB | PSS kB |
|---|---:|---:|---:|---:|
| Tavrelo | ${calc[ms]} | ${calc[cpu]} | ${calc[rss]} | ${calc[pss]} |
| floor (plain Qt Widgets) | ${floor[ms]} | ${floor[cpu]} | ${floor[rss]} | ${floor[pss]} |
| ratio of medians | ${ratios[ms]} | ${ratios[cpu]} | ${ratios[rss]} | ${ratios[pss]} |
| median run-by-run ratio | ${pairs[ms]} | ${pairs[cpu]} | ${pairs[rss]} | ${pairs[pss]} |
| target | ≤ 1.00: $(verdict "${ratios[ms]}" 1.00) | | | ≤ 1.05: $(verdict "${ratios[pss]}" 1.05) |
EOF
