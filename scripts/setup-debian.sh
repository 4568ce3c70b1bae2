#!/usr/bin/env bash
# Installs the Debian packages that a make target needs, and only those that
# are missing. Usage: setup-debian.sh GROUP...
# (groups: build desktop fuzz tools accessibility package arm64 wayland windows)
set -euo pipefail

declare -A groups=(
  [build]="g++ cmake ninja-build pkg-config make locales python3 qt6-base-dev libgl-dev libmpfr-dev libgtest-dev libbenchmark-dev fonts-dejavu-core desktop-file-utils appstream qt6-wayland"
  [desktop]="xvfb xauth openbox xdotool xclip x11-utils imagemagick qt6ct desktop-file-utils appstream"
  [fuzz]="clang libclang-rt-dev"
  [tools]="valgrind"
  [accessibility]="xvfb openbox xdotool xclip x11-utils dbus-daemon dbus-bin at-spi2-core python3-pyatspi"
  [package]="build-essential debhelper dpkg-dev lintian"
  [arm64]="g++-aarch64-linux-gnu qemu-user cmake ninja-build pkg-config python3 libmpfr-dev:arm64 libgmp-dev:arm64 libgtest-dev:arm64"
  # Tavrelo for Windows x64: the MinGW-w64 cross compiler, Qt's host tools and
  # Debian's qt6-base source for the cross-built Qt, NSIS, and wine to run it.
  [windows]="g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools libgtest-dev python3 nsis icoutils wine wine64 xvfb xauth openbox xdotool xclip x11-utils"
  # The window under a real Wayland compositor (tests/wayland).
  [wayland]="qt6-wayland weston xvfb xdotool python3-pil"
)
# Groups whose packages come from another architecture, which is added to dpkg
# only when one of them is installed: no other group changes the system's architectures.
declare -A foreign_architectures=(
  [arm64]="arm64"
)

wanted=()
architectures=()
for group in "$@"; do
  [[ -n "${groups[$group]:-}" ]] || { echo "unknown package group: $group" >&2; exit 2; }
  read -r -a packages <<<"${groups[$group]}"
  wanted+=("${packages[@]}")
  [[ -z "${foreign_architectures[$group]:-}" ]] || architectures+=("${foreign_architectures[$group]}")
done

missing=()
for package in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "installing: ${missing[*]}"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
for architecture in "${architectures[@]}"; do
  dpkg --print-foreign-architectures | grep -qx "$architecture" || {
    echo "adding the $architecture architecture to dpkg"
    "${as_root[@]}" dpkg --add-architecture "$architecture"
  }
done
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
