#!/usr/bin/env bash
# The README's commands, word for word, on fresh Debian minbase systems of one
# release: Debian 12, Debian 13 or Debian testing.
#
# debootstrap makes one minbase system in a scratch directory; each path runs
# on a copy of it of its own, so nothing one path installs helps the other:
#   package  "Before you start", then "Install the package"; between its install
#            and its purge the installed program is started on a private X
#            server and must show its window and end when it is closed; then
#            `make package-test` from "More targets", the package's autopkgtest;
#   source   "Before you start", then "Build from source": `make run` until its
#            window shows (then closed as a user closes it), and `make test`;
#   windows  "Before you start", then `make test-windows` from "More targets":
#            the Windows build with that release's Qt, MinGW-w64 and wine, Qt
#            for Windows built first, as nothing is cached there.
# The commands are read from README.md, so the README and this test cannot
# disagree. A path runs as root (every `sudo ` left out, as the README says) or
# as a user whom sudo lets in, and each answers apt's questions with "yes".
# The source comes from a clone of this repository's committed HEAD, reached
# through the address the README clones from.
# Prints each command's time and ends with a table of them.
#
# Usage: test-fresh.sh   (as root, or through sudo)
#   FRESH_DEBIAN      the release: 12 (bookworm), 13 (trixie) or testing (default: 12)
#   FRESH_PACKAGE_AS  who runs the package path: "root", "user", "root user" (each
#                     on a system of its own) or "none" (default: user)
#   FRESH_SOURCE_AS   the same for the source path (default: root)
#   FRESH_WINDOWS_AS  the same for the Windows path (default: none)
#   FRESH_DESKTOP_FONTS  the paths (package, source, windows) whose system has a
#                     desktop's fonts before the README's first command, as a machine
#                     with KDE's or GNOME's packages has them: Noto Sans, Cantarell
#                     and Inter, one of which then stands in for Tahoma (default: none)
#   FRESH_MIRROR      the Debian mirror (default: http://deb.debian.org/debian)
#   FRESH_SCRATCH     where the scratch directory goes (default: /var/tmp)
# Needs debootstrap, git, Xvfb, openbox, xprop and xdotool (setup-debian.sh fresh).
set -euo pipefail
[[ $(id -u) -eq 0 ]] || exec sudo env "FRESH_DEBIAN=${FRESH_DEBIAN:-}" \
  "FRESH_PACKAGE_AS=${FRESH_PACKAGE_AS:-}" "FRESH_SOURCE_AS=${FRESH_SOURCE_AS:-}" \
  "FRESH_WINDOWS_AS=${FRESH_WINDOWS_AS:-}" "FRESH_DESKTOP_FONTS=${FRESH_DESKTOP_FONTS:-}" \
  "FRESH_MIRROR=${FRESH_MIRROR:-}" "FRESH_SCRATCH=${FRESH_SCRATCH:-}" "$0" "$@"

repo=$(cd "$(dirname "$0")/.." && pwd)
readme=$repo/README.md
package_as=${FRESH_PACKAGE_AS:-user}
source_as=${FRESH_SOURCE_AS:-root}
windows_as=${FRESH_WINDOWS_AS:-none}
desktop_fonts=${FRESH_DESKTOP_FONTS:-none}
mirror=${FRESH_MIRROR:-http://deb.debian.org/debian}
user=newcomer
# debootstrap's suite and script for each release. Testing is named as such, so
# that it is whatever Debian calls testing today, and made by the script of
# the release that is always in development.
case ${FRESH_DEBIAN:-12} in
  12 | bookworm) release="Debian 12" suite=bookworm script=bookworm ;;
  13 | trixie) release="Debian 13" suite=trixie script=trixie ;;
  testing | forky) release="Debian testing" suite=testing script=sid ;;
  *) echo "FRESH_DEBIAN: 12, 13 or testing, not $FRESH_DEBIAN" >&2; exit 2 ;;
esac
for who in $package_as $source_as $windows_as; do
  [[ $who =~ ^(root|user|none)$ ]] || { echo "who runs a path: root, user or none, not $who" >&2; exit 2; }
done
window_seconds=3600

source "$repo/scripts/private-desktop.sh"
scratch=$(mktemp -d "${FRESH_SCRATCH:-/var/tmp}/tavrelo-fresh.XXXXXX")
results=$scratch/results
test_started=$SECONDS

fail() { echo "FAIL: $*" >&2; exit 1; }

# Everything this test made: processes whose root is one of its systems,
# mounts under the scratch directory, the private X server, the directory.
# rm stays on the scratch directory's file system, so a mount that would not
# go away is never emptied.
clean_up() {
  local status=$? system pid mount
  for system in "$scratch"/system-*; do
    [[ -d $system ]] || continue
    for signal in TERM KILL; do
      for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [[ $(readlink "/proc/$pid/root" 2>/dev/null) == "$system" ]] && kill -s "$signal" "$pid" 2>/dev/null || true
      done
      [[ $signal == TERM ]] && sleep 1
    done
  done
  findmnt --list --noheadings --output TARGET | grep -F "$scratch/" | sort -r | while read -r mount; do
    umount "$mount" 2>/dev/null || umount --lazy "$mount"
  done
  stop_private_desktop
  rm -rf --one-file-system "$scratch"
  exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

# The indented command lines of the README section whose heading starts with
# "## TITLE", block by block: a blank line between blocks, comments left out.
readme_blocks() {
  awk -v title="## $1" '
    /^## / { inside = (index($0, title) == 1); next }
    !inside { next }
    /^    / { line = substr($0, 5); sub(/[ \t]+#.*$/, "", line); print line; in_block = 1; next }
    /^$/ && in_block { print ""; in_block = 0 }
  ' "$readme"
}
readme_block() { readme_blocks "$1" | awk -v n="$2" 'BEGIN { RS = ""; FS = "\n" } NR == n { print }'; }

# The desktop's fonts in SYSTEM, for PATH where FRESH_DESKTOP_FONTS names it,
# installed as the machine's own before anything of the README runs.
with_desktop_fonts() {
  local path=$1 system=$2 start=$SECONDS
  [[ " $desktop_fonts " == *" $path "* ]] || return 0
  echo "=== [$path] a desktop's fonts, there before the README's commands"
  chroot "$system" env DEBIAN_FRONTEND=noninteractive apt-get -qq update
  chroot "$system" env DEBIAN_FRONTEND=noninteractive apt-get -qq -y --no-install-recommends install \
    fontconfig fonts-noto-core fonts-cantarell fonts-inter >/dev/null
  echo "fc-match Tahoma: $(chroot "$system" fc-match Tahoma)"
  record "$path" - "(a desktop's fonts: fonts-noto-core, fonts-cantarell, fonts-inter)" $((SECONDS - start)) -
}

# A system of its own for one path, from the base, with what a booted system has mounted.
new_system() {
  local system=$scratch/system-$1
  cp -a "$scratch/base" "$system"
  mount -t proc proc "$system/proc" -o nosuid,noexec,nodev
  mount -t sysfs sysfs "$system/sys" -o nosuid,noexec,nodev,ro
  mount -t devtmpfs devtmpfs "$system/dev" -o nosuid,mode=0755
  mount -t devpts devpts "$system/dev/pts" -o nosuid,noexec,gid=5,mode=620,ptmxmode=666
  mount -t tmpfs tmpfs "$system/dev/shm" -o nosuid,nodev,mode=1777
  # The packages apt downloads are kept for the next path: it still installs
  # every one of them itself, but from the disk.
  mount --bind "$scratch/archives" "$system/var/cache/apt/archives"
  # The address the README clones from leads to this repository's HEAD.
  # (git is not installed yet: its system-wide file is written directly.)
  cp -a "$scratch/tavrelo.git" "$system/srv/tavrelo.git"
  # It belongs to root, so git is told that a user may clone from it too.
  printf '[url "/srv/tavrelo.git"]\n\tinsteadOf = %s\n[safe]\n\tdirectory = /srv/tavrelo.git\n' \
    "$clone_address" >"$system/etc/gitconfig"
  echo "$system"
}

# Runs one command line in SYSTEM as WHO (root or the user) from DIRECTORY,
# as from a login shell on the private X server's display, with "yes" to
# every question. Extra arguments go before the command, as environment.
in_system() {
  local system=$1 who=$2 directory=$3 command=$4
  local name=root home=/root path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin as=()
  if [[ $who == user ]]; then
    name=$user home=/home/$user path=/usr/local/bin:/usr/bin:/bin as=(runuser -u "$user" --)
  fi
  # Processes of its own, as a machine of its own has: what runs in it sees
  # none of this machine's programs, nor another fresh system's (the Orca
  # test would skip beside a second Orca). Its root is its own by
  # pivot_root, not by chroot, as a booted machine's is: the kernel lets no
  # chrooted process make a user namespace, in which the package is built.
  unshare --mount --propagation private --pid --fork --kill-child bash -c '
    mount --rbind "$1" "$1" && cd "$1" && pivot_root . mnt && umount --lazy /mnt &&
      umount --lazy /proc && mount -t proc proc /proc -o nosuid,noexec,nodev || exit 1
    shift
    exec "$@"' - "$system" "${as[@]}" env -i HOME="$home" USER="$name" LOGNAME="$name" \
    PATH="$path" SHELL=/bin/bash DISPLAY="$DISPLAY" bash -c "cd $directory && $command" < <(yes)
}

# Runs one README command, timed; `cd` moves the path's working directory.
# For root, every `sudo ` is left out.
run_command() {
  local path=$1 system=$2 who=$3 command=$4 start=$SECONDS status=0 installed
  [[ $who == root ]] && command=${command//sudo /}
  echo "=== [$path as $who] $command"
  installed=$(installed_megabytes "$system")
  if [[ $command == "cd "* ]]; then
    directory=$directory/${command#cd }
  else
    in_system "$system" "$who" "$directory" "$command" || status=$?
  fi
  record "$path" "$who" "$command" $((SECONDS - start)) $(($(installed_megabytes "$system") - installed))
  [[ $status -eq 0 ]] || fail "[$path as $who] $command: exit status $status"
}

# PATH WHO COMMAND SECONDS MEGABYTES: a row of the closing table.
record() { printf '%s\t%s\t%s\t%s\t%s\n' "$@" >>"$results"; echo "=== took $4 s"; }

# What dpkg counts as installed in SYSTEM, in MB.
installed_megabytes() {
  chroot "$1" dpkg-query --show --showformat='${Installed-Size}\n' | awk '{ kb += $1 } END { print int(kb / 1024) }'
}

# Waits, while PID runs and up to window_seconds after STARTED, for a visible window whose name starts with Tavrelo,
# then closes it as a user does (Alt+F4); PID must then end with status 0.
close_when_shown() {
  local what=$1 pid=$2 started=$3 window="" status=0
  until window=$(xdotool search --onlyvisible --name '^Tavrelo' 2>/dev/null | head -n 1) && [[ -n $window ]]; do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || status=$?; fail "$what ended with status $status before its window showed"; }
    (( SECONDS - started < window_seconds )) || fail "$what: no window within $window_seconds s"
    sleep 1
  done
  window_at=$SECONDS
  echo "window shown: $(xdotool getwindowname "$window")"
  xdotool windowactivate --sync "$window"
  xdotool key alt+F4
  wait "$pid" || status=$?
  [[ $status -eq 0 ]] || fail "$what ended with status $status after its window was closed"
}

# Root installs the prerequisites the README names; a user path then gets its
# user, whom sudo lets in (without a password: nobody is there to type it).
before_you_start() {
  local path=$1 system=$2 who=$3 command
  directory=/root
  while read -r command; do
    run_command "$path" "$system" root "$command"
  done < <(readme_block "Before you start" 1)
  if [[ $who == user ]]; then
    chroot "$system" useradd --create-home --shell /bin/bash "$user"
    echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$system/etc/sudoers.d/$user"
    directory=/home/$user
  fi
  while read -r command; do
    run_command "$path" "$system" "$who" "$command"
  done < <(readme_block "Before you start" 2)
}

package_path() {
  local who=$1 system command start entry program
  system=$(new_system "package-$who")
  with_desktop_fonts package "$system"
  before_you_start package "$system" "$who"
  # The block installs the package; the one after it removes it again.
  while read -r command; do
    run_command package "$system" "$who" "$command"
  done < <(readme_block "Install the package" 1)

  echo "=== [package as $who] the installed program, started from the menu's command"
  start=$SECONDS
  # The package's own desktop entry: the build's tools brought others.
  entry=$(chroot "$system" dpkg --listfiles tavrelo | grep '^/usr/share/applications/.*\.desktop$') \
    || fail "the package installs no desktop entry"
  [[ $entry != *$'\n'* ]] || fail "the package installs more than one desktop entry: $entry"
  program=$(sed -n 's/^Exec=//p' "$system$entry" | sed 's/ *%[a-zA-Z]//g')
  in_system "$system" "$who" / "$program" &
  close_when_shown "the installed $program" $! "$start"
  record package "$who" "(the installed $program: window shown, closed)" $((window_at - start)) -

  while read -r command; do
    run_command package "$system" "$who" "$command"
  done < <(readme_block "Install the package" 2)
  chroot "$system" dpkg-query --show tavrelo >/dev/null 2>&1 && fail "dpkg still knows tavrelo after the purge"
  echo "=== [package as $who] removed and purged"

  # Then the package's autopkgtest, from "More targets", on the package built above.
  command=$(readme_blocks "More targets" | grep -x 'make package-test') \
    || fail "README.md's \"More targets\" has no make package-test"
  run_command package "$system" "$who" "$command"
}

source_path() {
  local who=$1 system command start installed
  system=$(new_system "source-$who")
  with_desktop_fonts source "$system"
  fresh_at=$SECONDS
  before_you_start source "$system" "$who"
  while read -r command; do
    if [[ $command == "make run" ]]; then
      echo "=== [source as $who] $command   (until its window shows)"
      start=$SECONDS
      installed=$(installed_megabytes "$system")
      in_system "$system" "$who" "$directory" "$command" &
      close_when_shown "$command" $! "$start"
      record source "$who" "$command (to the window)" $((window_at - start)) $(($(installed_megabytes "$system") - installed))
      record source "$who" "(fresh system to the window, installs counted)" $((window_at - fresh_at)) -
    else
      run_command source "$system" "$who" "$command"
    fi
  done < <(readme_blocks "Build from source" | grep .)
}

windows_path() {
  local who=$1 system command
  system=$(new_system "windows-$who")
  with_desktop_fonts windows "$system"
  before_you_start windows "$system" "$who"
  command=$(readme_blocks "More targets" | grep -x 'make test-windows') \
    || fail "README.md's \"More targets\" has no make test-windows"
  run_command windows "$system" "$who" "$command"
}

clone_address=$(readme_block "Before you start" 2 | sed -n 's/^git clone \([^ ]*\).*/\1/p')
[[ -n $clone_address ]] || fail "README.md's \"Before you start\" clones from no address"
git clone --quiet --bare --no-local "$repo" "$scratch/tavrelo.git"
git -C "$scratch/tavrelo.git" symbolic-ref HEAD "refs/heads/$(git -C "$repo" rev-parse --abbrev-ref HEAD)" 2>/dev/null || true
echo "testing commit $(git -C "$repo" rev-parse --short HEAD) (uncommitted changes are not part of it)"
mkdir "$scratch/archives"

echo "=== debootstrap: a $release minbase system from $mirror"
start=$SECONDS
debootstrap --variant=minbase "$suite" "$scratch/base" "$mirror" "/usr/share/debootstrap/scripts/$script" \
  >"$scratch/debootstrap.log" 2>&1 || { tail -n 30 "$scratch/debootstrap.log" >&2; fail "debootstrap failed"; }
# A mirror's copy of testing may be older than its release file says it stays
# valid; apt would refuse it.
[[ $suite != testing ]] || echo 'Acquire::Check-Valid-Until "false";' >"$scratch/base/etc/apt/apt.conf.d/99mirror-age"
record - - "(debootstrap --variant=minbase $suite)" $((SECONDS - start)) "$(installed_megabytes "$scratch/base")"

mkdir "$scratch/desktop"
start_private_desktop "$scratch/desktop"

for who in $package_as; do [[ $who == none ]] || package_path "$who"; done
for who in $source_as; do [[ $who == none ]] || source_path "$who"; done
for who in $windows_as; do [[ $who == none ]] || windows_path "$who"; done

echo
echo "=== The README's commands on a fresh $release minbase system (seconds)"
printf '%-8s %-5s %7s %9s  %s\n' path as seconds "MB added" command
awk -F '\t' '{ printf "%-8s %-5s %7d %9s  %s\n", $1, $2, $4, $5, $3 }' "$results"
echo "=== test-fresh took $((SECONDS - test_started)) s"
