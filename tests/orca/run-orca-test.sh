#!/usr/bin/env bash
# The window as a blind user hears it: Orca, the screen reader that Debian's
# desktops ship, on a private X server (Xvfb and openbox) and a private session
# and accessibility bus, with a silent speech server; keys typed by xdotool
# reach Orca and the program as a user's would, and orca_walkthrough.py reads
# what Orca would have said from its debug log.
# Usage: run-orca-test.sh PROGRAM
# Exits 77 (skipped) where Orca is not installed; needs
# scripts/setup-debian.sh accessibility, which installs it.
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

[[ -x /usr/bin/orca ]] || { echo "skipped: Orca is not installed (scripts/setup-debian.sh accessibility)"; exit 77; }
for tool in Xvfb openbox xdotool xprop dbus-daemon dbus-send gsettings /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup-debian.sh accessibility" >&2; exit 1; }
done

source "$here/../../scripts/private-desktop.sh"
make_desktop_work_dir
work=$DESKTOP_WORK

# A home of its own, so that Orca's settings and the program's are this run's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
       XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

start_private_desktop "$work"
start_accessibility_buses "$work"
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
record_opened_addresses "$work"

export ORCA_LOG="$work/orca.log"
: >"$ORCA_LOG"
/usr/bin/python3 "$here/orca_launcher.py" "$ORCA_LOG" "$work/orca-settings" >"$work/orca.out" 2>&1 &
orca_pid=$!
# Orca answers SIGTERM by shutting down through the buses it talks to, which
# can wait for ever once the program is gone; it is this run's own, so it is
# ended outright, before the desktop.
trap 'kill -KILL "$orca_pid" 2>/dev/null || true; stop_private_desktop; rm -rf "$DESKTOP_WORK"' EXIT

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!
DESKTOP_PIDS+=($program_pid)
export TAVRELO_PID=$program_pid

program_failed() {
  echo "$1" >&2
  echo "--- program output" >&2
  cat "$work/program.log" >&2
  echo "--- Orca's output" >&2
  tail -n 40 "$work/orca.out" >&2
  [[ -z ${ORCA_KEEP_LOG:-} ]] || cp "$ORCA_LOG" "$ORCA_KEEP_LOG"
  exit 1
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavrelo' | head -n 1) \
  || program_failed "the window did not appear"
export TAVRELO_WINDOW=$window

/usr/bin/python3 "$here/orca_walkthrough.py" || program_failed "the walkthrough failed"
[[ -z ${ORCA_KEEP_LOG:-} ]] || cp "$ORCA_LOG" "$ORCA_KEEP_LOG"

# Orca holds every key the program gets until it says whether it took it; the
# last keys of a closing program would wait for ever, and the sanitizers would
# report Qt's copies of them as leaks. Orca has said all it will.
kill -KILL "$orca_pid"
wait "$orca_pid" 2>/dev/null || true
close_program_window "$program_pid" || program_failed "closing the window failed"
