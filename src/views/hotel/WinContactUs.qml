import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinContactUs {
    id: screen
    readonly property string title: "联系我们"
    readonly property var config: Core.AppConfig
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    component InfoLine: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: "#333333"
        wrapMode: Text.Wrap
    }

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: bar
        title: screen.title
    }

    Flickable {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: column.implicitHeight + 24

        ColumnLayout {
            id: column
            y: 12
            width: body.width
            spacing: 8

            InfoLine { objectName: "lblName"; text: screen.config.name; font.pixelSize: 17; font.bold: true }
            InfoLine { objectName: "lblPhone"; text: "电话：" + screen.config.phone; visible: screen.config.phone !== "" }
            InfoLine {
                id: lblBookingPhone
                objectName: "lblBookingPhone"
                visible: screen.bookingPhoneVisible
                text: "预订热线：" + screen.config.booking_phone
                color: "#A95700"
                font.bold: true
            }
            InfoLine { objectName: "lblFax"; text: "传真：" + screen.config.fax; visible: screen.config.fax !== "" }
            InfoLine { objectName: "lblEmail"; text: "邮箱：" + screen.config.email; visible: screen.config.email !== "" }
            InfoLine { objectName: "lblAddress"; text: "地址：" + screen.config.address; visible: screen.config.address !== "" }
            InfoLine {
                objectName: "lblWebsite"
                text: "网站：" + screen.config.website
                color: "#3A6EA5"
                font.underline: true
                MouseArea { anchors.fill: parent; onClicked: screen.openWebsite() }
            }

            Rectangle { Layout.fillWidth: true; Layout.topMargin: 6; height: 1; color: "#DDDDDD" }
            InfoLine { text: "在线留言"; font.pixelSize: 16; font.bold: true }

            Field { id: userName; label: "姓名"; input.objectName: "user_name"; Layout.fillWidth: true }
            Field {
                id: mobile
                label: "手机"
                input.objectName: "mobile"
                input.inputMethodHints: Qt.ImhDialableCharactersOnly
                Layout.fillWidth: true
            }
            Field {
                id: email
                label: "邮箱"
                input.objectName: "email"
                input.inputMethodHints: Qt.ImhEmailCharactersOnly
                Layout.fillWidth: true
            }
            TextArea {
                id: content
                objectName: "content"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.preferredHeight: 120
                placeholderText: "请输入您的问题"
                placeholderTextColor: "#767676"
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font.pixelSize: 15
                background: Rectangle {
                    radius: 4
                    color: "#FFFFFF"
                    border.width: 1
                    border.color: content.activeFocus ? Core.SkinPalette.accent : "#CFCFCF"
                }
            }
            SkinnedButton {
                id: submitBtn
                objectName: "submitBtn"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.preferredHeight: 46
                enabled: screen.submitEnabled
                text: "提交留言"
                fontSize: 17
                background: ButtonSkin { host: submitBtn.skinHost }
                onClicked: screen.submit(userName.value, mobile.value, email.value, content.text)
            }
        }
    }
}
