import QtQuick
import Solvane.Core as Core

// A container that acts as a button. `bg` is its first child, so whatever the
// layout puts inside stands in front of it.
Core.GroupButton {
    id: root
    implicitWidth: Math.max(Core.Units.dp(44), childrenRect.width)
    implicitHeight: Math.max(Core.Units.dp(44), childrenRect.height)

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: root.backColor
        border.color: root.strokeColor
        border.width: root.borderWeight
        opacity: root.bgAlpha
    }
}
