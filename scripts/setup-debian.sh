#!/usr/bin/env bash
# Installs the Debian packages that a make target needs, and only those that
# are missing. Usage: setup-debian.sh GROUP...
# (groups: run build desktop fuzz tools accessibility dist package package-test arm64 fonts styles gnome wayland windows debian-system fresh desktops)
set -euo pipefail

declare -A groups=(
  # Only what building and opening the window takes; the default preset's
  # configure step looks for GoogleTest and Google Benchmark too.
  [run]="g++ cmake ninja-build pkg-config make qt6-base-dev libgl-dev libmpfr-dev libgtest-dev libbenchmark-dev fonts-dejavu-core qt6-wayland"
  [build]="g++ cmake ninja-build pkg-config make locales python3 qt6-base-dev libgl-dev libmpfr-dev libgtest-dev libbenchmark-dev fontconfig fonts-dejavu-core desktop-file-utils appstream qt6-wayland"
  [desktop]="xvfb xauth openbox xdotool xclip x11-utils imagemagick qt6ct desktop-file-utils appstream"
  [fuzz]="clang libclang-rt-dev"
  [tools]="valgrind"
  [accessibility]="xvfb openbox xdotool xclip x11-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca speech-dispatcher libglib2.0-bin dconf-gsettings-backend"
  # The release tarball; its source package (dpkg-dev) and the binary packages
  # built from it in a clean chroot (sbuild, mmdebstrap, uidmap, and ip, with
  # which Debian 13's sbuild brings up the build's loopback device), and
  # lintian: what the build itself needs goes into that chroot.
  [dist]="git xz-utils"
  [package]="git xz-utils dpkg-dev sbuild mmdebstrap uidmap iproute2 lintian"
  [package-test]="autopkgtest mmdebstrap uidmap"
  [arm64]="g++-aarch64-linux-gnu qemu-user cmake ninja-build pkg-config python3 libmpfr-dev:arm64 libgmp-dev:arm64 libgtest-dev:arm64"
  # Tavrelo for Windows x64: the MinGW-w64 cross compiler, Qt's host tools and
  # Debian's qt6-base source for the cross-built Qt, NSIS, pefile to read back
  # what the files tell Explorer, and wine to run it with the fonts of a
  # Windows desktop (Tahoma among them), on a private X server whose screen
  # the end-to-end run photographs (imagemagick) and reads (python3-pil).
  [windows]="g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools libgtest-dev python3 python3-pefile nsis wine wine64 fonts-wine xvfb xauth openbox xdotool xclip x11-utils imagemagick python3-pil"
  # GNOME's colour scheme under Qt's gtk3 theme and under qt6ct's dark one
  # (tests/desktop_scheme): GNOME's settings in dconf, the desktop portal with
  # its GTK backend, whose call for a session bus dbus-x11 answers without
  # bringing systemd's user session.
  [gnome]="xvfb openbox xdotool x11-utils dbus-daemon dbus-bin dbus-x11 libglib2.0-bin dconf-gsettings-backend gsettings-desktop-schemas xdg-desktop-portal xdg-desktop-portal-gtk qt6-gtk-platformtheme qt6ct python3-pil"
  # The faces the window tests are run in: what stands in for Tahoma on
  # people's desktops (tests/CMakeLists.txt), and fontconfig's tools.
  [fonts]="fontconfig fonts-dejavu-core fonts-noto-core fonts-liberation2 fonts-cantarell fonts-inter fonts-urw-base35 fonts-open-sans fonts-roboto-unhinted"
  # The desktops' own styles the window tests also draw the window in:
  # Breeze, KDE Plasma's.
  [styles]="kde-style-breeze"
  # Elsewhere than on Debian 13, the Windows build runs in a Debian 13 system
  # that scripts/windows/in-debian-13.sh makes.
  [debian-system]="debootstrap"
  # The window under a real Wayland compositor (tests/wayland).
  [wayland]="qt6-wayland weston xvfb xdotool python3-pil"
  # Debian 13's real desktops for the manual check scripts/desktop-grabs.sh:
  # KWin with KDE's platform theme and Breeze, kscreen-doctor for its scale;
  # GNOME Shell with gdctl (Mutter's) and gnome-screenshot; the accessibility
  # bus and pyatspi that put values into the fields; Xvfb and Pillow for the grabs.
  [desktops]="kwin-wayland plasma-integration kde-style-breeze breeze libkscreen-bin gnome-shell gnome-screenshot mutter-common-bin xvfb xauth dbus-daemon dbus-bin dbus-x11 libglib2.0-bin dconf-gsettings-backend gsettings-desktop-schemas at-spi2-core python3-pyatspi python3-pil qt6-wayland fonts-noto-core fonts-dejavu-core"
  # Fresh systems by debootstrap, and a private X server to see their windows on.
  [fresh]="debootstrap git xvfb openbox x11-utils xdotool"
)
# Groups whose packages come from another architecture, which is added to dpkg
# only when one of them is installed: no other group changes the system's architectures.
declare -A foreign_architectures=(
  [arm64]="arm64"
)
# Groups that Debian has for Qt 6 only from the release with this Qt on, told
# by the Qt that the build group installs; left out before it (Debian 12's
# Breeze is Qt 5's, where the tests say they skip it).
declare -A from_qt=(
  [styles]="6.8"
)
qt=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)

wanted=()
architectures=()
for group in "$@"; do
  [[ -n "${groups[$group]:-}" ]] || { echo "unknown package group: $group" >&2; exit 2; }
  [[ -z "${from_qt[$group]:-}" ]] || { [[ -n $qt ]] && dpkg --compare-versions "$qt" ge "${from_qt[$group]}"; } || continue
  read -r -a packages <<<"${groups[$group]}"
  wanted+=("${packages[@]}")
  [[ -z "${foreign_architectures[$group]:-}" ]] || architectures+=("${foreign_architectures[$group]}")
done

# PACKAGE[:ARCHITECTURE] is installed for that architecture, this machine's
# when none is named: libmpfr-dev:arm64 does not build for this machine.
native=$(dpkg --print-architecture)
installed() {
  local name=${1%%:*} architecture=$native
  [[ $1 != *:* ]] || architecture=${1#*:}
  dpkg-query -W -f='${Status} ${Architecture}\n' "$name" 2>/dev/null |
    grep -Eqx "install ok installed ($architecture|all)"
}
missing=()
for package in "${wanted[@]}"; do
  installed "$package" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
# Through env, so that sudo's reset of the environment does not lose it. On a
# desktop, the software centre or the daily upgrade may hold dpkg's lock for a
# while: apt waits for it instead of failing at once.
apt_get() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -y -qq --no-install-recommends -o DPkg::Lock::Timeout=900 "$@"
}
for architecture in "${architectures[@]}"; do
  dpkg --print-foreign-architectures | grep -qx "$architecture" || {
    echo "adding the $architecture architecture to dpkg"
    "${as_root[@]}" dpkg --add-architecture "$architecture"
  }
done
apt_get update
echo "installing: ${missing[*]}"
apt_get install "${missing[@]}"
