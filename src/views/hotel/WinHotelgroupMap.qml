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

    EmptyNote {
        objectName: "noHotel"
        anchors.centerIn: parent
        visible: Core.ModelLocator.hotelList.count === 0
        text: Core.ModelLocator.hotelListText
    }
}
