import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinAgreement {
    id: screen
    readonly property string title: "注册协议"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#FFFFFF" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    Flickable {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: lbl.implicitHeight + 32
        clip: true
        Text {
            id: lbl
            objectName: "lbl"
            x: 16
            y: 16
            width: parent.width - 32
            text: screen.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#333333"
            font.pixelSize: 15
            lineHeight: 1.3
        }
    }
}
