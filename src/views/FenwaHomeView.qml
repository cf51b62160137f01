import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// 芬华: nine tiles over its sunrise background; the title bar (with its exit
// control) is hidden.
Core.FenwaHomeView {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    readonly property string pics: "qrc:/vendor/images/"

    component Tile: Item {
        id: tile
        property alias icon: image.source
        property alias caption: label.text
        signal tapped()
        width: 100
        height: 116
        opacity: area.pressed ? 0.7 : 1
        Image {
            id: image
            width: 76
            height: 76
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.top: image.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#7A3B22"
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
            visible: false
            title: root.title
            navigationContent: Button {
                objectName: "btnExit"
                text: "退出"
                onPressed: root.exitApp()
            }
        }

        Text {
            id: heading
            textFormat: Text.PlainText
            anchors.top: parent.top
            anchors.topMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            color: "#A0482C"
            font.pixelSize: 26
            font.bold: true
        }

        Grid {
            anchors.top: heading.bottom
            anchors.topMargin: 36
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            columnSpacing: 10
            rowSpacing: 18

            Tile { objectName: "btnMember"; caption: root.memberCaption; icon: root.pics + "user.png"; onTapped: root.userCenter() }
            Tile { objectName: "btnBooking"; caption: "酒店预订"; icon: root.pics + "booking.png"; onTapped: root.hotelBooking() }
            Tile { objectName: "btnBranches"; caption: "分店列表"; icon: root.pics + "hotel.png"; onTapped: root.branchList() }
            Tile { objectName: "btnNearby"; caption: "周边酒店"; icon: root.pics + "maps.png"; onTapped: root.searchNearBy() }
            Tile { objectName: "btnOrder"; caption: "订单查询"; icon: root.pics + "find.png"; onTapped: root.searchOrder() }
            Tile { objectName: "btnOffers"; caption: "优惠活动"; icon: root.pics + "news.png"; onTapped: root.newsList() }
            Tile { objectName: "btnContact"; caption: "联系我们"; icon: root.pics + "contact.png"; onTapped: root.contactUs() }
            Tile { objectName: "btnPhone"; caption: "预订电话"; icon: root.pics + "phone.png"; onTapped: root.dial() }
            Tile { objectName: "btnWebsite"; caption: "官方网站"; icon: root.pics + "www.png"; onTapped: root.openWebsite() }
        }
    }
}
