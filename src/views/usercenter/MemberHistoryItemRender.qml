import QtQuick
import Solvane
import Solvane.Core as Core

Core.MemberHistoryItemRender {
    id: row
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    PelvaroListItem {
        id: frame
        width: row.width
        Item {
            width: frame.width - 2 * 22
            height: Math.max(texts.implicitHeight, reviewState.height)
            Column {
                id: texts
                width: parent.width - reviewState.width - 8
                spacing: 4
                // Server texts wrap to two lines at most; nothing of the room is cut
                // at 360 wide.
                Text {
                    objectName: "hotel"
                    width: parent.width
                    text: row.hotelText
                    textFormat: Text.PlainText
                    color: "#222222"
                    font.pixelSize: 16
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "room"
                    width: parent.width
                    visible: text !== ""
                    text: row.roomText
                    textFormat: Text.PlainText
                    color: "#444444"
                    font.pixelSize: 14
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "stay"
                    width: parent.width
                    text: row.stayText
                    textFormat: Text.PlainText
                    color: "#555555"
                    font.pixelSize: 14
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "fee"
                    width: parent.width
                    text: row.feeText
                    color: "#595959"
                    font.pixelSize: 13
                    elide: Text.ElideRight
                }
            }
            // Only shows the state; the row's tap does the work.
            StatusTag {
                id: reviewState
                objectName: "reviewState"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.buttonText
                tone: row.reviewed ? "done" : "action"
                maximumWidth: 80
            }
        }
    }
}
