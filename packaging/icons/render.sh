#!/usr/bin/env bash
# Regenerates the PNG icons, their raw RGBA pixels (which the program carries
# as its window icon) and the Windows .ico from tavrelo.svg.
# Needs rsvg-convert (librsvg2-bin), ImageMagick's convert and icotool (icoutils).
set -euo pipefail
cd "$(dirname "$0")"

# The window's icon and the desktop's PNGs.
window_sizes=(16 32 48 64)
for size in "${window_sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" tavrelo.svg --output "tavrelo-$size.png"
  convert "tavrelo-$size.png" -depth 8 "RGBA:tavrelo-$size.rgba"
done

# Explorer's and the taskbar's: every size Windows 10 and 11 ask for, from
# the small icons at 100 to 250 % scaling up to the 256-pixel extra-large
# view, which is stored as PNG (as Windows expects it); the others are 32-bit
# (BGRA) images, which icotool writes without dates, so a rerun changes nothing.
ico_sizes=(16 20 24 32 40 48 64)
renders=$(mktemp -d)
trap 'rm -rf "$renders"' EXIT
bitmaps=()
for size in "${ico_sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" tavrelo.svg --output "$renders/$size.png"
  bitmaps+=("$renders/$size.png")
done
rsvg-convert --width 256 --height 256 tavrelo.svg --output "$renders/256.png"
icotool --create --output ../windows/tavrelo.ico "${bitmaps[@]}" --raw="$renders/256.png"
