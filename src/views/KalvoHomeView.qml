import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// 凯沃: the fallback home's tiles with the chain's orange icons, and the group
// introduction.
Core.KalvoHomeView {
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
            smooth: true
        }
        Text {
            textFormat: Text.PlainText
            id: label
            anchors.top: image.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#4A2A0A"
            font.pixelSize: 14
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onPressed: tile.touched()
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
            color: "#E8710A"
        }

        Grid {
            anchors.top: titleBar.bottom
            anchors.topMargin: 24
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            columnSpacing: 12
            rowSpacing: 14

            Tile { objectName: "btnMember"; caption: "会员中心"; icon: "qrc:/assets/images/orange_user.png"; onTapped: root.userCenter() }
            Tile { objectName: "btnBooking"; caption: "酒店预订"; icon: "qrc:/assets/images/orange_booking.png"; onTapped: root.hotelBooking() }
            Tile { objectName: "btnBranches"; caption: "分店列表"; icon: "qrc:/assets/images/orange_hotel.png"; onTapped: root.branchList() }
            Tile { objectName: "btnNearby"; caption: "周边酒店"; icon: "qrc:/assets/images/orange_map.png"; onTapped: root.searchNearBy() }
            Tile { objectName: "btnOrder"; caption: "订单查询"; icon: "qrc:/assets/images/orange_find.png"; onTapped: root.searchOrder() }
            Tile { objectName: "btnNews"; caption: "新闻动态"; icon: "qrc:/assets/images/orange_news.png"; onTapped: root.newsList() }
            Tile { objectName: "btnContact"; caption: "联系我们"; icon: "qrc:/assets/images/orange_contact.png"; onTapped: root.contactUs() }
            Tile { objectName: "btnPhone"; caption: "预订电话"; icon: "qrc:/assets/images/orange_phone.png"; onTapped: root.dial() }
            Tile { objectName: "btnIntroduce"; caption: "集团介绍"; icon: "qrc:/assets/images/orange_introduce.png"; onTapped: root.showIntroduce() }
            Tile { objectName: "btnExit"; caption: "退出"; icon: "qrc:/assets/images/orange_shutdown.png"; visible: root.exitVisible; onTouched: root.exitApp() }
            Tile { objectName: "btnWebsite"; caption: "官方网站"; icon: "qrc:/assets/images/orange_website.png"; visible: root.websiteVisible; onTapped: root.openWebsite() }
        }
    }
}
