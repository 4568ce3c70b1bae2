#!/usr/bin/env bash
# Builds the Debian source package from the release tarball, then the binary
# packages from that source package as Debian's build daemons do: sbuild in
# its unshare mode, in a clean chroot of this system's release unpacked from
# a tarball, as this user, with no network while the package builds. Fails on
# any lintian error or warning in the source or the binaries.
#
# sbuild's unshare mode needs no chroot set up in /etc and no root: user
# namespaces and this user's subordinate ids (/etc/subuid) are enough, and the
# chroot is a tarball that mmdebstrap makes without root too
# (package-chroot.sh). Started by root, it builds as sbuild's own user
# (sbuild.conf). Of the ways of Debian 12's sbuild (0.85) it is the one that
# needs neither root nor a schroot set up for each release, and Debian's
# build daemons have switched to it.
#
# The source package is the same on every release: tavrelo_VERSION.dsc
# (VERSION as debian/changelog has it, 1.0-1), as for Debian unstable. Built
# on a stable release, the binaries are versioned as Debian's backports are:
# 1.0-1~bpo12+1 on Debian 12, 1.0-1~bpo13+1 on Debian 13, each lower than
# the next release's, so that an upgrade of the system upgrades Tavrelo too.
# sbuild adds that version's changelog entry as a binary-only one, and the
# .changes lists every entry since none, as a first backport's does.
#
# Usage: build-package.sh OUT_DIR [JOBS]
# Leaves in OUT_DIR the orig tarball, the .dsc and its Debian tarball,
# tavrelo_<version>_<arch>.deb with its debug symbols, the .changes,
# .buildinfo and sbuild's log.
set -euo pipefail
cd "$(dirname "$0")/.."
out_dir=$(realpath -m "$1")
jobs=${2:-$(nproc)}

arch=$(dpkg --print-architecture)
# shellcheck source=/dev/null
source /etc/os-release
source scripts/package-chroot.sh

give_subordinate_ids
chroot_tarball=$(package_chroot_tarball)

echo "== the source package"
rm -rf "$out_dir"
mkdir -p "$out_dir"
upstream_tarball=$(scripts/dist.sh "$out_dir")
source_version=$(dpkg-parsechangelog --show-field Version)
upstream_version=${source_version%-*}
orig_tarball=$out_dir/tavrelo_$upstream_version.orig.tar.xz
mv "$upstream_tarball" "$orig_tarball"
tar --extract --file "$orig_tarball" --directory "$out_dir"
cp -a debian "$out_dir/tavrelo-$upstream_version/"
(cd "$out_dir" && dpkg-source --build "tavrelo-$upstream_version")
rm -rf "${out_dir:?}/tavrelo-$upstream_version"
dsc=$out_dir/tavrelo_$source_version.dsc

# A stable release has a VERSION_ID; testing and unstable have none.
binary_version=$source_version
distribution=$(dpkg-parsechangelog --show-field Distribution)
binary_changelog=()
if [[ -n ${VERSION_ID:-} ]]; then
  binary_version=$source_version~bpo$VERSION_ID+1
  distribution=$PACKAGE_SUITE-backports
  # Dated as the source's newest entry, so that a rebuild is the same package.
  binary_changelog=(--binNMU-changelog="tavrelo ($binary_version) $distribution; urgency=medium, binary-only=yes

  * Rebuild for Debian $VERSION_ID \"$PACKAGE_SUITE\".

 -- $(dpkg-parsechangelog --show-field Maintainer)  $(dpkg-parsechangelog --show-field Date)")
fi

echo "== the binary packages, built by sbuild in a clean $PACKAGE_SUITE chroot"
# sbuild writes the build's output to its log; where it fails, the log's end says why.
export SBUILD_CONFIG=$PWD/scripts/sbuild.conf
(cd "$out_dir" && sbuild --chroot="$chroot_tarball" --dist="$distribution" \
  --arch="$arch" --jobs="$jobs" --debbuildopt=-v0 --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
  "${binary_changelog[@]}" "$dsc") || { tail -n 150 "$out_dir"/*_"$arch".build >&2; exit 1; }

echo "== lintian"
# Debian 12's lintian knows Standards-Version 4.6.2 as the newest and says
# the package's 4.7.2 (the newest, which Debian 13's lintian asks for) is
# newer than it knows: the one tag of an older lintian that is silenced.
older_lintian_tags=newer-standards-version
changes=$out_dir/tavrelo_${binary_version}_$arch.changes
lintian --pedantic --display-info --fail-on error,warning --tag-display-limit 0 \
  --suppress-tags "$older_lintian_tags" "$dsc" "$changes"
echo "lintian: no errors, no warnings in the source and the binaries"

for deb in "$out_dir"/*.deb; do
  echo "$(basename "$deb"): $(stat --format=%s "$deb") bytes"
  dpkg-deb --field "$deb" Depends | sed 's/^/Depends: /'
done
