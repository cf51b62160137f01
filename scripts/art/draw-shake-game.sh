#!/bin/bash
# Draws the shake game's pictures: the background revealed when the two halves
# open, and the cover (a gold medallion with a shaking phone) cut into its upper and
# lower half. Icons from the Material Design icons font (Apache-2.0); Chinese text
# in WenQuanYi Micro Hei.
set -e
cd "$(dirname "$0")/../.."
ICONS=/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
CJK=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p chains/tiskel/assets

# Background: warm glow, a gift box and the promise of a prize.
convert -size 720x1280 radial-gradient:'#FFE7A8-#C62828' \
    -fill 'rgba(255,255,255,0.10)' -draw "circle 360,640 360,260" \
    -font "$ICONS" -pointsize 300 -fill '#D84315' -gravity center -annotate +0-40 "$(printf '\ue8f6')" \
    -font "$CJK" -pointsize 56 -fill '#FFF8E1' -gravity center -annotate +0+200 '好礼等你来' \
    -quality 88 chains/tiskel/assets/shake_background.jpg

# Cover: deep red with fine rays, the medallion on the seam, the call to shake.
convert -size 720x1280 gradient:'#8E1B1B-#B71C1C' \
    -stroke 'rgba(255,215,128,0.10)' -strokewidth 18 \
    -draw "line 360,640 0,0" -draw "line 360,640 360,0" -draw "line 360,640 720,0" \
    -draw "line 360,640 0,1280" -draw "line 360,640 360,1280" -draw "line 360,640 720,1280" \
    -draw "line 360,640 0,640" -draw "line 360,640 720,640" -stroke none \
    -fill '#F9C74F' -draw "circle 360,640 360,450" \
    -fill '#B71C1C' -draw "circle 360,640 360,470" \
    -font "$ICONS" -pointsize 220 -fill '#F9C74F' -gravity center -annotate +0+0 "$(printf '\ue62d')" \
    -font "$CJK" -pointsize 72 -fill '#FFE082' -gravity north -annotate +0+170 '摇一摇' \
    -font "$CJK" -pointsize 34 -fill 'rgba(255,236,179,0.85)' -gravity south -annotate +0+190 '摇动手机，赢取礼券' \
    "$tmp/cover.png"
convert "$tmp/cover.png" -crop 720x640+0+0 +repage -quality 90 chains/tiskel/assets/up_half_picture.jpg
convert "$tmp/cover.png" -crop 720x640+0+640 +repage -quality 90 chains/tiskel/assets/down_half_picture.jpg
