#!/bin/bash
# Draws the client editions' pictures, one look per chain:
#   dostra - 多思达酒店: deep teal and gold, framed picture buttons;
#   kalvo  - 凯沃酒店集团: orange discs (assets/images/orange_*.png);
#   nolvek - 诺维克酒店: slate navy rounded squares with a lime stripe;
#   tovu9  - 途悠9酒店: flat red on white, and the stand-in's five banner GIFs.
# Each chain's pictures go to its folder chains/<home style>/, under the paths its
# home names (images/..., home_background.jpg); Tovu9's default banner is built
# into its screen (assets/images/tovu9_banner.png). Icons are glyphs of the Material
# Design icons font (Apache-2.0); text in Roboto (Apache-2.0) and WenQuanYi Micro Hei.
set -e
cd "$(dirname "$0")/../.."
ICONS=/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
CJK=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
ROBOTO=assets/fonts/Roboto-Bold.ttf
glyph() { printf "\\u$1"; }

# --- tovu9: banners of the stand-in's client site -----------------------------
banner() { # n background accent codepoint headline line
    convert -size 640x260 xc:"$2" \
        -fill "$3" -draw "polygon 380,0 640,0 640,260 300,260" \
        -fill 'rgba(255,255,255,0.16)' -draw "circle 560,70 560,150" \
        -font "$ICONS" -pointsize 150 -fill white -gravity east -annotate +40+0 "$(glyph $4)" \
        -font "$CJK" -pointsize 44 -fill white -gravity northwest -annotate +34+58 "$5" \
        -font "$CJK" -pointsize 22 -fill 'rgba(255,255,255,0.9)' -gravity northwest -annotate +36+126 "$6" \
        -font "$ROBOTO" -pointsize 18 -fill white -gravity southwest -annotate +36+26 'TOVU9 HOTELS' \
        -colors 64 "server/client/tovu9/banner$1.gif"
}
mkdir -p server/client/tovu9
banner 1 '#D7263D' '#A81C2F' e53a '途悠9 · 随心而住' '全国门店 在线预订'
banner 2 '#1B998B' '#137368' e549 '自助早餐 元气满满' '住店宾客 每日享用'
banner 3 '#F46036' '#C0441F' e8f6 '会员日 积分翻倍' '每月9日 会员专享'
banner 4 '#2E294E' '#1D1A33' e0c8 '城市中心 出行便利' '地铁站旁 步行可达'
banner 5 '#E2A700' '#B38400' e7e9 '周末特惠 低至8折' '提前预订 优惠更多'

# --- tovu9: icons, footer and the default banner -----------------------------
T=chains/tovu9/images
mkdir -p $T
ticon() { # name codepoint
    convert -size 96x96 xc:none -fill '#D7263D' -draw "roundrectangle 2,2 93,93 18,18" \
        -font "$ICONS" -pointsize 60 -fill white -gravity center -annotate +0+0 "$(glyph $2)" "$T/$1.png"
}
ticon hotel   e53a
ticon find    e8b6
ticon news    e031
ticon contact e0cd
ticon maps    e55f
convert -size 640x72 xc:'#F7F7F7' -fill '#D7263D' -draw "rectangle 0,0 640,4" \
    -font "$CJK" -pointsize 20 -fill '#D7263D' -gravity west -annotate +24+2 '途悠9酒店' \
    -font "$CJK" -pointsize 14 -fill '#888888' -gravity east -annotate +24+2 'TOVU9 HOTELS · 随心而住' "$T/footer.png"
convert -size 640x260 xc:white \
    -fill '#FBE3E6' -draw "polygon 360,0 640,0 640,260 280,260" \
    -font "$ROBOTO" -pointsize 150 -fill '#D7263D' -gravity east -annotate +60+0 '9' \
    -font "$CJK" -pointsize 46 -fill '#D7263D' -gravity northwest -annotate +34+70 '途悠9酒店' \
    -font "$CJK" -pointsize 22 -fill '#555555' -gravity northwest -annotate +36+138 '欢迎您 · 随心而住' \
    assets/images/tovu9_banner.png

# --- nolvek: lime-ringed icons and a slate navy background -------------------
N=chains/nolvek/images
mkdir -p $N
nicon() { # name codepoint
    convert -size 128x128 xc:none -fill '#1F2A40' -stroke '#8BC34A' -strokewidth 6 -draw "circle 64,64 64,6" \
        -stroke none -font "$ICONS" -pointsize 64 -fill '#DCEDC8' -gravity center -annotate +0+0 "$(glyph $2)" "$N/$1.png"
}
nicon booking   e878
nicon promotion e54e
nicon maps      e55f
nicon news      e3e7
nicon hotel     e7ee
nicon contact   e0be
nicon phone     e0cd
nicon user      e7fd
nicon www       e8cc
convert -size 720x1280 gradient:'#2B3A55-#0E1524' \
    -stroke 'rgba(139,195,74,0.10)' -strokewidth 3 \
    -draw "line -200,900 720,-20" -draw "line -200,1100 720,180" -draw "line -200,1300 720,380" \
    -stroke none -font "$ROBOTO" -pointsize 34 -fill 'rgba(255,255,255,0.12)' -gravity south -annotate +0+80 'NOLVEK HOTELS' \
    -quality 85 chains/nolvek/home_background.jpg

# --- kalvo: orange discs ----------------------------------------------------
kicon() { # name codepoint
    convert -size 128x128 xc:none \
        \( -size 120x120 radial-gradient:'#FFB74D-#EF6C00' \) -geometry +4+4 -compose over -composite \
        -fill none -stroke white -strokewidth 3 -draw "circle 64,64 64,10" -stroke none \
        -font "$ICONS" -pointsize 64 -fill white -gravity center -annotate +0+0 "$(glyph $2)" \
        \( -size 128x128 xc:black -fill white -draw "circle 64,64 64,4" \) -alpha off -compose copy_opacity -composite \
        "assets/images/orange_$1.png"
}
kicon user      e7fd
kicon booking   e916
kicon hotel     e53a
kicon map       e55b
kicon find      e8b6
kicon news      e02f
kicon contact   e0cf
kicon phone     e0cd
kicon shutdown  e8ac
kicon website   e894
kicon introduce e7ef
convert -size 640x280 gradient:'#FFCC80-#F57C00' \
    -fill 'rgba(255,255,255,0.25)' -draw "circle 540,60 540,200" -draw "circle 80,300 80,380" \
    -font "$CJK" -pointsize 48 -fill white -gravity northwest -annotate +36+70 '凯沃酒店集团' \
    -font "$ROBOTO" -pointsize 22 -fill white -gravity northwest -annotate +38+140 'KALVO HOTEL GROUP' \
    -font "$CJK" -pointsize 22 -fill 'rgba(255,255,255,0.9)' -gravity northwest -annotate +38+180 '以暖待客 · 2008年至今' \
    assets/images/orange_introduce_banner.png
mkdir -p chains/kalvo
convert -size 720x1280 gradient:'#FFF3E0-#FFCC80' \
    -fill 'rgba(255,255,255,0.35)' -draw "circle 620,180 620,460" -draw "circle 60,1180 60,1460" \
    -quality 85 chains/kalvo/home_background.jpg

# --- dostra: teal and gold picture buttons and backdrops --------------------
D=chains/dostra/images
mkdir -p $D
dbutton() { # name codepoint caption
    convert -size 200x200 xc:none -fill '#0F4C5C' -stroke '#E0A458' -strokewidth 4 \
        -draw "roundrectangle 4,4 195,195 16,16" -stroke none \
        -font "$ICONS" -pointsize 96 -fill '#F6E7CB' -gravity center -annotate +0-18 "$(glyph $2)" \
        -font "$CJK" -pointsize 26 -fill '#E0A458' -gravity south -annotate +0+18 "$3" "$D/$1.png"
}
dbutton booking   e53a '酒店预订'
dbutton user      e7fd '会员中心'
dbutton promotion e54e '优惠促销'
dbutton news      e031 '新闻动态'
dbutton find      e8b6 '订单查询'
dbutton contact   e0be '联系我们'
dbutton phone     e0cf '客服中心'
dbutton www       e894 '官方网站'
dbutton shutdown  e8ac '退出'
backdrop() { # file width height
    w=$2; h=$3
    convert -size ${w}x${h} gradient:'#1B6F80-#0A2F38' \
        -fill 'rgba(224,164,88,0.9)' -draw "rectangle $((w*30/100)),$((h*35/100)) $((w*70/100)),$h" \
        -fill '#0A2F38' -draw "rectangle $((w*32/100)),$((h*38/100)) $((w*68/100)),$h" \
        -fill 'rgba(246,231,203,0.85)' \
        -draw "rectangle $((w*36/100)),$((h*44/100)) $((w*41/100)),$((h*50/100))" \
        -draw "rectangle $((w*47/100)),$((h*44/100)) $((w*53/100)),$((h*50/100))" \
        -draw "rectangle $((w*59/100)),$((h*44/100)) $((w*64/100)),$((h*50/100))" \
        -draw "rectangle $((w*36/100)),$((h*58/100)) $((w*41/100)),$((h*64/100))" \
        -draw "rectangle $((w*47/100)),$((h*58/100)) $((w*53/100)),$((h*64/100))" \
        -draw "rectangle $((w*59/100)),$((h*58/100)) $((w*64/100)),$((h*64/100))" \
        -draw "rectangle $((w*45/100)),$((h*78/100)) $((w*55/100)),$h" \
        -fill 'rgba(224,164,88,0.35)' -draw "circle $((w*82/100)),$((h*20/100)) $((w*82/100)),$((h*20/100 + h/12))" \
        -fill 'rgba(255,255,255,0.06)' -draw "rectangle 0,$((h*70/100)) $((w*22/100)),$h" \
        -draw "rectangle $((w*78/100)),$((h*60/100)) $w,$h" \
        -font "$CJK" -pointsize $((h/10)) -fill '#F6E7CB' -gravity northwest -annotate +$((w/20))+$((h/10)) '多思达酒店' \
        -font "$ROBOTO" -pointsize $((h/22)) -fill '#E0A458' -gravity northwest -annotate +$((w/20))+$((h*23/100)) 'DOSTRA HOTELS' \
        "$D/$1"
}
backdrop hotel.png    640 400
backdrop maps.png     640 600
backdrop software.png 1024 480
convert -size 480x120 xc:none \
    -fill '#0F4C5C' -draw "circle 60,60 60,12" -fill '#E0A458' -draw "circle 60,60 60,24" \
    -font "$ROBOTO" -pointsize 44 -fill '#0F4C5C' -gravity center -annotate -170+0 'D' \
    -font "$CJK" -pointsize 40 -fill '#0F4C5C' -gravity northwest -annotate +124+18 '多思达酒店' \
    -font "$ROBOTO" -pointsize 20 -fill '#B07A30' -gravity northwest -annotate +126+74 'DOSTRA HOTELS · SINCE 1998' \
    "$D/footer.png"
