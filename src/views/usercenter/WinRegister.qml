import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinRegister {
    id: screen
    readonly property string title: "会员注册"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: addHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    Flickable {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: form.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: form
            objectName: "form"
            width: parent.width
            y: 16
            spacing: 10

            Field {
                Layout.fillWidth: true
                label: "姓名"
                input.objectName: "userName"
                enabled: !screen.sending
                value: screen.card ? screen.card.user_name : ""
                input.onTextEdited: if (screen.card) screen.card.user_name = input.text
            }
            Field {
                Layout.fillWidth: true
                label: "密码"
                input.objectName: "password"
                enabled: !screen.sending
                input.echoMode: TextInput.Password
                input.inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                value: screen.card ? screen.card.password : ""
                input.onTextEdited: if (screen.card) screen.card.password = input.text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Core.Units.dp(8)
                Text {
                    textFormat: Text.PlainText
                    Layout.leftMargin: Core.Units.dp(12)
                    Layout.preferredWidth: Core.Units.dp(84)
                    text: "证件类型"
                    color: "#555555"
                    font.pixelSize: Core.Units.dp(15)
                }
                Button {
                    objectName: "idCardType"
                    enabled: !screen.sending
                    Layout.fillWidth: true
                    Layout.rightMargin: Core.Units.dp(12)
                    implicitHeight: Core.Units.dp(40)
                    text: screen.card ? screen.card.idCardTypeName + "  ▸" : ""
                    font.pixelSize: Core.Units.dp(15)
                    onClicked: screen.chooseIdCardType()
                }
            }
            Field {
                Layout.fillWidth: true
                label: "证件号"
                input.objectName: "idCardNo"
                enabled: !screen.sending
                input.inputMethodHints: Qt.ImhNoPredictiveText
                value: screen.card ? screen.card.id_card_no : ""
                input.onTextEdited: if (screen.card) screen.card.id_card_no = input.text
            }
            Field {
                Layout.fillWidth: true
                label: "手机"
                input.objectName: "mobile"
                enabled: !screen.sending
                input.inputMethodHints: Qt.ImhDialableCharactersOnly
                value: screen.card ? screen.card.mobile : ""
                input.onTextEdited: if (screen.card) screen.card.mobile = input.text
            }
            Field {
                Layout.fillWidth: true
                label: "电子邮箱"
                input.objectName: "email"
                enabled: !screen.sending
                input.inputMethodHints: Qt.ImhEmailCharactersOnly
                value: screen.card ? screen.card.email : ""
                input.onTextEdited: if (screen.card) screen.card.email = input.text
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Core.Units.dp(8)
                Text {
                    textFormat: Text.PlainText
                    Layout.leftMargin: Core.Units.dp(12)
                    Layout.preferredWidth: Core.Units.dp(84)
                    text: "性别"
                    color: "#555555"
                    font.pixelSize: Core.Units.dp(15)
                }
                Switch {
                    id: sex
                    objectName: "sex"
                    enabled: !screen.sending
                    padding: 0
                    text: ""
                    checked: screen.card ? screen.card.gender === 0 : true
                    indicator: SexSkin {}
                    onToggled: if (screen.card) screen.card.gender = checked ? 0 : 1
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Core.Units.dp(8)
                spacing: 0
                CheckBox {
                    id: agree
                    objectName: "agree"
                    enabled: !screen.sending
                    text: "我已阅读并同意"
                    font.pixelSize: 14
                    checked: screen.draft ? screen.draft.agreed : false
                    onToggled: if (screen.draft) screen.draft.agreed = checked
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "agreementLink"
                    text: "《注册协议》"
                    color: Core.SkinPalette.accent
                    font.pixelSize: 14
                    font.underline: true
                    MouseArea { anchors.fill: parent; anchors.margins: -8; onPressed: screen.doRead() }
                }
                Item { Layout.fillWidth: true }
            }
            Button {
                objectName: "registerBtn"
                enabled: !screen.sending
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.preferredHeight: 48
                text: screen.sending ? "正在注册…" : "注册"
                font.pixelSize: 18
                onPressed: screen.doRegister(sex.checked)
            }
        }
    }
}
