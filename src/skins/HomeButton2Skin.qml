import QtQuick
import Solvane
import Solvane.Core as Core

// A home tile on a light card; pressing shows an accent ring around the card.
SkinBase {
    id: skin
    implicitWidth: Math.max(minWidth, group.implicitWidth + Core.Units.dp(24))
    implicitHeight: Math.max(minHeight, group.implicitHeight + Core.Units.dp(24))

    Core.Latch { id: pressedMade; when: pressedRect.visible }
    Loader {
        id: pressedRect
        objectName: "pressedRect"
        anchors.fill: parent
        visible: false
        active: pressedMade.value
        sourceComponent: Rectangle {
            radius: Core.Units.dp(10)
            color: Core.SkinPalette.accent
        }
    }
    Rectangle {
        id: backgroundRect
        objectName: "backgroundRect"
        anchors.fill: parent
        anchors.margins: Core.Units.dp(3)
        radius: Core.Units.dp(8)
        color: Qt.lighter(Core.SkinPalette.homeBack, 1.04)
        border.width: 1
        border.color: Qt.darker(Core.SkinPalette.homeBack, 1.12)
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
            width: Core.Units.dp(40)
            height: Core.Units.dp(40)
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
            color: Core.SkinPalette.inkOn(backgroundRect.color)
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
