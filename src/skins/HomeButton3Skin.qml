import QtQuick
import Solvane
import Solvane.Core as Core

// A label-only home button on an accent plate; pressing turns the plate charcoal.
SkinBase {
    id: skin
    implicitWidth: Math.max(minWidth, group.implicitWidth + Core.Units.dp(24))
    implicitHeight: Math.max(minHeight, group.implicitHeight + Core.Units.dp(16))

    Rectangle {
        id: restingRect
        objectName: "restingRect"
        anchors.fill: parent
        radius: Core.Units.dp(6)
        color: Core.SkinPalette.accent
    }
    Core.Latch { id: pressedMade; when: pressedRect.visible }
    Loader {
        id: pressedRect
        objectName: "pressedRect"
        anchors.fill: parent
        visible: false
        active: pressedMade.value
        sourceComponent: Rectangle {
            radius: restingRect.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#3A3A3A" }
                GradientStop { position: 1; color: "#4C4C4C" }
            }
        }
    }
    Column {
        id: group
        anchors.centerIn: parent
        Text {
            id: labelDisplay
            textFormat: Text.PlainText
            objectName: "labelDisplay"
            text: skin.host && skin.host.text !== undefined ? skin.host.text : ""
            color: Core.SkinPalette.onAccent
            font.pixelSize: Core.Units.dp(15)
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: restingRect; visible: false }
            PropertyChanges { target: pressedRect; visible: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
