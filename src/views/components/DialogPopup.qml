import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// One alert or confirmation: a panel on a half-dark veil over the whole app.
Rectangle {
    id: root
    objectName: "dialog"
    property string text
    property bool isAlert: false
    property bool modal: true
    // The captions of a confirmation's two controls.
    property string okText: "确定"
    property string cancelText: "取消"
    color: Qt.rgba(0, 0, 0, 0.5)

    // Modal: the veil takes every touch; a tap on it does nothing.
    MouseArea {
        anchors.fill: parent
        enabled: root.modal
        hoverEnabled: root.modal
        preventStealing: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Rectangle {
        id: panel
        objectName: "panel"
        width: Math.min(root.width - 40, 300)
        // Never taller than the app: a long text scrolls inside, the buttons stay.
        readonly property real maxHeight: Math.max(0, root.height - 40)
        // The title, the spacing and the button rows around the message.
        readonly property real chrome: 40 + 18 + 18 + hboxConfirm.height + hboxAlert.height + 14
        height: column.implicitHeight
        anchors.centerIn: parent
        radius: 6
        color: "#FFFFFF"
        clip: true

        Column {
            id: column
            width: parent.width

            Rectangle {
                width: parent.width
                height: 40
                color: "#3A6EA5"
                Text {
                    textFormat: Text.PlainText
                    objectName: "panelTitle"
                    anchors.centerIn: parent
                    text: root.isAlert ? "提示" : "确认"
                    color: "#FFFFFF"
                    font.pixelSize: 16
                    font.bold: true
                }
            }
            Item { width: 1; height: 18 }
            Flickable {
                id: messageScroll
                objectName: "messageScroll"
                x: 16
                width: parent.width - 32
                height: Math.min(message.implicitHeight, Math.max(0, panel.maxHeight - panel.chrome))
                contentHeight: message.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Shown only when the text does not fit: a hint that it scrolls.
                ScrollBar.vertical: ScrollBar {
                    visible: messageScroll.contentHeight > messageScroll.height + 0.5
                    policy: ScrollBar.AlwaysOn
                }
                Text {
                    id: message
                    objectName: "message"
                    textFormat: Text.PlainText
                    width: messageScroll.width
                    text: Core.Phrases.keep(root.text)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 15
                    color: "#333333"
                }
            }
            Item { width: 1; height: 18 }
            Row {
                id: hboxConfirm
                objectName: "hboxConfirm"
                visible: !root.isAlert
                height: visible ? implicitHeight : 0
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                SkinnedButton {
                    id: cancelBtn
                    objectName: "cancelBtn"
                    text: root.cancelText
                    width: 100
                    height: 44
                    background: ButtonSkin { host: cancelBtn.skinHost }
                    onClicked: Core.Dialog.cancel(root)
                }
                SkinnedButton {
                    id: okBtn
                    objectName: "okBtn"
                    text: root.okText
                    width: 100
                    height: 44
                    background: ButtonSkin { host: okBtn.skinHost }
                    onClicked: Core.Dialog.okHandler(root)
                }
            }
            Row {
                id: hboxAlert
                objectName: "hboxAlert"
                visible: root.isAlert
                height: visible ? implicitHeight : 0
                anchors.horizontalCenter: parent.horizontalCenter
                SkinnedButton {
                    id: alertOkBtn
                    objectName: "alertOkBtn"
                    text: "确定"
                    width: 120
                    height: 44
                    background: ButtonSkin { host: alertOkBtn.skinHost }
                    onClicked: Core.Dialog.okHandler(root)
                }
            }
            Item { width: 1; height: 14 }
        }
    }
}
