import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinHotelGroupContactUs {
    id: screen
    readonly property string title: "联系我们"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: creationCompleteHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: bar
        title: screen.title
    }

    ListView {
        id: contactList
        objectName: "contactList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        model: screen.hotels
        delegate: ContactUsItemRenderer {
            required property var model
            width: ListView.view.width
            record: model.record
        }
    }

    EmptyNote {
        objectName: "noHotel"
        anchors.centerIn: contactList
        visible: contactList.count === 0
        text: Core.ModelLocator.hotelListText
    }
}
