import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// Tiles for the one hotel over the home background (home style "crs_h1").
Core.CrsSingleHome1View {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640

    component Tile: Item {
        id: tile
        property alias icon: image.source
        property alias caption: label.text
        signal tapped()
        width: 96
        height: 112
        opacity: area.pressed ? 0.7 : 1
        Image {
            id: image
            width: 72
            height: 72
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
        }
        Text {
            textFormat: Text.PlainText
            id: label
            anchors.top: image.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#3B2626"
            font.pixelSize: 14
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: tile.tapped()
        }
    }

    BackgroundHomeViewSkin {
        anchors.fill: parent
        enabled: root.enabled

        TitleBar {
            id: titleBar
            title: root.title
            appBackButton: false
            navigationContent: TitleBarButton {
                objectName: "btnExit"
                text: "退出"
                visible: root.exitVisible
                onClicked: root.exitApp()
            }
        }

        Grid {
            anchors.top: titleBar.bottom
            anchors.topMargin: 28
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            columnSpacing: 12
            rowSpacing: 16

            Tile { objectName: "btnRoomBooking"; caption: "预订客房"; icon: "qrc:/assets/images/red_booking.png"; onTapped: root.roomBooking() }
            Tile { objectName: "btnOrder"; caption: "订单查询"; icon: "qrc:/assets/images/red_find.png"; onTapped: root.searchOrder() }
            Tile { objectName: "btnNews"; caption: "新闻动态"; icon: "qrc:/assets/images/red_news.png"; onTapped: root.newsList() }
            // The packaged news picture serves the promotions too.
            Tile { objectName: "btnPromotion"; caption: "优惠促销"; icon: "qrc:/assets/images/red_news.png"; onTapped: root.promotionList() }
            Tile { objectName: "btnTraffic"; caption: "交通指南"; icon: "qrc:/assets/images/red_traffic.png"; onTapped: root.trafficInfo() }
            Tile { objectName: "btnMap"; caption: "地图位置"; icon: "qrc:/assets/images/red_map.png"; onTapped: root.map() }
            Tile { objectName: "btnContact"; caption: "联系我们"; icon: "qrc:/assets/images/red_contact.png"; onTapped: root.contactUs() }
            Tile { objectName: "btnPhone"; caption: "预订电话"; icon: "qrc:/assets/images/red_phone.png"; onTapped: root.dial() }
            Tile { objectName: "btnWebsite"; caption: "官方网站"; icon: "qrc:/assets/images/red_website.png"; onTapped: root.openWebsite() }
        }
    }
}
