import QtQuick
import Solvane
import Solvane.Core as Core

// A branch in the row frame: logo, name and address.
Core.HotelListItemRenderer {
    id: row
    readonly property var hotel: record
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    PelvaroListItem {
        id: frame
        anchors.fill: parent
        Item {
            width: row.width - 2 * frame.skin.inset - 2 * Core.Units.dp(6)
            height: Math.max(logo.height, texts.implicitHeight)
            Image {
                id: logo
                objectName: "logo"
                width: 56; height: 56
                fillMode: Image.PreserveAspectCrop
                source: row.b
                Rectangle { anchors.fill: parent; color: "#EEEEEE"; visible: logo.status !== Image.Ready; z: -1 }
            }
            Column {
                id: texts
                anchors.left: logo.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                anchors.verticalCenter: logo.verticalCenter
                spacing: 6
                Text {
                    textFormat: Text.PlainText
                    objectName: "hotelName"
                    width: parent.width
                    text: row.hotel ? row.hotel.name : ""
                    font.pixelSize: 16
                    elide: Text.ElideRight
                    color: "#222222"
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "hotelAddress"
                    width: parent.width
                    text: row.hotel ? row.hotel.address : ""
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    color: "#6C6C6C"
                }
            }
        }
    }
}
