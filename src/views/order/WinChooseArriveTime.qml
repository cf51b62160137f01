import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinChooseArriveTime {
    id: screen
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: creationCompleteHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    ListView {
        id: timeList
        objectName: "timeList"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        model: screen.items
        delegate: Rectangle {
            id: timeRow
            required property var modelData
            objectName: "time_" + modelData.id
            width: ListView.view.width
            height: 48
            color: area.pressed ? "#DDE8F4" : "#FFFFFF"
            Text {
                textFormat: Text.PlainText
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: timeRow.modelData.label
                color: "#222222"
                font.pixelSize: 17
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#E2E2E2" }
            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: screen.changeTime(timeRow.modelData.id) // qmllint disable unqualified
            }
        }
    }
}
