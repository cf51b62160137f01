import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinHotelgroupMap {
    id: screen
    readonly property string title: "地图位置"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: bar
        title: screen.title
    }

    Text {
        textFormat: Text.PlainText
        objectName: "noHotel"
        anchors.centerIn: parent
        visible: Core.ModelLocator.hotelList.count === 0
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Core.ModelLocator.hotelListText
        font.pixelSize: 15
        color: "#777777"
    }
}
