import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// The fallback home: tiles over the packaged home background.
Core.GroupHome1View {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640

    component Tile: Item {
        id: tile
        property alias icon: image.source
        property alias caption: label.text
        signal tapped()
        signal touched()
        width: 96
        height: visible ? 112 : 0
        opacity: area.pressed ? 0.7 : 1
        Image {
            id: image
            width: 72
            height: 72
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.top: image.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#3B3326"
            font.pixelSize: 14
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onPressed: tile.touched()
            onClicked: tile.tapped()
        }
    }

    // The screen's own skin: the chain's picture behind the tiles.
    BackgroundHomeViewSkin {
        anchors.fill: parent
        enabled: root.enabled

        TitleBar {
            id: titleBar
            title: root.title
            appBackButton: false
        }

        Grid {
            anchors.top: titleBar.bottom
            anchors.topMargin: 28
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            columnSpacing: 12
            rowSpacing: 16

            Tile { objectName: "btnMember"; caption: "会员中心"; icon: "qrc:/vendor/images/user.png"; onTapped: root.userCenter() }
            Tile { objectName: "btnBooking"; caption: "酒店预订"; icon: "qrc:/vendor/images/booking.png"; onTapped: root.hotelBooking() }
            Tile { objectName: "btnBranches"; caption: "分店列表"; icon: "qrc:/vendor/images/hotel.png"; onTapped: root.branchList() }
            Tile { objectName: "btnNearby"; caption: "周边酒店"; icon: "qrc:/vendor/images/maps.png"; onTapped: root.searchNearBy() }
            Tile { objectName: "btnOrder"; caption: "订单查询"; icon: "qrc:/vendor/images/find.png"; onTapped: root.searchOrder() }
            Tile { objectName: "btnNews"; caption: "新闻动态"; icon: "qrc:/vendor/images/news.png"; onTapped: root.newsList() }
            Tile { objectName: "btnContact"; caption: "联系我们"; icon: "qrc:/vendor/images/contact.png"; onTapped: root.contactUs() }
            Tile { objectName: "btnPhone"; caption: "预订电话"; icon: "qrc:/vendor/images/phone.png"; onTapped: root.dial() }
            Tile { objectName: "btnExit"; caption: "退出"; icon: "qrc:/vendor/images/shutdown.png"; visible: root.exitVisible; onTouched: root.exitApp() }
            Tile { objectName: "btnWebsite"; caption: "官方网站"; icon: "qrc:/vendor/images/www.png"; visible: root.websiteVisible; onTapped: root.openWebsite() }
        }
    }
}
