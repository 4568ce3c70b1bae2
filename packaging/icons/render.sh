#!/usr/bin/env bash
# Regenerates the PNG icons, their raw RGBA pixels (which the program carries
# as its window icon) and the Windows .ico from tavrelo.svg.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"

sizes=(16 32 48 64)
for size in "${sizes[@]}"; do
  rsvg-convert --width "$size" --height "$size" tavrelo.svg --output "tavrelo-$size.png"
  convert "tavrelo-$size.png" -depth 8 "RGBA:tavrelo-$size.rgba"
done

# One 32-bit (BGRA) image per size; -strip keeps the file free of dates so a rerun changes nothing.
pngs=()
for size in "${sizes[@]}"; do pngs+=("tavrelo-$size.png"); done
convert "${pngs[@]}" -strip ../windows/tavrelo.ico
