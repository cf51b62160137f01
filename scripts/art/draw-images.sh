#!/bin/bash
# Draws the demo chain's pictures (Lanting Hotels): home tiles, call icon, home
# background and the three splash screens. Icons are glyphs of the Material
# Design icons font (Apache-2.0); text in Roboto (Apache-2.0) and WenQuanYi Micro Hei.
set -e
cd "$(dirname "$0")/../.."
ICONS=/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
CJK=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
ROBOTO=assets/fonts/Roboto-Bold.ttf

tile() { # name codepoint colour
    convert -size 128x128 xc:none -fill "$3" -draw "roundrectangle 4,4 123,123 22,22" \
        -font "$ICONS" -pointsize 80 -fill white -gravity center -annotate +0+0 "$(printf "\\u$2")" \
        "chains/lanting/images/$1.png"
}
tile user     e7fd '#C2185B'
tile booking  e916 '#3A6EA5'
tile hotel    e53a '#00897B'
tile maps     e55f '#F57C00'
tile find     e8b6 '#5E35B1'
tile news     e02f '#6D4C41'
tile contact  e0cf '#0288D1'
tile phone    e0cd '#43A047'
tile shutdown e8ac '#757575'
tile www      e894 '#1E88E5'

# The red tiles of the two CRS homes (the "_s" ones are the smaller column icons).
redtile() { # name codepoint size
    local r=$(($3 * 18 / 128)) e=$(($3 - 5))
    convert -size ${3}x${3} xc:none -fill '#B71C1C' -draw "roundrectangle 4,4 $e,$e $r,$r" \
        -fill '#D32F2F' -draw "roundrectangle 4,4 $e,$(($3 / 2)) $r,$r" \
        -font "$ICONS" -pointsize $(($3 * 5 / 8)) -fill white -gravity center -annotate +0+0 "$(printf "\\u$2")" \
        "assets/images/$1.png"
}
redtile red_booking   e916 128
redtile red_find      e8b6 128
redtile red_news      e02f 128
redtile red_traffic   e530 128
redtile red_map       e55b 128
redtile red_contact   e0cf 128
redtile red_phone     e0cd 128
redtile red_website   e894 128
redtile red_news_s    e02f 72
redtile red_hotel_s   e53a 72
redtile red_contact_s e0cf 72

convert -size 64x64 xc:none -font "$ICONS" -pointsize 52 -fill white -gravity center \
    -annotate +0+0 "$(printf '\ue0b0')" assets/images/call.png

convert -size 720x1280 gradient:'#F7F2E6-#C9B48A' \
    \( -size 720x1280 xc:none -fill 'rgba(255,255,255,0.18)' \
       -draw "circle 600,200 600,520" -draw "circle 80,1100 80,1400" \) -composite \
    -quality 85 chains/lanting/home_background.jpg

splash() { # file width height
    w=$2; h=$3
    convert -size ${w}x${h} gradient:'#24466B-#3A6EA5' \
        -fill 'rgba(255,255,255,0.08)' -draw "circle $((w/2)),$((h*2/5)) $((w/2)),$((h*2/5 - w/2))" \
        -font "$CJK" -pointsize $((w/8)) -fill '#F4E3B8' -gravity center -annotate +0-$((h/14)) '澜庭酒店' \
        -font "$ROBOTO" -pointsize $((w/20)) -fill '#FFFFFF' -gravity center -annotate +0+$((h/30)) 'LANTING HOTELS' \
        -font "$CJK" -pointsize $((w/28)) -fill 'rgba(255,255,255,0.7)' -gravity south -annotate +0+$((h/12)) '宁静之处 · 如归之所' \
        -quality 88 "chains/lanting/$1"
}
splash splash.jpg 720 1280
splash splash_960.jpg 640 960
splash splash_1136.jpg 640 1136
