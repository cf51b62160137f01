import QtQuick
import QtQuick.Controls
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
            height: texts.implicitHeight
            Column {
                id: texts
                width: parent.width - button.width - 8
                spacing: 4
                Text {
                    objectName: "title"
                    width: parent.width
                    text: row.titleText
                    textFormat: Text.PlainText
                    color: "#222222"
                    font.pixelSize: 16
                    font.bold: true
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
                    color: "#777777"
                    font.pixelSize: 13
                }
            }
            Button {
                id: button
                objectName: "reviewState"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.buttonText
                enabled: !row.reviewed
                font.pixelSize: 13
                // Only shows the state; the row's tap does the work.
                focusPolicy: Qt.NoFocus
                hoverEnabled: false
                down: false
            }
        }
    }
}
