import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

// 美林: the bar banner, big picture tiles, the two client pages and a row of
// text links; no title bar and the plain screen skin.
Core.MerrinHomeView {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    readonly property string pics: "qrc:/vendor/"

    component Tile: Item {
        id: tile
        property alias icon: image.source
        property alias caption: label.text
        signal tapped()
        Layout.fillWidth: true
        Layout.preferredHeight: root.imageWidth + 34 // qmllint disable unqualified
        opacity: area.pressed ? 0.7 : 1
        Image {
            id: image
            width: root.imageWidth // qmllint disable unqualified
            height: root.imageWidth // qmllint disable unqualified
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            id: label
            textFormat: Text.PlainText
            anchors.top: image.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#1F3F36"
            font.pixelSize: 14
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: tile.tapped()
        }
    }
    // A client page: a tile of the chain's green with a gold rim, like the
    // picture tiles' round frames.
    component ClientPage: Rectangle {
        id: page
        property alias caption: pageLabel.text
        signal tapped()
        Layout.fillWidth: true
        Layout.preferredHeight: 44
        radius: 22
        color: pageArea.pressed ? "#0E3B31" : "#1F6F5C"
        border.color: "#D8BE78"
        border.width: 2
        Text {
            id: pageLabel
            anchors.centerIn: parent
            width: parent.width - 24
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#FFF6DC"
            font.pixelSize: 15
            font.bold: true
        }
        MouseArea {
            id: pageArea
            anchors.fill: parent
            onClicked: page.tapped()
        }
    }
    component Link: Text {
        id: link
        signal tapped()
        textFormat: Text.PlainText
        color: linkArea.pressed ? "#0E3B31" : "#1F6F5C"
        font.pixelSize: 15
        font.underline: true
        MouseArea {
            id: linkArea
            anchors.fill: parent
            anchors.margins: -6
            onClicked: link.tapped()
        }
    }

    // The plain screen skin: the chain's home colour, no picture.
    Rectangle {
        objectName: "homeBackground"
        anchors.fill: parent
        color: root.backColor !== "" ? root.backColor : "#FFFFFF"
    }

    // Its title is set but never seen: the bar is hidden.
    TitleBar {
        id: titleBar
        visible: false
        title: root.title
        appBackButton: false
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Image {
            objectName: "barBanner"
            Layout.fillWidth: true
            Layout.preferredHeight: width / 3
            source: root.pics + "assets/bar_banner.png"
            fillMode: Image.PreserveAspectCrop
            Image {
                objectName: "barLogo"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10
                width: root.imageWidth * 0.8
                height: width
                source: root.pics + "assets/bar_logo.png"
            }
            Link {
                objectName: "websiteLink"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10
                text: "官方网站 >"
                color: "#F3DFA2"
                onTapped: root.openWebsite()
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.topMargin: 18
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            columns: 3
            rowSpacing: 14
            Tile { objectName: "btnIntroduce"; caption: "集团介绍"; icon: root.pics + "images/hotel.png"; onTapped: root.introduce() }
            Tile { objectName: "btnBooking"; caption: "客房预订"; icon: root.pics + "images/booking.png"; onTapped: root.booking() }
            Tile { objectName: "btnFood"; caption: "餐饮预订"; icon: root.pics + "images/promotion.png"; onTapped: root.food() }
            Tile { objectName: "btnMember"; caption: "会员中心"; icon: root.pics + "images/user.png"; onTapped: root.userCenter() }
            Tile { objectName: "btnComment"; caption: "意见建议"; icon: root.pics + "images/contact.png"; onTapped: root.commentUs() }
            Tile { objectName: "btnContact"; caption: "联系我们"; icon: root.pics + "images/phone.png"; onTapped: root.contactUs() }
        }

        // The two client pages; while the review switch is on they and their gaps are gone.
        RowLayout {
            objectName: "clientPages"
            visible: root.clientPagesVisible
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 0
            Item { objectName: "space1"; visible: root.clientPagesVisible; Layout.preferredWidth: 8 }
            ClientPage {
                objectName: "btn1"
                visible: root.clientPagesVisible
                caption: "城市资讯"
                onTapped: root.openBtn1()
            }
            Item { objectName: "space2"; visible: root.clientPagesVisible; Layout.preferredWidth: 16 }
            ClientPage {
                objectName: "btn2"
                visible: root.clientPagesVisible
                caption: "美林动态"
                onTapped: root.openBtn2()
            }
        }

        Item { Layout.fillHeight: true }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            color: "#E7E0CC"
            Column {
                anchors.centerIn: parent
                spacing: 12
                Link {
                    objectName: "phoneLink"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "预订热线：" + Core.AppConfig.booking_phone
                    font.pixelSize: 17
                    font.bold: true
                    onTapped: root.dial()
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 26
                    Row {
                        spacing: 4
                        Image { width: 18; height: 18; source: root.pics + "images/news.png"; anchors.verticalCenter: parent.verticalCenter }
                        Link { objectName: "newsLink"; text: "新闻资讯"; onTapped: root.newsList() }
                    }
                    Link { objectName: "promotionLink"; text: "优惠促销"; onTapped: root.promotionList() }
                    Row {
                        spacing: 4
                        Image { width: 18; height: 18; source: root.pics + "images/maps.png"; anchors.verticalCenter: parent.verticalCenter }
                        Link { objectName: "mapLink"; text: "酒店地图"; onTapped: root.map() }
                    }
                }
            }
        }
    }
}
