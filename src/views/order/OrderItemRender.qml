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
                objectName: "title"
                width: parent.width
                text: row.titleText
                color: "#222222"
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                objectName: "stay"
                width: parent.width
                text: row.stayText
                color: "#555555"
                font.pixelSize: 14
            }
            Text {
                objectName: "status"
                width: parent.width
                text: row.statusText
                color: "#777777"
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }
    }
}
