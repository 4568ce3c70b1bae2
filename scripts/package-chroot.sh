# The clean chroot of this system's release that the Debian package is built
# and tested in: a tarball made by mmdebstrap without root, kept in
# ~/.cache/tavrelo/sbuild (one per release and architecture; delete it to
# start afresh: every use brings it up to date with apt first). Source this
# file, then:
#   package_chroot_tarball   prints its path, making it first if it is missing
#   give_subordinate_ids     gives this user (root too) subordinate user and
#                            group ids if it has none: mmdebstrap and sbuild
#                            map the chroot's users to them in a user
#                            namespace. useradd gives every new user some, but
#                            not root, nor users made before /etc/subuid was.
# Sets PACKAGE_SUITE, this release's code name.

# shellcheck source=/dev/null
PACKAGE_SUITE=$(. /etc/os-release && echo "$VERSION_CODENAME")

package_chroot_tarball() {
  local cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavrelo/sbuild tarball
  tarball=$cache/$PACKAGE_SUITE-$(dpkg --print-architecture).tar
  if [[ ! -f $tarball ]]; then
    echo "== a clean $PACKAGE_SUITE chroot: $tarball" >&2
    mkdir -p "$cache"
    # The build daemons' set (build-essential), and the ip command with which
    # Debian 12's sbuild brings up the loopback device of the build's own
    # network inside the chroot (Debian 13's runs the system's own).
    # A system whose apt accepts a Release file past its date (a mirror's
    # copy of testing can be older than its Release file says it stays
    # valid) lets the chroot's apt accept it too.
    local apt_options=()
    [[ $(apt-config dump --no-empty --format '%v' Acquire::Check-Valid-Until) != false ]] ||
      apt_options+=(--aptopt='Acquire::Check-Valid-Until "false"')
    mmdebstrap --variant=buildd --mode=unshare --format=tar --include=iproute2 "${apt_options[@]}" \
      "$PACKAGE_SUITE" "$tarball.new" >&2 || return
    mv "$tarball.new" "$tarball" || return
  fi
  echo "$tarball"
}

give_subordinate_ids() {
  local user first as_root=()
  user=$(id -un)
  grep -qs "^$user:" /etc/subuid && grep -qs "^$user:" /etc/subgid && return
  [[ $(id -u) -eq 0 ]] || as_root=(sudo)
  # The 65,536 ids after the last range that either file gives anyone, as useradd would.
  first=$(cat /etc/subuid /etc/subgid 2>/dev/null | awk -F: 'BEGIN { next_free = 100000 }
    $2 + $3 > next_free { next_free = $2 + $3 } END { print next_free }')
  echo "giving $user the subordinate ids $first-$((first + 65535)) for the package's user namespaces" >&2
  "${as_root[@]}" usermod --add-subuids "$first-$((first + 65535))" --add-subgids "$first-$((first + 65535))" "$user"
}
