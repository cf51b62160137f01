import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

// A column of entries over the home background (home style "g2").
Core.GroupHome2View {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640

    component Entry: Rectangle {
        id: entry
        property alias caption: label.text
        signal tapped()
        signal touched()
        Layout.fillWidth: true
        Layout.preferredHeight: visible ? 52 : 0
        radius: 8
        color: area.pressed ? "#E9DFC8" : "#F2FFFFFF"
        border.color: "#D8CBAE"
        Text {
            textFormat: Text.PlainText
            id: label
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            color: "#3B3326"
            font.pixelSize: 17
        }
        Text {
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: "#786C52"
            font.pixelSize: 22
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onPressed: entry.touched()
            onClicked: entry.tapped()
        }
    }

    BackgroundHomeViewSkin {
        anchors.fill: parent
        enabled: root.enabled

        TitleBar {
            id: titleBar
            visible: root.titleBarVisible
            title: ""
            appBackButton: false
            Text {
                // In the place of the title text; a tap dials the booking line.
                objectName: "lblTitle"
                parent: titleBar
                anchors.centerIn: parent
                width: parent.width - 24
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: Core.AppConfig.booking_phone ? root.title + "  ☎ " + Core.AppConfig.booking_phone : root.title
                color: "#FFFFFF"
                font.pixelSize: 17
                font.bold: true
                MouseArea { anchors.fill: parent; onClicked: root.dial() }
            }
        }

        ColumnLayout {
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            anchors.topMargin: 32
            spacing: 12

            Entry { objectName: "btnBooking"; caption: "酒店预订"; onTouched: root.hotelBooking() }
            Entry { objectName: "btnMember"; caption: "会员中心"; onTapped: root.userCenter() }
            Entry { objectName: "btnNews"; caption: "新闻动态"; onTapped: root.newsList() }
            Entry { objectName: "btnOrder"; caption: "订单查询"; onTapped: root.searchOrder() }
            Entry { objectName: "btnContact"; caption: "联系我们"; onTapped: root.contactUs() }
            Entry { objectName: "btnExit"; caption: "退出"; visible: root.exitVisible; onTapped: root.exitApp() }
        }
    }
}
