#!/usr/bin/env bash
# make windows: Qt for Windows x64 (cached, see build-qt.sh), then Tavrelo and
# its tests cross-built against it (the windows preset), then the portable zip
# and the installer in build/windows/package.
# Usage: build.sh JOBS
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs=$1

qt_prefix=$(scripts/windows/build-qt.sh "$jobs")
cmake --preset windows -DTAVRELO_QT_PREFIX="$qt_prefix"
cmake --build --preset windows -j "$jobs"
scripts/windows/package.sh build/windows "$qt_prefix" build/windows/package
