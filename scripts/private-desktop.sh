# A private X server with a window manager, for scripts that run the window
# as a person would see it. Source this file, then:
#   start_private_desktop WORK_DIR   Xvfb on a free display with a black root
#                                    (an unpainted window reads as black), DISPLAY
#                                    exported, openbox managing the screen
#   stop_private_desktop             ends both
#   make_desktop_work_dir            a scratch directory in DESKTOP_WORK, and an
#                                    EXIT trap that ends the desktop and removes it
# Programs the caller starts itself can be added to DESKTOP_PIDS, which are
# ended newest first.

DESKTOP_PIDS=()

start_private_desktop() {
  local work=$1
  # -noreset: the server otherwise resets when its last client leaves, as the
  # xprop probe below does, and a client connecting meanwhile is refused.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -br -noreset -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  # Xvfb writes the display number and a newline once it accepts clients.
  for _ in $(seq 100); do
    [[ $(wc -l <"$work/display") -ge 1 ]] && break
    sleep 0.1
  done
  DISPLAY=:$(head -n1 "$work/display")
  export DISPLAY
  xprop -root >/dev/null 2>&1 || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

  openbox >"$work/openbox.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.1
  done
  cat "$work/openbox.log" >&2
  echo "openbox did not start" >&2
  exit 1
}

stop_private_desktop() {
  local i
  for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${DESKTOP_PIDS[i]}" 2>/dev/null || true
    wait "${DESKTOP_PIDS[i]}" 2>/dev/null || true
  done
}

make_desktop_work_dir() {
  DESKTOP_WORK=$(mktemp -d)
  trap 'stop_private_desktop; rm -rf "$DESKTOP_WORK"' EXIT
}
