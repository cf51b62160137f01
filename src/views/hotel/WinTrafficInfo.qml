import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinTrafficInfo {
    id: screen
    readonly property string title: "交通指南"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: bar
        title: screen.title
    }

    Flickable {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentHeight: column.implicitHeight + 24
        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: body.width - 24
            spacing: 10
            Text {
                objectName: "hotelName"
                Layout.fillWidth: true
                text: screen.hotel ? screen.hotel.name : ""
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.bold: true
                color: "#222222"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "trafficGuide"
                Layout.fillWidth: true
                text: screen.hotel ? (screen.hotel.traffic_guide || "暂无交通指南") : screen.noHotelText
                textFormat: Text.PlainText
                font.pixelSize: 15
                lineHeight: 1.3
                color: "#333333"
                wrapMode: Text.Wrap
            }
        }
    }
}
