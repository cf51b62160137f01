import QtQuick
import Solvane
import Solvane.Core as Core

Core.OrderItemRender {
    id: row
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    PelvaroListItem {
        id: frame
        width: row.width
        Column {
            width: frame.width - 2 * 22
            spacing: 4
            Text {
                textFormat: Text.PlainText
                objectName: "title"
                width: parent.width
                text: row.titleText
                color: "#222222"
                font.pixelSize: 16
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                objectName: "stay"
                width: parent.width
                text: row.stayText
                color: "#555555"
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                objectName: "status"
                width: parent.width
                text: row.statusText
                color: "#555555"
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
