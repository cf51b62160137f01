#!/bin/bash
# Draws what every demo chain under chains/ needs beyond its home's own icons:
# the three splash screens (splash.jpg, splash_960.jpg, splash_1136.jpg), the
# home background (vendor/home_background.jpg, also behind the member hub) where
# the chain's home art does not draw one, and the fallback home's tiles of
# 松石酒店. Lanting's own pictures come from draw-images.sh. Icons are glyphs of
# the Material Design icons font (Apache-2.0); text in Roboto (Apache-2.0) and
# WenQuanYi Micro Hei.
set -e
cd "$(dirname "$0")/../.."
ICONS=/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
CJK=$(fc-match -f '%{file}' 'WenQuanYi Micro Hei')
ROBOTO=assets/fonts/Roboto-Bold.ttf

splash() { # chain from to ink name latin motto
    for s in "splash.jpg 720 1280" "splash_960.jpg 640 960" "splash_1136.jpg 640 1136"; do
        set -- "$@"
        read -r file w h <<<"$s"
        convert -size ${w}x${h} gradient:"$2-$3" \
            -fill 'rgba(255,255,255,0.08)' -draw "circle $((w/2)),$((h*2/5)) $((w/2)),$((h*2/5 - w/2))" \
            -font "$CJK" -pointsize $((w * 2 / (${#5} + 10))) -fill "$4" -gravity center -annotate +0-$((h/14)) "$5" \
            -font "$ROBOTO" -pointsize $((w/22)) -fill '#FFFFFF' -gravity center -annotate +0+$((h/30)) "$6" \
            -font "$CJK" -pointsize $((w/28)) -fill 'rgba(255,255,255,0.7)' -gravity south -annotate +0+$((h/12)) "$7" \
            -quality 82 "chains/$1/$file"
    done
}
splash songshi '#2F4F3A' '#5B8C6B' '#F1E9D2' '松石酒店' 'SONGSHI HOTELS' '松间听石 · 宾至如归'
splash qingbai '#1E5A4C' '#3E8E7E' '#E8F5E9' '青柏酒店' 'QINGBAI HOTELS' '四季长青 · 简约舒适'
splash yunhe   '#7A2E2E' '#B23A3A' '#FBE9D0' '云禾酒店集团' 'YUNHE HOTEL GROUP' '云上之禾 · 古都之宿'
splash haitang '#0E6E8C' '#3FB6C8' '#FFF1F3' '海棠湾度假酒店' 'HAITANG BAY RESORT' '椰风海韵 · 度假之选'
splash dostra  '#0A2F38' '#1B6F80' '#F6E7CB' '多思达酒店' 'DOSTRA HOTELS' '海滨之城 · 安然入梦'
splash kalvo   '#E65100' '#FFA726' '#FFFFFF' '凯沃酒店集团' 'KALVO HOTEL GROUP' '以暖待客 · 2008年至今'
splash nolvek  '#0E1524' '#2B3A55' '#DCEDC8' '诺维克酒店' 'NOLVEK HOTELS' '商务之选 · 高效出行'
splash tovu9   '#A81C2F' '#D7263D' '#FFFFFF' '途悠9酒店' 'TOVU9 HOTELS' '欢迎您 · 随心而住'
splash merrin  '#0E3B31' '#1F6F5C' '#F3DFA2' '美林酒店' 'MERRIN HOTELS' '江南雅居 · 美食美宿'
splash fenwa   '#C0583A' '#F28C6A' '#FFF4E6' '芬华酒店' 'FENWA HOTELS' '温暖如家'
splash tiskel  '#0D1240' '#3949AB' '#FFE082' '缇斯克酒店' 'TISKEL HOTELS' '每一次入住都是惊喜'
splash zel     '#1C1C1C' '#3A3A3A' '#E8CF86' '泽尔酒店' 'ZEL HOTELS' '低调之境 · 臻享之旅'

background() { # chain from to [accent]
    convert -size 720x1280 gradient:"$2-$3" \
        \( -size 720x1280 xc:none -fill "${4:-rgba(255,255,255,0.18)}" \
           -draw "circle 600,200 600,520" -draw "circle 80,1100 80,1400" \) -composite \
        -quality 85 "chains/$1/home_background.jpg"
}
background songshi '#EEF2EC' '#A9C2A8'
background qingbai '#E6F2EF' '#7FB7A8'
background yunhe   '#FDF6F0' '#E8B9A0'
background haitang '#E0F4F8' '#8ED3E0'
background dostra  '#1B6F80' '#0A2F38' 'rgba(224,164,88,0.12)'
background tovu9   '#FFFFFF' '#FBE3E6'
background merrin  '#F6F3EA' '#CFE3D6'

# 松石酒店's tiles for the fallback home.
S=chains/songshi/images
mkdir -p $S
stile() { # name codepoint
    convert -size 128x128 xc:none -fill '#2F4F3A' -draw "roundrectangle 4,4 123,123 30,30" \
        -fill none -stroke '#C8B27A' -strokewidth 3 -draw "roundrectangle 10,10 117,117 24,24" -stroke none \
        -font "$ICONS" -pointsize 70 -fill '#F1E9D2' -gravity center -annotate +0+0 "$(printf "\\u$2")" "$S/$1.png"
}
stile user     e7fd
stile booking  e916
stile hotel    e53a
stile maps     e55f
stile find     e8b6
stile news     e02f
stile contact  e0cf
stile phone    e0cd
stile shutdown e8ac
stile www      e894
