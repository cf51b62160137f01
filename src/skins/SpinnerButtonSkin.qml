import QtQuick
import Solvane
import Solvane.Core as Core

// The minus and plus buttons of the room and adult counts: a round-cornered
// square with a bold sign.
SkinBase {
    id: skin
    minWidth: Core.Units.dp(36)
    minHeight: Core.Units.dp(36)
    implicitWidth: Math.max(minWidth, labelDisplay.implicitWidth + Core.Units.dp(16))
    implicitHeight: Math.max(minHeight, labelDisplay.implicitHeight + Core.Units.dp(8))

    Rectangle {
        id: outline
        anchors.fill: parent
        radius: Core.Units.dp(5)
        gradient: Gradient {
            GradientStop { id: s1; position: 0; color: "#BFBFBF" }
            GradientStop { id: s2; position: 0.2; color: "#C4C4C4" }
            GradientStop { id: s3; position: 0.5; color: "#C9C9C9" }
            GradientStop { id: s4; position: 0.51; color: "#C6C6C6" }
            GradientStop { id: s5; position: 0.8; color: "#C0C0C0" }
            GradientStop { id: s6; position: 1; color: "#B3B3B3" }
        }
    }
    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: 1
        radius: outline.radius - 1
        gradient: Gradient {
            GradientStop { id: s7; position: 0; color: "#FFFFFF" }
            GradientStop { id: s8; position: 1; color: "#EDEDED" }
        }
    }
    Text {
        id: labelDisplay
        textFormat: Text.PlainText
        objectName: "labelDisplay"
        anchors.centerIn: parent
        text: skin.host && skin.host.text !== undefined ? skin.host.text : ""
        color: "#444444"
        font.pixelSize: Core.Units.dp(20)
        font.bold: true
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: s7; color: "#E6E6E6" }
            PropertyChanges { target: s8; color: "#CCCCCC" }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
