#!/bin/sh
# Draws the skins' packaged pictures (ImageMagick). Run from the project root.
set -e
# Chevron of the choose buttons: grey, drawn at 2x for sharp downscaling.
convert -size 20x32 xc:none -stroke '#9A9A9A' -strokewidth 3.5 -fill none \
    -draw "stroke-linecap round stroke-linejoin round polyline 5,5 15,16 5,27" \
    PNG32:assets/images/arrow.png
# Photo pager arrows: a dark translucent disc with a white chevron.
disc() {
    convert -size 96x96 xc:none -fill 'rgba(0,0,0,0.45)' -stroke 'rgba(255,255,255,0.85)' -strokewidth 3 \
        -draw "circle 48,48 48,4" -fill none -stroke white -strokewidth 7 \
        -draw "stroke-linecap round stroke-linejoin round polyline $1" PNG32:"$2"
}
disc "56,26 36,48 56,70" assets/l.png
disc "40,26 60,48 40,70" assets/r.png
