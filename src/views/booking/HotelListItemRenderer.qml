import QtQuick
import Solvane.Core as Core

Core.HotelListItemRenderer {
    id: row
    height: 72
    readonly property var hotel: record

    Rectangle {
        anchors.fill: parent
        color: "#ffffff"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#e2e2e2" }
    }
    Image {
        id: logo
        objectName: "logo"
        x: 8; y: 8
        width: 56; height: 56
        fillMode: Image.PreserveAspectCrop
        source: row.b
        Rectangle { anchors.fill: parent; color: "#eeeeee"; visible: logo.status !== Image.Ready; z: -1 }
    }
    Column {
        anchors.left: logo.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        Text {
            objectName: "hotelName"
            width: parent.width
            text: row.hotel ? row.hotel.name : ""
            font.pixelSize: 16
            elide: Text.ElideRight
            color: "#222222"
        }
        Text {
            objectName: "hotelAddress"
            width: parent.width
            text: row.hotel ? row.hotel.address : ""
            font.pixelSize: 12
            elide: Text.ElideRight
            color: "#777777"
        }
    }
}
