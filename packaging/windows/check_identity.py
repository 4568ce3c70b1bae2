"""What a Windows program or installer tells of itself, read back from the
file as Explorer reads it: its icon in every size Windows 10 and 11 ask for
(16 to 64 pixels and the 256-pixel extra-large view), the version resource
that the Details page shows (maker, description, product, versions,
copyright of the build's year, original file name) and, for the program, the
manifest (per-monitor DPI awareness v2, the themed common controls, no
elevation, Windows 10 and 11). Reads the resources with pefile.

    check_identity.py FILE VERSION YEAR [--manifest]

Exits 77 (skipped) where pefile is missing.
"""

import os
import struct
import sys

try:
    import pefile
except ImportError:
    print("pefile missing: run scripts/setup-debian.sh windows")
    sys.exit(77)

RT_GROUP_ICON = 14
RT_MANIFEST = 24
ICON_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
COMPANY = "The Tavrelo developers"

failures = 0


def check(what, ok, detail=""):
    global failures
    print(f"{'ok' if ok else 'not ok'} - {what}{'' if ok else ': ' + detail}", flush=True)
    failures += 0 if ok else 1


def resources(pe, type_id):
    """The data of every resource of one type, in any name and language."""
    found = []
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id != type_id:
            continue
        for name in kind.directory.entries:
            for language in name.directory.entries:
                found.append(pe.get_data(language.data.struct.OffsetToData, language.data.struct.Size))
    return found


def icon_images(group):
    """(width, bits per pixel) of each image of an icon group (GRPICONDIR); width 0 stands for 256."""
    count = struct.unpack_from("<HHH", group)[2]
    images = []
    for index in range(count):
        width, _, _, _, _, bits, _, _ = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        images.append((width or 256, bits))
    return images


def version_strings(pe):
    strings = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        for table in getattr(info, "StringTable", []):
            strings.update({key.decode(): value.decode() for key, value in table.entries.items()})
    return strings


def main():
    path, version, year = sys.argv[1:4]
    with_manifest = "--manifest" in sys.argv[4:]
    pe = pefile.PE(path)

    groups = resources(pe, RT_GROUP_ICON)
    check("one icon group, the first icon Explorer shows", len(groups) == 1, f"{len(groups)} groups")
    images = icon_images(groups[0]) if groups else []
    check(f"icon images of {ICON_SIZES} pixels, 32 bits each",
          images == [(size, 32) for size in ICON_SIZES], str(images))

    strings = version_strings(pe)
    expected = {
        "CompanyName": COMPANY,
        "ProductName": "Tavrelo",
        "FileVersion": version,
        "ProductVersion": version,
        "OriginalFilename": os.path.basename(path),
    }
    for key, value in expected.items():
        check(f"version resource: {key} is {value!r}", strings.get(key) == value, repr(strings.get(key)))
    check("version resource: a FileDescription", bool(strings.get("FileDescription")), str(strings))
    check(f"version resource: LegalCopyright of {year}, by {COMPANY}",
          strings.get("LegalCopyright", "").endswith(f"{year} {COMPANY}"), repr(strings.get("LegalCopyright")))

    if with_manifest:
        manifests = resources(pe, RT_MANIFEST)
        manifest = manifests[0].decode("utf-8") if manifests else ""
        check("manifest: per-monitor DPI awareness v2", ">PerMonitorV2<" in manifest)
        check("manifest: themed common controls 6.0",
              'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' in manifest)
        check("manifest: runs as the user, never elevated", 'level="asInvoker"' in manifest)
        check("manifest: Windows 10 and 11 supported", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a" in manifest)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
