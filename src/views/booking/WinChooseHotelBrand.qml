import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinChooseHotelBrand {
    id: screen
    readonly property string title: "选择品牌"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar { id: titleBar; title: screen.title }

    ListView {
        id: brandList
        objectName: "brandList"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        // The live list: brands that arrive while the picker is open show up.
        model: Core.ModelLocator.hotelBrands
        delegate: ItemDelegate {
            id: brandRow
            required property int index
            required property var modelData
            objectName: "brandRow_" + index
            width: ListView.view.width
            height: 48
            text: modelData === undefined || modelData === null ? "" : modelData
            font.pixelSize: 16
            leftPadding: 16
            background: Rectangle {
                color: brandRow.down ? "#E8EEF5" : "#FFFFFF"
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#E2E2E2" }
            }
            onClicked: screen.changeBrand(text) // qmllint disable unqualified
        }
    }

    EmptyNote {
        objectName: "noHotel"
        anchors.centerIn: brandList
        visible: brandList.count === 0
        text: Core.ModelLocator.hotelListText
    }
}
