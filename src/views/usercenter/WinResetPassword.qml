import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinResetPassword {
    id: screen
    readonly property string title: "重置密码"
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

        Text {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            text: Core.Phrases.keep("请输入注册时填写的证件号和手机号码，新密码将以短信发送到您的手机。")
            wrapMode: Text.Wrap
            color: "#555555"
            font.pixelSize: 14
        }
        Field {
            id: idCardNo
            Layout.fillWidth: true
            label: "证件号"
            input.objectName: "idCardNo"
            enabled: !screen.sending
            input.inputMethodHints: Qt.ImhNoPredictiveText
        }
        Field {
            id: mobile
            Layout.fillWidth: true
            label: "手机"
            input.objectName: "mobile"
            enabled: !screen.sending
            input.inputMethodHints: Qt.ImhDialableCharactersOnly
        }
        Button {
            objectName: "resetBtn"
            enabled: !screen.sending
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: 48
            text: screen.sending ? "正在重置…" : "重置密码"
            font.pixelSize: 18
            onPressed: screen.reset(idCardNo.value, mobile.value)
        }
    }
}
