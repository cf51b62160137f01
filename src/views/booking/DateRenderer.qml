import QtQuick
import Solvane.Core as Core

Core.DateRenderer {
    id: cell
    width: 46
    height: 40

    Rectangle {
        id: normal
        objectName: "normal"
        anchors.fill: parent
        anchors.margins: 1
        color: "#ffffff"
    }
    Rectangle {
        id: selectedR
        objectName: "selectedR"
        anchors.fill: normal
        color: "#e8891d"
        visible: cell.selectedVisible
        opacity: cell.selectedAlpha
    }
    Text {
        id: date
        textFormat: Text.PlainText
        objectName: "date"
        anchors.centerIn: parent
        text: cell.label
        font.pixelSize: 16
        color: cell.selectedVisible && cell.selectedAlpha === 1 ? Core.SkinPalette.inkOn(selectedR.color) : "#333333"
    }
    Rectangle {
        id: disableR
        objectName: "disableR"
        anchors.fill: normal
        color: "#d8d8d8"
        opacity: 0.7
        visible: cell.disabledVisible
    }
    MouseArea {
        anchors.fill: parent
        onPressed: cell.mouseDownHandler()
    }
}
