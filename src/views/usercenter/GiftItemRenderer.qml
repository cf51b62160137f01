import QtQuick
import Solvane
import Solvane.Core as Core

Core.GiftItemRenderer {
    id: row
    readonly property Core.Gift gift: row.record as Core.Gift
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    PelvaroListItem {
        id: frame
        width: row.width
        Row {
            spacing: 12
            Rectangle {
                width: 72
                height: 72
                radius: 4
                color: "#EEEEEE"
                Image {
                    id: img
                    objectName: "img"
                    anchors.fill: parent
                    source: row.logoBytes
                    visible: String(row.logoBytes) !== ""
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: false
                }
            }
            Column {
                width: frame.width - 2 * 22 - 84
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    objectName: "name"
                    width: parent.width
                    text: row.gift ? row.gift.name : ""
                    textFormat: Text.PlainText
                    color: "#222222"
                    font.pixelSize: 16
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "score"
                    width: parent.width
                    text: row.gift && !isNaN(row.gift.score) ? Core.Numbers.text(row.gift.score) + " 积分" : ""
                    color: "#CC302C"
                    font.pixelSize: 14
                }
            }
        }
    }
}
