#!/bin/bash
# Draws the pictures of four client-edition homes, one look per edition:
#   merrin  jade circles with gold glyphs, a banner and logo for its bar;
#   fenwa   white glyphs on soft coral squircles, over a sunrise background;
#   tiskel  glossy indigo tiles, a footer strip, over a night-city background;
#   zel     thin gold rings on charcoal, over a dark marble background.
# Icons are glyphs of the Material Design icons font (Apache-2.0); Chinese text in
# WenQuanYi Micro Hei, Latin text in Roboto.
set -e
cd "$(dirname "$0")/../.."
ICONS=/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
CJK=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
ROBOTO=assets/fonts/Roboto-Bold.ttf
glyph() { printf "\\u$1"; }

# Codepoints: person, event, hotel, place, search, article, contacts, phone,
# language, local_offer.
declare -A CP=([user]=e7fd [booking]=e916 [hotel]=e53a [maps]=e55f [find]=e8b6 [news]=e02f
               [contact]=e0cf [phone]=e0cd [www]=e894 [promotion]=e54e)

# ---- merrin
d=chains/merrin
mkdir -p $d/images $d/assets
for n in booking user promotion news contact hotel maps phone; do
    convert -size 128x128 xc:none -fill '#1F6F5C' -draw "circle 64,64 64,4" \
        -fill none -stroke '#D9B65D' -strokewidth 4 -draw "circle 64,64 64,12" -stroke none \
        -font "$ICONS" -pointsize 64 -fill '#F3DFA2' -gravity center -annotate +0+0 "$(glyph ${CP[$n]})" \
        $d/images/$n.png
done
convert -size 720x240 gradient:'#1F6F5C-#0E3B31' \
    -fill 'rgba(217,182,93,0.18)' -draw "circle 620,40 620,220" -draw "circle 90,230 90,330" \
    -font "$CJK" -pointsize 60 -fill '#F3DFA2' -gravity west -annotate +40-22 '美林酒店' \
    -font "$CJK" -pointsize 28 -fill 'rgba(255,255,255,0.85)' -gravity west -annotate +44+42 '江南雅居 · 美食美宿' \
    $d/assets/bar_banner.png
convert -size 160x160 xc:none -fill '#D9B65D' -draw "circle 80,80 80,6" -fill '#1F6F5C' -draw "circle 80,80 80,16" \
    -font "$CJK" -pointsize 76 -fill '#F3DFA2' -gravity center -annotate +0+2 '美' $d/assets/bar_logo.png

# ---- fenwa
d=chains/fenwa
mkdir -p $d/images
for n in user booking hotel maps find news contact phone www; do
    convert -size 128x128 xc:none -fill '#F28C6A' -draw "roundrectangle 6,6 121,121 40,40" \
        -fill 'rgba(255,255,255,0.22)' -draw "roundrectangle 6,6 121,60 40,30" \
        -font "$ICONS" -pointsize 72 -fill white -gravity center -annotate +0+0 "$(glyph ${CP[$n]})" \
        $d/images/$n.png
done
convert -size 720x1280 gradient:'#FFF4E6-#FBC9A8' \
    -fill 'rgba(255,255,255,0.45)' -draw "circle 360,1180 360,880" \
    -fill 'rgba(242,140,106,0.12)' -draw "circle 640,160 640,420" \
    -font "$CJK" -pointsize 40 -fill 'rgba(160,72,44,0.55)' -gravity south -annotate +0+60 '芬华酒店 · 温暖如家' \
    -quality 86 $d/home_background.jpg

# ---- tiskel
d=chains/tiskel
mkdir -p $d/images
for n in booking user promotion news find contact www; do
    convert -size 128x128 gradient:'#5C6BC0-#283593' \
        \( -size 128x128 xc:black -fill white -draw "roundrectangle 0,0 127,127 24,24" \) -alpha off -compose CopyOpacity -composite \
        -compose Over -fill 'rgba(255,255,255,0.18)' -draw "roundrectangle 4,4 123,56 20,20" \
        -font "$ICONS" -pointsize 70 -fill '#FFE082' -gravity center -annotate +0+2 "$(glyph ${CP[$n]})" \
        $d/images/$n.png
done
convert -size 720x120 gradient:'#283593-#1A237E' \
    -font "$CJK" -pointsize 30 -fill '#FFE082' -gravity center -annotate +0-14 '缇斯克酒店 · 每一次入住都是惊喜' \
    -font "$ROBOTO" -pointsize 20 -fill 'rgba(255,255,255,0.7)' -gravity center -annotate +0+26 'TISKEL HOTELS' \
    $d/images/footer.png
convert -size 720x1280 gradient:'#0D1240-#3949AB' \
    -fill 'rgba(255,224,130,0.10)' -draw "rectangle 40,980 120,1280" -draw "rectangle 150,900 240,1280" \
    -draw "rectangle 270,1040 340,1280" -draw "rectangle 380,860 470,1280" -draw "rectangle 500,960 590,1280" \
    -draw "rectangle 620,1010 690,1280" \
    -fill 'rgba(255,255,255,0.6)' -draw "circle 120,140 122,142" -draw "circle 560,90 562,92" -draw "circle 420,260 421,261" \
    -draw "circle 250,60 251,61" -draw "circle 650,300 652,302" \
    -quality 86 $d/home_background.jpg

# ---- zel
d=chains/zel
mkdir -p $d/images
# Its privileges (find.png) show a star, its franchise (maps.png) a group.
CP[find]=e838
CP[maps]=e7ef
for n in user booking hotel maps find news contact phone www; do
    convert -size 128x128 xc:none -fill '#2B2B2B' -draw "circle 64,64 64,6" \
        -fill none -stroke '#C9A54A' -strokewidth 3 -draw "circle 64,64 64,8" -stroke none \
        -font "$ICONS" -pointsize 62 -fill '#E8CF86' -gravity center -annotate +0+0 "$(glyph ${CP[$n]})" \
        $d/images/$n.png
done
convert -seed 7 -size 720x1280 plasma:'#3A3A3A-#1C1C1C' -blur 0x18 -modulate 100,0 \
    -fill 'rgba(201,165,74,0.08)' -draw "polygon 0,1280 720,700 720,1280" \
    -font "$ROBOTO" -pointsize 34 -fill 'rgba(232,207,134,0.45)' -gravity south -annotate +0+56 'ZEL HOTELS' \
    -quality 86 $d/home_background.jpg
