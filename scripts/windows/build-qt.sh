#!/usr/bin/env bash
# Builds Qt 6 for Windows x64 with MinGW-w64 from Debian's own qt6-base source
# package, the same version as the build machine's Qt, and prints the prefix it
# is installed in. The build is cached outside the clone, keyed by the Qt
# version, the compiler and this script's configure options, so a later build
# (or CI's fresh clone) reuses it; a machine without the cache builds it once
# (about 40 minutes on 2 cores).
# Usage: build-qt.sh [JOBS]    (cache root: TAVRELO_CACHE_DIR, ~/.cache/tavrelo)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=${1:-$(nproc)}
cache_root=${TAVRELO_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/tavrelo}
toolchain=$here/../../cmake/mingw-w64-x86_64-compilers.cmake

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)      # e.g. 6.4.2+dfsg-10
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)

# Shared libraries: Qt stays replaceable DLLs beside the program (LGPL).
# Only what the window and its tests use: Core, Gui, Widgets, Test, the
# windows platform plugin and the windowsvista style. direct2d stays on (the
# platform plugin's font database needs it); dynamicgl goes with opengl; the
# source repack has no wintab, so no tablet events.
configure_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_testlib=ON
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_libb2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_textmarkdownreader=OFF -DFEATURE_freetype=OFF -DFEATURE_jpeg=OFF
  -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_pkg_config=OFF
)
key=$(printf '%s\n' "$qt_version" "$compiler" "${configure_options[@]}" | cat - "$toolchain" |
      sha256sum | cut -c1-12)
prefix=$cache_root/qt-${qt_version%%+*}-mingw64-$key
mkdir -p "$cache_root"
# One build per key at a time: a second caller (CI starts the build early, in
# the background) waits here for the first and then takes its result.
exec {lock}>"$prefix.lock"
flock "$lock"
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi

work=$cache_root/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/source"
{
  echo "building Qt ${qt_version} for Windows x64 into $prefix (cached afterwards)"
  cd "$work/source"
  # apt-get source needs a deb-src entry for the system's deb entries; a
  # private sources list keeps the system's apt configuration as it is. A
  # system lists its sources in one-line files (as debootstrap writes them), in
  # deb822 files, or in both.
  lists=$work/apt-lists sources=$work/deb-src-parts
  mkdir -p "$lists/partial" "$work/apt-cache/archives/partial" "$sources"
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ ! -f $list ]] || sed -n 's/^deb /deb-src /p' "$list"
  done >"$sources/deb-src.list"
  for list in /etc/apt/sources.list.d/*.sources; do
    [[ ! -f $list ]] || sed 's/^Types: deb$/Types: deb-src/' "$list" >"$sources/${list##*/}"
  done
  apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$sources"
               -o "Dir::State::Lists=$lists" -o "Dir::Cache=$work/apt-cache"
               -o "Debug::NoLocking=1")
  apt-get "${apt_options[@]}" update -qq
  apt-get "${apt_options[@]}" source --download-only -qq "qt6-base=$qt_version"
  dpkg-source -x ./*.dsc qtbase >/dev/null
  cd "$work"
  cmake -G Ninja -S source/qtbase -B build -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DTAVRELO_QT_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" "${configure_options[@]}" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Its cost, for the plans that weigh a rebuild: time and CPU-seconds.
  TIMEFORMAT="Qt for Windows built in %0R s, %0U s user and %0S s system CPU"
  time cmake --build build -j "$jobs"
  cmake --install build
  touch "$prefix/.complete"
  cd / && rm -rf "$work"
} >&2
echo "$prefix"
