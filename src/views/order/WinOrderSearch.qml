import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinOrderSearch {
    id: screen
    readonly property string title: "查询订单"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    ColumnLayout {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 16
        spacing: 10

        Field {
            id: roomOrderId
            Layout.fillWidth: true
            label: "订单号"
            input.objectName: "roomOrderId"
            input.inputMethodHints: Qt.ImhPreferNumbers
        }
        Field {
            id: mobileOrEmail
            Layout.fillWidth: true
            label: "手机/邮箱"
            input.objectName: "mobileOrEmail"
            input.inputMethodHints: Qt.ImhNoAutoUppercase
        }
        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            text: Core.Phrases.keep("请输入订单号，以及预订时填写的手机号或Email邮箱")
            wrapMode: Text.Wrap
            color: "#6D6D6D"
            font.pixelSize: 13
        }
        Button {
            objectName: "searchBtn"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: 48
            enabled: !screen.searching
            text: "查询"
            font.pixelSize: 18
            onPressed: screen.searchOrder(roomOrderId.value, mobileOrEmail.value)
        }
    }
}
