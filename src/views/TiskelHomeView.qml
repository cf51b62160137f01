import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// 缇斯克: the booking telephone as title (bar hidden by the style option "H"),
// a column of groups over its night-city background and the footer strip.
Core.TiskelHomeView {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    // The eight groups share the height between the bar and the footer, so the
    // last one is not left behind the footer on a phone; below 44 they scroll.
    readonly property real groupHeight: Math.max(44, Math.min(58, (groupsView.height - 32 - 7 * 10) / 8))
    readonly property string pics: "qrc:/vendor/images/"

    component Group: Item {
        id: group
        property alias icon: image.source
        property alias caption: label.text
        property alias note: noteLabel.text
        property bool highlight: false
        signal tapped()
        width: parent ? parent.width : 320
        height: root.groupHeight // qmllint disable unqualified
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: area.pressed ? "#3949AB" : (group.highlight ? "#E6FFB300" : "#B31A237E")
            border.color: group.highlight ? "#FFE082" : "#5C6BC0"
        }
        Image {
            id: image
            x: 12
            width: 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.left: image.source != "" ? image.right : parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            color: group.highlight ? "#1A237E" : "#FFFFFF"
            font.pixelSize: 17
            font.bold: group.highlight
        }
        Text {
            id: noteLabel
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            color: group.highlight ? "#1A237E" : "#E8EAF6"
            font.pixelSize: 13
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: group.tapped()
        }
    }

    BackgroundHomeViewSkin {
        anchors.fill: parent
        enabled: root.enabled

        TitleBar {
            id: titleBar
            visible: root.titleBarVisible
            title: root.title
            appBackButton: false
        }

        Flickable {
            id: groupsView
            anchors.top: titleBar.visible ? titleBar.bottom : parent.top
            anchors.bottom: footer.top
            anchors.left: parent.left
            anchors.right: parent.right
            contentHeight: groups.height + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: groups
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 10
                Group { objectName: "btnBooking"; caption: "酒店预订"; note: "官网优惠价"; icon: root.pics + "booking.png"; onTapped: root.hotelBooking() }
                Group { objectName: "btnMember"; caption: "会员中心"; icon: root.pics + "user.png"; onTapped: root.userCenter() }
                Group { objectName: "btnPromotions"; caption: "优惠促销"; icon: root.pics + "promotion.png"; onTapped: root.promotionList() }
                Group { objectName: "btnNews"; caption: "Tiskel动态"; icon: root.pics + "news.png"; onTapped: root.newsList() }
                Group { objectName: "btnShake"; caption: "摇一摇 赢好礼"; note: "每天三次机会 >"; highlight: true; onTapped: root.shakeHandler() }
                Group { objectName: "btnOrder"; caption: "订单查询"; icon: root.pics + "find.png"; onTapped: root.searchOrder() }
                Group { objectName: "btnContact"; caption: "联系我们"; icon: root.pics + "contact.png"; onTapped: root.contactUs() }
                Group { objectName: "btnWebsite"; caption: "官方网站"; icon: root.pics + "www.png"; onTapped: root.openWebsite() }
            }
        }

        Image {
            id: footer
            objectName: "footer"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: width / 6
            source: root.pics + "footer.png"
            fillMode: Image.PreserveAspectCrop
        }
    }
}
