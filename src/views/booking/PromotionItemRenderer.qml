import QtQuick
import Solvane
import Solvane.Core as Core

// A promotion in the row frame: its name and its terms.
Item {
    id: row
    property var record
    property bool highlighted: false
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    PelvaroListItem {
        id: frame
        anchors.fill: parent
        Column {
            width: row.width - 2 * frame.skin.inset - 2 * Core.Units.dp(6)
            spacing: 6
            Text {
                objectName: "promotionName"
                width: parent.width
                text: row.record ? row.record.name : ""
                textFormat: Text.PlainText
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
                color: "#A95700"
            }
            Text {
                objectName: "promotionDesc"
                width: parent.width
                text: row.record ? row.record.desc : ""
                textFormat: Text.PlainText
                font.pixelSize: 13
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: "#666666"
            }
        }
    }
    // The list's usual selection highlight.
    Rectangle {
        anchors.fill: parent
        anchors.margins: Core.Units.dp(4)
        radius: Core.Units.dp(6)
        color: "#303A6EA5"
        visible: row.highlighted
    }
}
