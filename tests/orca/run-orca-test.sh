#!/usr/bin/env bash
# The window as a blind user hears it: Orca, the screen reader that Debian's
# desktops ship, started by its own command on a private X server (Xvfb and
# openbox), a private session and accessibility bus, and a home of its own.
# Its speech goes to a private speech-dispatcher whose one output module is
# the generic module, set to append each utterance to a file instead of
# sounding it; keys typed by xdotool reach Orca and the program as a user's
# would, and orca_walkthrough.py reads what Orca said from that file.
# Usage: run-orca-test.sh PROGRAM
# Exits 77 (skipped) where Orca is not installed, and while another Orca of
# this user runs: Orca does not start beside one, and the test never ends a
# user's screen reader. Needs scripts/setup-debian.sh accessibility.
set -euo pipefail

program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)

[[ -x /usr/bin/orca ]] || { echo "skipped: Orca is not installed (scripts/setup-debian.sh accessibility)"; exit 77; }
for tool in Xvfb openbox xdotool xprop dbus-daemon dbus-send gsettings speech-dispatcher \
            /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup-debian.sh accessibility" >&2; exit 1; }
done
if others=$(pgrep -u "$(id -u)" -x orca); then
  echo "skipped: another Orca of this user runs (pid ${others//$'\n'/, }); Orca does not start beside it"
  exit 77
fi

source "$here/../../scripts/private-desktop.sh"
make_desktop_work_dir
work=$DESKTOP_WORK

# A home of its own, so that Orca's settings, speech-dispatcher's and the
# program's are this run's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
       XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

start_private_desktop "$work"
start_accessibility_buses "$work"
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
record_opened_addresses "$work"

# speech-dispatcher reads the user's configuration in place of the system's:
# one output module, the generic one, whose command appends each utterance as
# a line of the record. The unit separator, which no speech holds, is its only
# place to split an utterance, so that a line is what Orca sent. Audio goes to
# ALSA's null device: no sound card is needed, and none is used.
export ORCA_SPEECH="$work/spoken"
: >"$ORCA_SPEECH"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "record" "sd_generic" "record.conf"
DefaultModule record
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "$work/speech-dispatcher-logs"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/record.conf" <<CONF
GenericExecuteSynth "{ printf %s \'\$DATA\'; echo; } >>$ORCA_SPEECH"
GenericDelimiters "$(printf '\037')"
GenericMaxChunkLength 100000
AddVoice "en" "MALE1" "record"
CONF
# Orca sends the language of its voice, or the locale's; text is recoded to
# Latin-1 for a language the module is not told is UTF-8.
for language in c en en-US en-GB ru; do
  echo "GenericLanguage \"$language\" \"$language\" \"utf-8\"" >>"$XDG_CONFIG_HOME/speech-dispatcher/modules/record.conf"
done
mkdir "$work/speech-dispatcher-logs"
speech-dispatcher --run-single --timeout 0 >"$work/speech-dispatcher.log" 2>&1 &
DESKTOP_PIDS+=($!)
# Orca would start one of its own if this one were not listening yet.
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]] && break
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]] \
  || { cat "$work/speech-dispatcher.log" >&2; echo "speech-dispatcher did not start" >&2; exit 1; }

# Orca's settings: no braille display is attached, and keys are not echoed,
# so that what the test hears is what Orca says of the program. Orca up to 49
# reads them from its settings file, Orca 50 and later from GSettings, its
# default profile's under /org/gnome/orca/default/.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'JSON'
{
  "general": {"enableBraille": false, "enableKeyEcho": false},
  "profiles": {"default": {"profile": ["Default", "default"], "enableBraille": false, "enableKeyEcho": false}},
  "pronunciations": {},
  "keybindings": {}
}
JSON
if gsettings list-relocatable-schemas | grep -x org.gnome.Orca.TypingEcho >/dev/null; then
  gsettings set org.gnome.Orca.Braille:/org/gnome/orca/default/braille/ enabled false
  gsettings set org.gnome.Orca.TypingEcho:/org/gnome/orca/default/typing-echo/ key-echo false
fi

orca_log="$work/orca.log"
orca --debug-file "$orca_log" >"$work/orca.out" 2>&1 &
orca_pid=$!
export ORCA_PID=$orca_pid
# Orca answers SIGTERM by shutting down through the buses it talks to, which
# can wait for ever once the program is gone; it is this run's own, so it is
# ended outright, before the desktop.
trap 'kill -KILL "$orca_pid" 2>/dev/null || true; stop_private_desktop; rm -rf "$DESKTOP_WORK"' EXIT

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
  "$program" >"$work/program.log" 2>&1 &
program_pid=$!
DESKTOP_PIDS+=($program_pid)
export TAVRELO_PID=$program_pid

keep_logs() {
  [[ -z ${ORCA_KEEP_LOG:-} ]] || cp "$orca_log" "$ORCA_KEEP_LOG"
}

program_failed() {
  echo "$1" >&2
  echo "--- program output" >&2
  cat "$work/program.log" >&2
  echo "--- Orca's output" >&2
  tail -n 40 "$work/orca.out" >&2
  echo "--- speech-dispatcher's output" >&2
  tail -n 20 "$work/speech-dispatcher-logs/speech-dispatcher.log" >&2
  keep_logs
  exit 1
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tavrelo' | head -n 1) \
  || program_failed "the window did not appear"
export TAVRELO_WINDOW=$window

/usr/bin/python3 "$here/orca_walkthrough.py" || program_failed "the walkthrough failed"
keep_logs

# Orca holds every key the program gets until it says whether it took it; the
# last keys of a closing program would wait for ever, and the sanitizers would
# report Qt's copies of them as leaks. Orca has said all it will.
kill -KILL "$orca_pid"
wait "$orca_pid" 2>/dev/null || true
close_program_window "$program_pid" || program_failed "closing the window failed"
