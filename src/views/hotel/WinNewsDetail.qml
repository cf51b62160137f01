import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinNewsDetail {
    id: screen
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#DDDDDD" }

    TitleBar {
        id: bar
        title: screen.title
    }

    Flickable {
        id: body
        objectName: "body"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: column.implicitHeight + 24
        Column {
            id: column
            x: 12
            y: 12
            width: body.width - 24
            spacing: 12
            Image {
                id: img
                objectName: "img"
                visible: String(screen.img) !== ""
                width: parent.width
                height: visible && implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                fillMode: Image.PreserveAspectFit
                source: screen.img
            }
            Text {
                objectName: "newsContent"
                width: parent.width
                text: screen.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 15
                lineHeight: 1.3
                color: "#222222"
            }
        }
    }
}
