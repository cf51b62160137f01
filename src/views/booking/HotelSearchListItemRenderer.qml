import QtQuick
import Solvane
import Solvane.Core as Core

// A rate-search result in the row frame: logo, name, address, price and
// reviews, and the distance when a position is known.
Core.HotelSearchListItemRenderer {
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
                width: 72; height: 72
                fillMode: Image.PreserveAspectCrop
                source: row.logoBytes
                Rectangle { anchors.fill: parent; color: "#EEEEEE"; visible: logo.status !== Image.Ready; z: -1 }
            }
            Column {
                id: texts
                anchors.left: logo.right
                anchors.leftMargin: 10
                anchors.right: parent.right
                spacing: 4
                Text {
                    textFormat: Text.PlainText
                    objectName: "hotelName"
                    width: parent.width
                    text: row.hotel ? row.hotel.hotel_name : ""
                    font.pixelSize: 15
                    font.bold: true
                    elide: Text.ElideRight
                    color: "#222222"
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "hotelAddress"
                    width: parent.width
                    text: row.hotel ? row.hotel.hotel_address : ""
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    color: "#666666"
                }
                Row {
                    spacing: 6
                    Rectangle {
                        width: price.width + 12; height: 22; radius: 3; color: "#A65000"
                        Text {
                            id: price
                            textFormat: Text.PlainText
                            objectName: "price"
                            anchors.centerIn: parent
                            // A long price shrinks beside the reviews and keeps every digit.
                            width: Math.min(implicitWidth, texts.width - reviewBadge.width - 6 - 12)
                            height: parent.height
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: row.hotel ? row.hotel.minListPriceDesc : ""
                            color: "#FFFFFF"
                            font.pixelSize: 13
                        }
                    }
                    Rectangle {
                        id: reviewBadge
                        width: review.implicitWidth + 12; height: 22; radius: 3; color: "#F1F1F1"
                        Text {
                            id: review
                            textFormat: Text.PlainText
                            objectName: "reviews"
                            anchors.centerIn: parent
                            text: row.hotel ? (row.hotel.review_count + "条评论") : ""
                            color: "#666666"; font.pixelSize: 12
                        }
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "info"
                    text: row.info
                    font.pixelSize: 12
                    color: "#2771A4"
                    visible: text.length > 0
                }
            }
        }
    }
}
