# A private X server with a window manager, for scripts that run the window
# as a person would see it. Source this file, then:
#   start_private_desktop WORK_DIR   Xvfb on a free display with a black root
#                                    (an unpainted window reads as black), DISPLAY
#                                    exported, openbox managing the screen
#   start_session_bus WORK_DIR [DBUS_DAEMON_OPTION]
#                                    a private session bus (XDG_RUNTIME_DIR and
#                                    DBUS_SESSION_BUS_ADDRESS exported), by the
#                                    system's session configuration or by the
#                                    option given (--config-file=FILE)
#   start_accessibility_buses WORK_DIR
#                                    a private session bus with the AT-SPI bus
#                                    on it, as a screen reader finds it
#   record_opened_addresses WORK_DIR a stand-in xdg-open first on PATH that writes
#                                    each address it is asked to open to the file
#                                    TAVRELO_OPENED instead of starting a browser
#   close_program_window PID         Alt+F4 as a user closes it; fails, saying why,
#                                    unless the program then ends with status 0
#   stop_private_desktop             ends all of them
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
  # The server's first synthetic key moves its core keyboard over to the XTEST
  # device, and every client is told that the keyboard changed: openbox then
  # drops its key bindings' grabs and takes them anew, and an Alt+F4 whose F4
  # comes in between reaches the window instead of openbox, which never closes
  # it. A key nobody hears, before openbox starts, makes that move while no
  # client is there to be told. Scripts without xdotool send no keys.
  if command -v xdotool >/dev/null; then xdotool key shift; fi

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

# A session bus of our own, so that nothing reaches the desktop session of
# whoever runs the test. The services it starts on demand see the
# environment it was started in.
start_session_bus() {
  local work=$1 configuration=${2:---session}
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
  dbus-daemon "$configuration" --nofork --print-address=3 3>"$work/bus-address" >"$work/dbus.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  for _ in $(seq 100); do
    [[ -s "$work/bus-address" ]] && break
    sleep 0.1
  done
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
  [[ -n $DBUS_SESSION_BUS_ADDRESS ]] || { cat "$work/dbus.log" >&2; echo "dbus-daemon did not start" >&2; exit 1; }
}

start_accessibility_buses() {
  local work=$1
  start_session_bus "$work"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  for _ in $(seq 100); do
    accessibility_bus_owned && return
    sleep 0.1
  done
  cat "$work/at-spi.log" >&2
  echo "the AT-SPI bus did not start" >&2
  exit 1
}

accessibility_bus_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

record_opened_addresses() {
  local work=$1
  mkdir "$work/bin"
  cat >"$work/bin/xdg-open" <<'OPEN'
#!/bin/sh
printf '%s\n' "$1" >>"$TAVRELO_OPENED"
OPEN
  chmod +x "$work/bin/xdg-open"
  export TAVRELO_OPENED="$work/opened"
  : >"$TAVRELO_OPENED"
  export PATH="$work/bin:$PATH"
}

close_program_window() {
  local pid=$1 status=0
  xdotool key alt+F4
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end when its window was closed" >&2
    return 1
  fi
  wait "$pid" || status=$?
  if [[ $status -ne 0 ]]; then
    echo "the program ended with status $status" >&2
    return 1
  fi
  echo "ok - closing the window ends the program with status 0"
}

stop_private_desktop() {
  local i
  for ((i = ${#DESKTOP_PIDS[@]} - 1; i >= 0; i--)); do
    kill "${DESKTOP_PIDS[i]}" 2>/dev/null || true
    wait "${DESKTOP_PIDS[i]}" 2>/dev/null || true
  done
}

# The document portal, which the session bus starts when a program asks for
# it, mounts its files in the runtime directory and unmounts them only as it
# ends, after the bus it served: a lazy unmount lets the directory go at once.
release_document_portal() {
  local mount=$DESKTOP_WORK/runtime/doc
  mountpoint -q "$mount" 2>/dev/null || return 0
  fusermount3 -u -z "$mount" 2>/dev/null || umount -l "$mount" 2>/dev/null || true
}

make_desktop_work_dir() {
  DESKTOP_WORK=$(mktemp -d)
  trap 'stop_private_desktop; release_document_portal; rm -rf "$DESKTOP_WORK"' EXIT
}
