import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// 美林's restaurant page: its restaurants and the booking line, each dialled on tap.
Core.MerrinFood {
    id: screen
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640

    component Line: Rectangle {
        id: line
        property alias caption: captionLabel.text
        property alias number: numberLabel.text
        signal tapped()
        width: parent ? parent.width : 320
        height: 64
        radius: 10
        color: area.pressed ? "#DCEFE8" : "#FFFFFF"
        border.color: "#CFE3DA"
        Column {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text { id: captionLabel; textFormat: Text.PlainText; color: "#1F3F36"; font.pixelSize: 16; font.bold: true }
            Text { id: numberLabel; textFormat: Text.PlainText; color: "#1F6F5C"; font.pixelSize: 15 }
        }
        Text {
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "拨打 >"
            color: "#1F6F5C"
            font.pixelSize: 14
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: line.tapped()
        }
    }

    Rectangle { anchors.fill: parent; color: "#F6F3EA" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    Column {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        spacing: 12
        Text {
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.WordWrap
            text: "美林酒店各餐厅每日 11:00–14:00、17:00–21:30 营业，欢迎来电预订包间与宴会。"
            color: "#4E5F58"
            font.pixelSize: 14
        }
        Line { objectName: "food0"; caption: "江南厅 · 中餐"; number: screen.phones[0] || ""; onTapped: screen.call(0) }
        Line { objectName: "food1"; caption: "林间 · 西餐自助"; number: screen.phones[1] || ""; onTapped: screen.call(1) }
        Line { objectName: "food2"; caption: "茶语 · 大堂吧"; number: screen.phones[2] || ""; onTapped: screen.call(2) }
        Line { objectName: "food3"; caption: "宴会预订专线"; number: screen.phones[3] || ""; onTapped: screen.call(3) }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.WordWrap
            text: "住店客人用餐可享会员折扣，详情请咨询餐厅。"
            color: "#646F69"
            font.pixelSize: 13
        }
    }
}
