import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinModifyProfile {
    id: screen
    readonly property string title: "修改资料"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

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
            id: mobile
            Layout.fillWidth: true
            label: "手机"
            input.objectName: "mobile"
            enabled: !screen.sending
            input.inputMethodHints: Qt.ImhDialableCharactersOnly
            Component.onCompleted: value = screen.member ? screen.member.mobile : ""
        }
        Field {
            id: email
            Layout.fillWidth: true
            label: "电子邮箱"
            input.objectName: "email"
            enabled: !screen.sending
            input.inputMethodHints: Qt.ImhEmailCharactersOnly
            Component.onCompleted: value = screen.member ? screen.member.email : ""
        }
        Field {
            id: marryDay
            Layout.fillWidth: true
            label: "结婚纪念日"
            input.objectName: "marryDay"
            enabled: !screen.sending
            input.placeholderText: "2000-01-01"
            Component.onCompleted: value = screen.member ? screen.member.marry_day : ""
        }
        Button {
            objectName: "submitBtn"
            enabled: !screen.sending
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: 48
            text: screen.sending ? "正在保存…" : "保存"
            font.pixelSize: 18
            onClicked: screen.submit(mobile.value, email.value, marryDay.value)
        }
    }
}
