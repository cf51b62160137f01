import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinHotelSearchResult {
    id: screen
    readonly property string title: "酒店结果"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        Button {
            id: map
            objectName: "map"
            text: screen.mapCaption
            onPressed: screen.viewMap()
        }
    }

    Row {
        id: bar
        anchors.top: titleBar.bottom
        width: parent.width
        height: 44
        spacing: 4
        leftPadding: 6
        topPadding: 4
        Button {
            id: start
            objectName: "start"
            width: (screen.width - 20) / 2
            text: "入住 " + Core.ModelLocator.condition.checkInDateDesc
            onPressed: screen.setStartDate()
        }
        Button {
            id: end
            objectName: "end"
            width: (screen.width - 20) / 2
            text: "离店 " + Core.ModelLocator.condition.checkOutDateDesc
            onPressed: screen.setEndDate()
        }
    }

    ListView {
        id: hotels
        objectName: "hotels"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        model: screen.hotelList
        delegate: HotelSearchListItemRenderer {
            width: ListView.view.width
            record: model.record
            MouseArea { anchors.fill: parent; onClicked: screen.changeHotel(index) }
        }
    }
}
