import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.RoomTypeStatusRenderer {
    id: row
    readonly property var room: record
    property color stop1: "#DBF1FD"
    property color stop2: "#CCECFD"
    // The owning list is to select this row.
    signal selectRequested()
    height: selected ? 160 : 40
    clip: true
    Behavior on height { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: row.stop1 }
            GradientStop { position: 1; color: row.stop2 }
        }
    }
    MouseArea {
        anchors.fill: parent
        property bool collapsed: false
        onPressed: collapsed = row.mouseDownHandler()
        onClicked: if (!collapsed) row.selectRequested()
    }
    Text {
        id: rname
        textFormat: Text.PlainText
        objectName: "rname"
        x: 10; height: 40
        // Up to the price, whatever its length.
        width: price.x - 10 - x
        verticalAlignment: Text.AlignVCenter
        text: row.room ? row.room.room_type_name : ""
        font.pixelSize: 15
        elide: Text.ElideRight
        color: "#222222"
    }
    Text {
        id: price
        textFormat: Text.PlainText
        objectName: "price"
        anchors.right: status.left
        anchors.rightMargin: 10
        height: 40
        // A long price shrinks within its share of the row and keeps every digit.
        width: Math.min(implicitWidth, row.width * 0.35)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignRight
        text: row.priceText
        font.pixelSize: 15
        color: "#9A4500"
    }
    Text {
        id: status
        textFormat: Text.PlainText
        objectName: "status"
        anchors.right: book.left
        anchors.rightMargin: 10
        height: 40
        verticalAlignment: Text.AlignVCenter
        text: row.statusText
        font.pixelSize: 13
        color: "#555555"
    }
    SkinnedButton {
        id: book
        objectName: "book"
        anchors.right: parent.right
        anchors.rightMargin: 6
        y: 4; height: 32; width: 60
        text: "预订"
        fontSize: 14
        enabled: row.room ? row.room.can_booking : false
        background: ButtonSkin { host: book.skinHost }
        onPressed: row.booking()
    }
    Image {
        id: logo
        objectName: "logo"
        x: 10; y: 46
        width: 120; height: 90
        fillMode: Image.PreserveAspectCrop
        source: row.logoBytes
    }
    // The server's description, bounded so the total below it always shows.
    Text {
        id: desc
        textFormat: Text.PlainText
        objectName: "desc"
        anchors.left: logo.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 46
        wrapMode: Text.Wrap
        maximumLineCount: 4
        elide: Text.ElideRight
        text: row.room ? (row.room.room_type_desc || "") : ""
        font.pixelSize: 12
        color: "#555555"
    }
    Text {
        textFormat: Text.PlainText
        objectName: "total"
        anchors.left: desc.left
        anchors.right: desc.right
        anchors.top: desc.text !== "" ? desc.bottom : desc.top
        anchors.topMargin: desc.text !== "" ? 4 : 0
        elide: Text.ElideRight
        text: row.room ? "共" + row.room.nights + "晚 总价 " + Core.Numbers.money(row.room.total_price) : ""
        font.pixelSize: 12
        color: "#555555"
    }
    Rectangle {
        id: sc
        objectName: "sc"
        y: 40
        width: parent.width
        height: 120
        color: row.stop2
        opacity: row.selected ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }
}
