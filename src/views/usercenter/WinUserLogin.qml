import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinUserLogin {
    id: screen
    readonly property string title: "会员登录"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        navigationContent: TitleBarButton {
            objectName: "backBtn"
            text: "返回"
            onPressed: screen.back()
        }
    }

    ColumnLayout {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 16
        spacing: 10

        Field {
            id: cardNo
            Layout.fillWidth: true
            label: "卡号"
            input.objectName: "cardNo"
            input.inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            value: screen.savedCardNo
        }
        Field {
            id: password
            Layout.fillWidth: true
            label: "密码"
            input.objectName: "password"
            input.echoMode: TextInput.Password
            input.inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
        }
        CheckBox {
            id: savePassword
            objectName: "savePassword"
            Layout.leftMargin: 100
            text: "记住密码"
            checked: false
            font.pixelSize: 14
        }
        Button {
            objectName: "loginBtn"
            enabled: !screen.sending
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: 48
            text: screen.sending ? "正在登录…" : "登录"
            font.pixelSize: 18
            onPressed: screen.login(cardNo.value, password.value, savePassword.checked)
        }
        Button {
            objectName: "bookingBtn"
            visible: screen.bookingVisible
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: 44
            text: "不登录，直接预订"
            font.pixelSize: 16
            onPressed: screen.booking()
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Text {
                textFormat: Text.PlainText
                objectName: "signUp"
                text: "注册会员"
                color: Core.SkinPalette.accent
                font.pixelSize: 15
                font.underline: true
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: screen.signUp() }
            }
            Item { Layout.fillWidth: true }
            Text {
                textFormat: Text.PlainText
                objectName: "forgetPass"
                text: "忘记密码"
                color: Core.SkinPalette.accent
                font.pixelSize: 15
                font.underline: true
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: screen.forget() }
            }
        }
    }
}
