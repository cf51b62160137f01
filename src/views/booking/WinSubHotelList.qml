import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinSubHotelList {
    id: screen
    readonly property string title: "分店列表"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: bar
        title: screen.title
        TitleBarButton {
            id: home
            objectName: "home"
            text: "首页"
            onPressed: screen.index()
        }
    }

    ListView {
        id: list
        objectName: "list"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        model: Core.ModelLocator.hotelList
        delegate: HotelListItemRenderer {
            id: hotelRow
            required property int index
            required property var model
            width: ListView.view.width
            record: model.record
            MouseArea { anchors.fill: parent; onClicked: screen.hotelDetail(hotelRow.index) } // qmllint disable unqualified
        }
    }

    EmptyNote {
        objectName: "noHotel"
        anchors.centerIn: list
        visible: list.count === 0
        text: Core.ModelLocator.hotelListText
    }
}
