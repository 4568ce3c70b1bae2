#!/usr/bin/env bash
# Runs a command of the Windows build on Debian 13, whatever release this
# machine has: the Windows build carries Qt 6.8 LTS, built from Debian 13's
# qt6-base source with Debian 13's MinGW-w64 and Qt host tools, and is tested
# under Debian 13's wine 10 (wine 8 shows UI Automation nothing below a
# window, so the screen reader test needs 10).
#
# On Debian 13 the command runs here, once setup-debian.sh has installed the
# windows group. On any other release it runs in a Debian 13 minbase system
# that this script makes once with debootstrap and keeps in the cache beside
# Qt's prefix (TAVRELO_CACHE_DIR, ~/.cache/tavrelo; about 1.5 GB), with the
# same group installed there and Debian 13's updates applied once a week.
# There the command runs as the user who called this script, in this source
# tree and with the cache, each bound at its own path, and with processes of
# its own: what it leaves running ends with it.
#
# Usage: in-debian-13.sh COMMAND [ARGUMENT...]
#   needs root or sudo on other releases (debootstrap, chroot); the command
#   gets the TAVRELO_* variables of the caller's environment, and CI.
#   TAVRELO_DEBIAN_MIRROR: where the system comes from (http://deb.debian.org/debian)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
setup=$source_dir/scripts/setup-debian.sh

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [[ $release == trixie ]]; then
  "$setup" windows
  exec "$@"
fi

if [[ $(id -u) -ne 0 ]]; then
  exec sudo --preserve-env=HOME,XDG_CACHE_HOME,TAVRELO_CACHE_DIR \
    env TAVRELO_CALLER="$(id -u):$(id -g)" "$0" "$@"
fi
"$setup" debian-system
caller=${TAVRELO_CALLER:-0:0}
cache_root=${TAVRELO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrelo}
system=$cache_root/debian-13
mirror=${TAVRELO_DEBIAN_MIRROR:-http://deb.debian.org/debian}
mkdir -p "$cache_root"
[[ $caller == 0:0 ]] || chown "$caller" "$cache_root"

# Runs a command in the system as root, in a mount and process namespace of
# its own: the mounts and every process started there end with it.
in_system_as_root() {
  unshare --mount --propagation private --pid --fork --kill-child --mount-proc="$system/proc" \
    bash -c '
      system=$1; shift
      mount --rbind /dev "$system/dev"
      mount --rbind /sys "$system/sys"
      exec chroot "$system" "$@"' - "$system" "$@"
}

# One caller at a time makes or updates the system; the others wait for it.
exec {lock}>"$system.lock"
flock "$lock"
if [[ ! -f $system/.complete ]]; then
  echo "making a Debian 13 system for the Windows build in $system (once)" >&2
  rm -rf --one-file-system "$system"
  debootstrap --variant=minbase trixie "$system" "$mirror" >"$system.log" 2>&1 ||
    { tail -n 30 "$system.log" >&2; echo "debootstrap failed" >&2; exit 1; }
  security=${mirror%/debian}/debian-security
  [[ $security != "$mirror" ]] || security=http://deb.debian.org/debian-security
  cat >"$system/etc/apt/sources.list" <<SOURCES
deb $mirror trixie main
deb $mirror trixie-updates main
deb $security trixie-security main
SOURCES
  touch "$system/.updated" "$system/.complete"
fi
cp /etc/resolv.conf "$system/etc/resolv.conf"
mkdir -p "$system$source_dir" "$system$cache_root"
if [[ -n $(find "$system/.updated" -mtime +6) ]]; then
  in_system_as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -qq -o Dpkg::Use-Pty=0 update
  in_system_as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -y -qq -o Dpkg::Use-Pty=0 full-upgrade >/dev/null
  touch "$system/.updated"
fi
unshare --mount --propagation private bash -c '
  mount --bind "$2" "$1$2"
  exec chroot "$1" "$2/scripts/setup-debian.sh" windows' - "$system" "$source_dir"
flock --unlock "$lock"
exec {lock}>&-

# The caller's own home in the system, for what programs keep there.
home=/home/caller-${caller%%:*}
[[ $caller != 0:0 ]] || home=/root
install -d -o "${caller%%:*}" -g "${caller#*:}" "$system$home"
environment=(HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 TAVRELO_CACHE_DIR="$cache_root")
while IFS= read -r variable; do
  environment+=("$variable")
done < <(env | grep -E '^(TAVRELO_[A-Z0-9_]*|CI)=' | grep -v '^TAVRELO_CALLER=' | grep -v '^TAVRELO_CACHE_DIR=')
workdir=$PWD
unshare --mount --propagation private --pid --fork --kill-child --mount-proc="$system/proc" \
  bash -c '
    system=$1 source_dir=$2 cache_root=$3 caller=$4 workdir=$5; shift 5
    mount --rbind /dev "$system/dev"
    mount --rbind /sys "$system/sys"
    mount --bind "$source_dir" "$system$source_dir"
    mount --bind "$cache_root" "$system$cache_root"
    exec chroot "$system" setpriv --reuid="${caller%%:*}" --regid="${caller#*:}" --clear-groups \
      env -i "$@"' - "$system" "$source_dir" "$cache_root" "$caller" "$workdir" \
  "${environment[@]}" bash -c 'cd "$0" && exec "$@"' "$workdir" "$@"
