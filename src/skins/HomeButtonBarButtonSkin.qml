import QtQuick
import Solvane
import Solvane.Core as Core

// A tab of the home bars: text only; the selected tab fills with the accent colour.
SkinBase {
    id: skin
    toggle: true
    minWidth: Core.Units.dp(21)
    minHeight: Core.Units.dp(45)
    implicitWidth: Math.max(minWidth, labelDisplay.implicitWidth + Core.Units.dp(16))
    implicitHeight: Math.max(minHeight, labelDisplay.implicitHeight + Core.Units.dp(12))

    Core.Latch { id: selectionMade; when: selection.visible }
    Loader {
        id: selection
        objectName: "selectionRect"
        anchors.fill: parent
        visible: false
        active: selectionMade.value
        sourceComponent: Rectangle { color: Core.SkinPalette.accent }
    }
    Text {
        id: labelDisplay
        textFormat: Text.PlainText
        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - Core.Units.dp(8))
        horizontalAlignment: Text.AlignHCenter
        text: skin.host && skin.host.text !== undefined ? skin.host.text : ""
        color: Core.SkinPalette.homeInk
        font.pixelSize: skin.fontSize
        elide: Text.ElideRight
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        },
        State {
            name: "upAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: labelDisplay; color: Core.SkinPalette.onAccent }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: labelDisplay; color: Core.SkinPalette.onAccent }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: labelDisplay; color: Qt.darker(Core.SkinPalette.onAccent, 1.06) }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: labelDisplay; color: Core.SkinPalette.onAccent }
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
