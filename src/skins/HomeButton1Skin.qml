import QtQuick
import Solvane
import Solvane.Core as Core

// A home tile: icon over label on the home background; pressing lays a tint behind.
SkinBase {
    id: skin
    implicitWidth: Math.max(minWidth, group.implicitWidth + Core.Units.dp(12))
    implicitHeight: Math.max(minHeight, group.implicitHeight + Core.Units.dp(12))

    Core.Latch { id: pressedMade; when: pressedRect.visible }
    Loader {
        id: pressedRect
        objectName: "pressedRect"
        anchors.fill: parent
        visible: false
        active: pressedMade.value
        sourceComponent: Rectangle {
            radius: Core.Units.dp(8)
            color: Qt.rgba(Core.SkinPalette.accent.r, Core.SkinPalette.accent.g, Core.SkinPalette.accent.b, 0.22)
        }
    }
    Column {
        id: group
        anchors.centerIn: parent
        spacing: Core.Units.dp(6)
        Image {
            id: iconDisplay
            objectName: "iconDisplay"
            anchors.horizontalCenter: parent.horizontalCenter
            source: skin.host && skin.host.icon ? skin.host.icon.source : ""
            width: Core.Units.dp(48)
            height: Core.Units.dp(48)
            fillMode: Image.PreserveAspectFit
            smooth: true
            visible: source != ""
        }
        Text {
            id: labelDisplay
            textFormat: Text.PlainText
            objectName: "labelDisplay"
            anchors.horizontalCenter: parent.horizontalCenter
            text: skin.host && skin.host.text !== undefined ? skin.host.text : ""
            color: Core.SkinPalette.homeInk
            font.pixelSize: Core.Units.dp(14)
        }
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: pressedRect; visible: true }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
