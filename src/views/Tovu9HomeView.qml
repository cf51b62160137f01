import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// 途悠9: the banner carousel over the tiles on plain white; the exit control in
// the title bar on every platform.
Core.Tovu9HomeView {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    readonly property string pics: "qrc:/vendor/images/"

    component Tile: GroupButton {
        id: tile
        property alias icon: image.source
        property alias caption: label.text
        property string glyph
        width: (tiles.width - tiles.spacing) / 2 // qmllint disable unqualified
        height: 76
        backColor: "#FFF4F5"
        borderColor: "#D7263D"
        borderAlpha: 0.35
        Image {
            id: image
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            visible: tile.glyph === ""
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Rectangle {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            radius: 22
            visible: tile.glyph !== ""
            color: "#D7263D"
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: tile.glyph
                color: "#FFFFFF"
                font.pixelSize: 16
                font.bold: true
            }
        }
        Text {
            textFormat: Text.PlainText
            id: label
            x: 70
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 76
            elide: Text.ElideRight
            color: "#333333"
            font.pixelSize: 15
        }
    }

    Rectangle {
        anchors.fill: parent
        color: root.backColor
    }

    TitleBar {
        id: titleBar
        title: root.title
        color: "#D7263D"
        navigationContent: Rectangle {
            objectName: "btnExit"
            visible: root.exitVisible
            width: 56
            height: 32
            radius: 4
            color: exitArea.pressed ? "#8E1324" : "#B01D31"
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "退出"
                color: "#FFFFFF"
                font.pixelSize: 14
            }
            MouseArea {
                id: exitArea
                anchors.fill: parent
                onClicked: root.exitApp()
            }
        }
    }

    Flickable {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: lay.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: lay
            width: parent.width
            spacing: 12
            bottomPadding: 12

            ImageShutters {
                id: imageSwither
                objectName: "imageSwither"
                width: lay.width
                height: implicitHeight
                source: root.banner
            }

            Grid {
                id: tiles
                anchors.horizontalCenter: parent.horizontalCenter
                width: lay.width - 24
                columns: 2
                spacing: 10

                Tile { objectName: "btnBooking"; caption: "酒店预订"; icon: root.pics + "hotel.png"; onClicked: root.hotelBooking() }
                Tile { objectName: "btnPhone"; caption: "预订电话"; icon: root.pics + "contact.png"; onClicked: root.dial() }
                Tile { objectName: "btnMember"; caption: "会员中心"; glyph: "VIP"; onClicked: root.userCenter() }
                Tile { objectName: "btnOrder"; caption: "订单查询"; icon: root.pics + "find.png"; onClicked: root.searchOrder() }
                Tile { objectName: "btnNews"; caption: "新闻动态"; icon: root.pics + "news.png"; onClicked: root.newsList() }
                Tile { objectName: "btnMobileSite"; caption: "手机官网"; icon: root.pics + "maps.png"; onClicked: root.openMobileSite() }
                Tile { objectName: "btnClientPage"; caption: "客房介绍"; glyph: "9"; onClicked: root.openClientPage() }
            }

            Image {
                objectName: "footer"
                width: lay.width
                height: width * implicitHeight / Math.max(1, implicitWidth)
                source: root.pics + "footer.png"
                fillMode: Image.PreserveAspectFit
            }
        }
    }
}
