import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// 泽尔: nine gold-ringed tiles over its dark background; the title bar (with its exit
// control) is hidden.
Core.ZELHomeView {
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
            color: "#E8CF86"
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
            color: "#E8CF86"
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
            Tile { objectName: "btnVipRight"; caption: "会员特权"; icon: root.pics + "find.png"; onTapped: root.vipRight() }
            Tile { objectName: "btnJoinUs"; caption: "合作加盟"; icon: root.pics + "maps.png"; onTapped: root.joinUs() }
            Tile { objectName: "btnOffers"; caption: "优惠活动"; icon: root.pics + "news.png"; onTapped: root.newsList() }
            Tile { objectName: "btnContact"; caption: "快速服务"; icon: root.pics + "contact.png"; onTapped: root.quicklyService() }
            Tile { objectName: "btnPhone"; caption: "预订电话"; icon: root.pics + "phone.png"; onTapped: root.dial() }
            Tile { objectName: "btnWebsite"; caption: "官方网站"; icon: root.pics + "www.png"; onTapped: root.openWebsite() }
        }
    }
}
