#!/bin/bash
# Draws the client editions' pictures, one look per chain:
#   dostra - 多思达酒店: deep teal and gold, framed picture buttons;
#   kalvo  - 凯沃酒店集团: orange discs (assets/images/orange_*.png);
#   nolvek - 诺维克酒店: slate navy rounded squares with a lime stripe;
#   tovu9  - 途悠9酒店: flat red on white, and the stand-in's five banner GIFs.
# The three chains that share the names under vendor/images/ get their own set
# under vendor/editions/<home style>/images/. Icons are glyphs of the Material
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
