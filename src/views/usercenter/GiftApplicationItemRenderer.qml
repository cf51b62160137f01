import QtQuick
import Solvane
import Solvane.Core as Core

// A row of the gift applications: the gift and quantity, the points and time,
// and the status (a pending one is cancelled by a tap on the row).
Item {
    id: row
    property var record
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    PelvaroListItem {
        id: frame
        width: row.width
        Item {
            width: frame.width - 2 * 22
            height: Math.max(texts.implicitHeight, status.height)
            Column {
                id: texts
                width: parent.width - status.width - 8
                spacing: 4
                Text {
                    objectName: "giftName"
                    width: parent.width
                    text: row.record ? row.record.gift_name + " × " + row.record.gift_quantity : ""
                    textFormat: Text.PlainText
                    color: "#222222"
                    font.pixelSize: 16
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "detail"
                    width: parent.width
                    text: row.record ? Core.Numbers.text(row.record.score) + " 积分  " + (row.record.apply_time || "") : ""
                    textFormat: Text.PlainText
                    color: "#595959"
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
            }
            // The status is read, not pressed: the row's tap cancels a pending one.
            StatusTag {
                id: status
                objectName: "status"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                maximumWidth: 150
                text: row.record ? (row.record.apply_status === 0 ? row.record.applyStatusDesc + " · 点击取消"
                                                                   : row.record.applyStatusDesc) : ""
                tone: row.record ? (["pending", "approved", "complete", "declined", "closed"][row.record.apply_status]
                                    || "closed") : "closed"
            }
        }
    }
}
