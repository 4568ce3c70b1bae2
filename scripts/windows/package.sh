#!/usr/bin/env bash
# Lays out the portable Tavrelo for Windows x64 and packs it twice:
#   OUT/Tavrelo-<version>-win64.zip     unzip anywhere and run Tavrelo.exe
#   OUT/Tavrelo-<version>-setup.exe     the per-user installer (NSIS)
# The folder holds Tavrelo.exe, the Qt DLLs and plugins it loads, and the
# MinGW-w64 runtime, all stripped: nothing else needs to be installed. Qt stays
# in its own DLLs, which a user may replace with a build of their own (LGPL);
# the folder carries the licences and where Qt's source comes from.
# Usage: package.sh BUILD_DIR QT_PREFIX OUT_DIR
set -euo pipefail
build=$(realpath "$1")
qt=$(realpath "$2")
out=$(realpath -m "$3")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=Tavrelo-$version-win64
app=$out/$name
runtime_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")

rm -rf "$app" "$out/$name.zip" "$out/Tavrelo-$version-setup.exe"
mkdir -p "$app/platforms" "$app/styles"
cp "$build/Tavrelo.exe" "$app/"
cp "$qt"/bin/Qt6{Core,Gui,Widgets}.dll "$app/"
cp "$qt/plugins/platforms/qwindows.dll" "$app/platforms/"
# Every style plugin the Qt build made: Qt 6.4's windowsvista, or Qt 6.8's
# one plugin of another name with windowsvista and windows11.
cp "$qt"/plugins/styles/*.dll "$app/styles/"
cp "$runtime_dir"/{libstdc++-6,libgcc_s_seh-1}.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$app/"
find "$app" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

qt_source=$(dpkg-query -W -f='${source:Package} ${source:Version}' qt6-base-dev)
qt_release=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//')    # e.g. 6.8.2
qt_series=$(cut -d. -f1-2 <<<"$qt_release")
cp "$source_dir/LICENSE" "$app/LICENSE.txt"
cp /usr/share/common-licenses/LGPL-3 "$app/LICENSE-Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$app/LICENSE-Qt-GPL-3.txt"
# Windows' Notepad reads CRLF line ends.
crlf() { sed 's/$/\r/'; }
crlf >"$app/README.txt" <<TEXT
Tavrelo $version for Windows x64

Run Tavrelo.exe. Nothing needs to be installed.

The licences of Tavrelo and of what it ships with are in NOTICES.txt.
TEXT
# The installer shows the same notices as its licence page.
crlf >"$app/NOTICES.txt" <<TEXT
Tavrelo is under the MIT licence (LICENSE.txt).

Tavrelo uses Qt $qt_release (Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the plugins in
platforms\\ and styles\\) under the GNU LGPL version 3 (LICENSE-Qt-LGPL-3.txt,
which builds on LICENSE-Qt-GPL-3.txt). Qt was built unmodified from Debian's
source package "$qt_source" with MinGW-w64; that source is
available from Debian's archive (apt-get source qt6-base=${qt_source#* }), and
scripts/windows/build-qt.sh in Tavrelo's source repeats the build. To use
another build of Qt $qt_series, replace these DLLs with it.

The MinGW-w64 runtime DLLs (libstdc++-6.dll, libgcc_s_seh-1.dll) are under the
GPL with the GCC Runtime Library Exception; libwinpthread-1.dll under the MIT
and BSD licences.
TEXT

(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")

# The installer's file list: the files to install, and each installed file
# and folder (the deepest first) for the checks and the removal.
windows_relative() {  # ./platforms/qwindows.dll -> platforms\qwindows.dll; . -> nothing
  local path=${1#.}
  path=${path#/}
  echo "${path//\//\\}"
}
files=$out/installer-files.nsh
{
  echo '!macro INSTALL_FILES'
  (cd "$app" && find . -type d | sort) | while read -r dir; do
    folder=$(windows_relative "$dir")
    echo "  SetOutPath \"\$INSTDIR${folder:+\\$folder}\""
    find "$app${dir#.}" -maxdepth 1 -type f | sort | sed 's/.*/  File "&"/'
  done
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro FOR_EACH_INSTALLED_FILE OPERATION'
  (cd "$app" && find . -type f | sort) | while read -r file; do
    echo "  !insertmacro \${OPERATION} \"$(windows_relative "$file")\""
  done
  echo '!macroend'
  echo '!macro FOR_EACH_INSTALLED_FOLDER OPERATION'
  (cd "$app" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    echo "  !insertmacro \${OPERATION} \"$(windows_relative "$dir")\""
  done
  echo '!macroend'
} >"$files"
size_kb=$(du -sk "$app" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DIDENTITY="$build/installer-identity.nsh" -DFILES="$files" \
  -DNOTICES="$app/NOTICES.txt" -DSIZE_KB="$size_kb" -DICON="$source_dir/packaging/windows/tavrelo.ico" \
  -DOUTFILE="$out/Tavrelo-$version-setup.exe" "$source_dir/packaging/windows/installer.nsi"

ls -l "$out/$name.zip" "$out/Tavrelo-$version-setup.exe"
