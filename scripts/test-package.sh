#!/usr/bin/env bash
# Runs the package's autopkgtest (debian/tests) as Debian's CI runs it for
# every upload and every new version of a dependency: autopkgtest installs the
# built package and what its tests depend on into a testbed, and runs each
# test there against the installed program. The testbed is a throwaway system
# of this release, unpacked from the clean chroot the package was built in
# (package-chroot.sh), run by autopkgtest's chroot runner; the tests run in it
# as a user of their own, not as root.
# Usage: test-package.sh PACKAGE_DIR   (as made by build-package.sh; root or sudo)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
package_dir=$(realpath "$1")
source "$repo/scripts/package-chroot.sh"
chroot_tarball=$(package_chroot_tarball)

dscs=("$package_dir"/tavrelo_*.dsc)
debs=("$package_dir"/tavrelo_*_"$(dpkg --print-architecture)".deb)
[[ -f ${dscs[0]} && -f ${debs[0]} ]] || { echo "no package in $package_dir: run make package first" >&2; exit 1; }

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
testbed=$(mktemp -d "${TMPDIR:-/var/tmp}/tavrelo-testbed.XXXXXX")
# What a booted system has mounted, and the name server for apt.
mounts=(proc sys dev/pts dev/shm)
clean_up() {
  local i mount
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    mount=$testbed/${mounts[i]}
    ! mountpoint -q "$mount" || "${as_root[@]}" umount "$mount"
  done
  "${as_root[@]}" rm -rf --one-file-system "$testbed"
}
trap clean_up EXIT

"${as_root[@]}" tar --extract --file "$chroot_tarball" --directory "$testbed"
"${as_root[@]}" mount -t proc proc "$testbed/proc" -o nosuid,noexec,nodev
"${as_root[@]}" mount -t sysfs sysfs "$testbed/sys" -o nosuid,noexec,nodev,ro
"${as_root[@]}" mount -t devpts devpts "$testbed/dev/pts" -o newinstance,nosuid,noexec,gid=5,mode=620,ptmxmode=666
"${as_root[@]}" mount -t tmpfs tmpfs "$testbed/dev/shm" -o nosuid,nodev,mode=1777
"${as_root[@]}" cp /etc/resolv.conf "$testbed/etc/resolv.conf"
# The user the tests run as, made by this system's useradd: from Debian 13 on,
# the chroot (the build daemons' set) has no useradd of its own.
"${as_root[@]}" /usr/sbin/useradd --root "$testbed" --create-home tester

# Through a pipe: --apt-upgrade's apt update writes through /proc/self/fd/2,
# which would empty a log file that the output goes to.
"${as_root[@]}" autopkgtest --apt-upgrade --user=tester "${dscs[0]}" "${debs[0]}" -- chroot "$testbed" 2>&1 | cat
