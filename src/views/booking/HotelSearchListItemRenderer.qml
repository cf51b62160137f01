import QtQuick
import Solvane.Core as Core

Core.HotelSearchListItemRenderer {
    id: row
    height: 96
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
        width: 80; height: 80
        fillMode: Image.PreserveAspectCrop
        source: row.logoBytes
        Rectangle { anchors.fill: parent; color: "#eeeeee"; visible: logo.status !== Image.Ready; z: -1 }
    }
    Column {
        anchors.left: logo.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 8
        y: 8
        spacing: 4
        Text {
            objectName: "hotelName"
            width: parent.width
            text: row.hotel ? row.hotel.hotel_name : ""
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
            color: "#222222"
        }
        Text {
            objectName: "hotelAddress"
            width: parent.width
            text: row.hotel ? row.hotel.hotel_address : ""
            font.pixelSize: 12
            elide: Text.ElideRight
            color: "#777777"
        }
        Row {
            spacing: 6
            Rectangle {
                width: price.implicitWidth + 12; height: 22; radius: 3; color: "#e8891d"
                Text { id: price; objectName: "price"; anchors.centerIn: parent; text: row.hotel ? row.hotel.minListPriceDesc : ""; color: "#ffffff"; font.pixelSize: 13 }
            }
            Rectangle {
                width: review.implicitWidth + 12; height: 22; radius: 3; color: "#f1f1f1"
                Text {
                    id: review
                    anchors.centerIn: parent
                    text: row.hotel ? (row.hotel.review_count + "条评论") : ""
                    color: "#666666"; font.pixelSize: 12
                }
            }
        }
        Text {
            objectName: "info"
            text: row.info
            font.pixelSize: 12
            color: "#2a7ab0"
            visible: text.length > 0
        }
    }
}
