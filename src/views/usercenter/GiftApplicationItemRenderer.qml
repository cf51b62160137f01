import QtQuick
import QtQuick.Controls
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
            height: texts.implicitHeight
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
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "detail"
                    width: parent.width
                    text: row.record ? Core.Numbers.text(row.record.score) + " 积分  " + (row.record.apply_time || "") : ""
                    textFormat: Text.PlainText
                    color: "#777777"
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
            }
            Button {
                id: status
                objectName: "status"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.record ? (row.record.apply_status === 0 ? row.record.applyStatusDesc + " · 点击取消"
                                                                   : row.record.applyStatusDesc) : ""
                enabled: row.record ? row.record.apply_status === 0 : false
                font.pixelSize: 13
                focusPolicy: Qt.NoFocus
                hoverEnabled: false
            }
        }
    }
}
