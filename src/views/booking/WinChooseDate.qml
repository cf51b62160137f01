import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinChooseDate {
    id: screen
    readonly property string title: "选择日期"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar { id: titleBar; title: screen.title }

    Row {
        id: toggles
        anchors.top: titleBar.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 8
        SkinnedButton {
            id: start
            objectName: "start"
            width: screen.width / 2 - 12
            height: 40
            checkable: true
            checked: screen.settingStartDate
            fontSize: 14
            textColor: checked ? "#FFFFFF" : "#333333"
            background: DateTimeChooseToggleButtonLeftSkin { host: start.skinHost }
            text: "入住 " + Core.ModelLocator.condition.checkInDateDesc
            onPressed: screen.pressStart()
            onClicked: checked = Qt.binding(function() { return screen.settingStartDate })
        }
        SkinnedButton {
            id: end
            objectName: "end"
            width: screen.width / 2 - 12
            height: 40
            checkable: true
            checked: !screen.settingStartDate
            fontSize: 14
            textColor: checked ? "#FFFFFF" : "#333333"
            background: DateTimeChooseToggleButtonRightSkin { host: end.skinHost }
            text: "离店 " + Core.ModelLocator.condition.checkOutDateDesc
            onPressed: screen.pressEnd()
            onClicked: checked = Qt.binding(function() { return !screen.settingStartDate })
        }
    }

    Flickable {
        id: dates
        objectName: "dates"
        anchors.top: toggles.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: contents.implicitHeight
        // A day reacts on touch-down: let the press reach it at once.
        pressDelay: 0
        Column {
            id: contents
            objectName: "contents"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Repeater {
                model: screen.months
                CalendarBox {
                    required property var modelData
                    title: modelData.title
                    dates: modelData.dates
                }
            }
        }
    }
}
