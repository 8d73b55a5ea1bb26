#!/usr/bin/env bash
# Draws the vendor's logo, the four button glyphs and the program's icon into recursos/ with
# ImageMagick, and the icon's smaller sizes into recursos/iconos/.
# The pictures are committed; run this again only to change a picture.
set -euo pipefail
destino=$(cd "$(dirname "$0")/../recursos" && pwd)
letra=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf

# Logo, 158 x 160, 24-bit: a pipe cross-section whose bar stock tail makes it a "Q".
convert -size 158x160 gradient:'#f4f7fb-#c9d3de' \
    -fill none -stroke '#1f3f66' -strokewidth 18 -draw 'circle 79,66 79,26' \
    -stroke '#7f9cbf' -strokewidth 4 -draw 'fill none path "M 41.4,52.3 A 40,40 0 0,1 92.7,28.4"' \
    -stroke none -fill '#1f3f66' -draw 'polygon 92,86 110,78 140,116 122,124' \
    -fill '#b8c7d9' -draw 'polygon 98,88 108,84 130,112 120,116' \
    -font "$letra" -fill '#1f3f66' -pointsize 21 -gravity south \
    -annotate +0+16 'QUARVANTI' -pointsize 11 -annotate +0+4 'S.A.' \
    -type TrueColor PNG24:"$destino/logo.png"

# Glyphs, 20 x 20 with transparency.
glifo() { convert -size 20x20 xc:none "$@"; }
glifo -fill none -stroke '#008000' -strokewidth 3 -draw 'stroke-linejoin round stroke-linecap round polyline 3,10 8,15 17,4' \
    PNG32:"$destino/aceptar.png"
glifo -fill none -stroke '#cc0000' -strokewidth 3 -draw 'stroke-linecap round line 4,4 15,15' \
    -draw 'stroke-linecap round line 15,4 4,15' \
    PNG32:"$destino/abortar.png"
glifo -font "$letra" -pointsize 19 -fill '#0000c0' -gravity center -annotate +0+0 '?' \
    PNG32:"$destino/ayuda.png"
glifo -fill '#ffffff' -stroke '#404040' -strokewidth 1 -draw 'rectangle 5,1 15,18' \
    -fill '#000000' -stroke none -draw 'rectangle 6,2 14,17' \
    -fill '#a0622d' -stroke '#5a3412' -draw 'polygon 6,2 12,4 12,19 6,17' \
    -fill '#ffd700' -stroke none -draw 'rectangle 10,10 11,11' \
    PNG32:"$destino/salir.png"

# The program's icon: the logo's mark on a rounded tile, 256 x 256 for the window and the
# desktop, and in the sizes Windows shows (16 to 256) in tarelmo.ico.
convert -size 256x256 xc:none \
    -fill '#e4eaf1' -stroke '#1f3f66' -strokewidth 6 -draw 'roundrectangle 4,4 251,251 40,40' \
    -fill none -stroke '#1f3f66' -strokewidth 38 -draw 'circle 115,118 115,34' \
    -stroke '#7f9cbf' -strokewidth 8 -draw 'ellipse 115,118 84,84 200,290' \
    -stroke none -fill '#1f3f66' -draw 'polygon 142,160 180,143 238,218 200,235' \
    -fill '#b8c7d9' -draw 'polygon 155,164 176,156 222,215 202,223' \
    PNG32:"$destino/tarelmo.png"
convert "$destino/tarelmo.png" -define icon:auto-resize=256,48,32,24,16 "$destino/tarelmo.ico"
# The smaller sizes, for the window (title bars, task bars, window switchers) and for the Linux
# desktops' icon theme; without metadata, so an unchanged icon gives the same files again.
iconos="$destino/iconos"
mkdir -p "$iconos"
for lado in 16 24 32 48 64 128; do
    convert "$destino/tarelmo.png" -resize "${lado}x$lado" -strip PNG32:"$iconos/tarelmo-$lado.png"
done
