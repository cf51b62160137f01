import QtQuick
import Solvane
import Solvane.Core as Core

// A row of the points log: what happened with the points, and when.
Item {
    id: row
    property var record
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    PelvaroListItem {
        id: frame
        width: row.width
        Column {
            width: frame.width - 2 * 22
            spacing: 4
            Text {
                objectName: "desc"
                width: parent.width
                // A deposit entry moves no points: its type and amount instead.
                text: !row.record ? "" : row.record.scoreLogDesc !== "" ? row.record.scoreLogDesc
                                       : row.record.logTypeDesc + " ￥" + Core.Numbers.amount(row.record.deposit_money)
                textFormat: Text.PlainText
                color: row.record && row.record.score < 0 ? "#CC302C" : "#222222"
                font.pixelSize: 16
                elide: Text.ElideRight
            }
            Text {
                objectName: "when"
                width: parent.width
                text: row.record ? (row.record.log_time || row.record.log_date || "")
                                   + (row.record.note ? "  " + row.record.note : "") : ""
                textFormat: Text.PlainText
                color: "#6C6C6C"
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }
    }
}
