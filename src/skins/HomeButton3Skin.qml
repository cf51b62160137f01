import QtQuick
import Solvane
import Solvane.Core as Core

// A label-only home button on an accent plate; pressing turns the plate charcoal.
SkinBase {
    id: skin
    implicitWidth: Math.max(minWidth, group.implicitWidth + Core.Units.dp(24))
    implicitHeight: Math.max(minHeight, group.implicitHeight + Core.Units.dp(16))
    readonly property color pressedPlate: "#434343"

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
            radius: restingRect.radius // qmllint disable unqualified
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.darker(skin.pressedPlate, 1.15) } // qmllint disable unqualified
                GradientStop { position: 1; color: Qt.lighter(skin.pressedPlate, 1.12) } // qmllint disable unqualified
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
            // The plate turns charcoal whatever the chain's colours, so the label
            // takes the ink that reads on charcoal, not the one of the accent.
            PropertyChanges { target: labelDisplay; color: Core.SkinPalette.inkOn(skin.pressedPlate) }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
