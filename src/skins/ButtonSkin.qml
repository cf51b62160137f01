import QtQuick
import Solvane
import Solvane.Core as Core

// Any plain button with a label: a light bevelled face that takes the chain's
// tint when pressed.
SkinBase {
    id: skin
    minWidth: Core.Units.dp(43)
    minHeight: Core.Units.dp(43)
    implicitWidth: Math.max(minWidth, labelDisplay.implicitWidth + Core.Units.dp(32))
    implicitHeight: Math.max(minHeight, labelDisplay.implicitHeight + Core.Units.dp(16))

    Rectangle {
        id: face
        objectName: "faceRect"
        anchors.fill: parent
        radius: Core.Units.dp(5)
        border.width: 1
        border.color: "#BDBDBD"
        gradient: Gradient {
            GradientStop { id: s1; position: 0; color: "#FFFFFF" }
            GradientStop { id: s2; position: 0.2; color: "#FCFCFC" }
            GradientStop { id: s3; position: 0.5; color: "#F4F4F4" }
            GradientStop { id: s4; position: 0.51; color: "#ECECEC" }
            GradientStop { id: s5; position: 0.8; color: "#E8E8E8" }
            GradientStop { id: s6; position: 1; color: "#E2E2E2" }
        }
    }
    Core.Latch { id: disabledMade; when: disabledRect.visible }
    Loader {
        id: disabledRect
        objectName: "disabledRect"
        anchors.fill: parent
        visible: false
        active: disabledMade.value
        sourceComponent: Rectangle {
            radius: face.radius // qmllint disable unqualified
            color: "#D8D8D8"
            opacity: 0.6
        }
    }
    Text {
        id: labelDisplay
        textFormat: Text.PlainText
        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - Core.Units.dp(16))
        horizontalAlignment: Text.AlignHCenter
        text: skin.host && skin.host.text !== undefined ? skin.host.text : ""
        color: skin.ink
        font.pixelSize: skin.fontSize
        elide: Text.ElideRight
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: s1; color: Qt.darker(Core.SkinPalette.tint, 1.12) }
            PropertyChanges { target: s2; color: Qt.darker(Core.SkinPalette.tint, 1.06) }
            PropertyChanges { target: s3; color: Core.SkinPalette.tint }
            PropertyChanges { target: s4; color: Core.SkinPalette.tintStrong }
            PropertyChanges { target: s5; color: Qt.lighter(Core.SkinPalette.tintStrong, 1.02) }
            PropertyChanges { target: s6; color: Qt.lighter(Core.SkinPalette.tint, 1.04) }
        },
        State {
            name: "disabled"
            PropertyChanges { target: disabledRect; visible: true }
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
