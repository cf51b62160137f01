import QtQuick
import Solvane
import Solvane.Core as Core

// The end toggle of the stay-date picker: like the start one, with a seam at its left edge.
SkinBase {
    id: skin
    toggle: true
    minWidth: Core.Units.dp(43)
    minHeight: Core.Units.dp(43)
    implicitWidth: Math.max(minWidth, labelDisplay.implicitWidth + Core.Units.dp(44))
    implicitHeight: Math.max(minHeight, labelDisplay.implicitHeight + Core.Units.dp(16))

    Rectangle {
        id: base
        objectName: "baseRect"
        anchors.fill: parent
        radius: Core.Units.dp(5)
        border.width: 1
        border.color: "#C6C6C6"
        // Stops 1 and 2 are the top bevel, 3 to 6 the face.
        gradient: Gradient {
            GradientStop { id: s1; position: 0; color: "#E2E2E2" }
            GradientStop { id: s2; position: 0.05; color: "#FFFFFF" }
            GradientStop { id: s3; position: 0.06; color: "#FFFFFF" }
            GradientStop { id: s4; position: 0.5; color: "#FAFAFA" }
            GradientStop { id: s5; position: 0.51; color: "#F2F2F2" }
            GradientStop { id: s6; position: 1; color: "#F7F7F7" }
        }
    }
    Core.Latch { id: selectionMade; when: selection.visible }
    Loader {
        id: selection
        objectName: "selectionRect"
        anchors.fill: parent
        visible: false
        active: selectionMade.value
        sourceComponent: Rectangle {
            radius: base.radius // qmllint disable unqualified
            color: Core.SkinPalette.accent
            border.width: 1
            border.color: Core.SkinPalette.accentDark
        }
    }
    Rectangle {
        id: thirdRect
        objectName: "thirdRect"
        // The seam to the start toggle at the left.
        width: 1
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: Core.Units.dp(8)
        anchors.bottomMargin: Core.Units.dp(8)
        color: "#D4D4D4"
    }
    Text {
        id: labelDisplay
        textFormat: Text.PlainText
        objectName: "labelDisplay"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Core.Units.dp(12)
        anchors.rightMargin: Core.Units.dp(28)
        anchors.verticalCenter: parent.verticalCenter
        text: skin.host && skin.host.text !== undefined ? skin.host.text : ""
        color: skin.ink
        font.pixelSize: skin.fontSize
        elide: Text.ElideRight
    }
    Core.Latch { id: arrowMade; when: arrow.visible }
    Loader {
        id: arrow
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: Core.Units.dp(12)
        anchors.verticalCenter: parent.verticalCenter
        visible: false
        active: arrowMade.value
        sourceComponent: Image {
            width: Core.Units.dp(8)
            height: Core.Units.dp(13)
            source: "qrc:/assets/images/arrow.png"
            smooth: true
        }
    }

    states: [
        State {
            name: "up"
            PropertyChanges { target: arrow; visible: true }
        },
        State {
            name: "over"
            PropertyChanges { target: arrow; visible: true }
        },
        State {
            name: "down"
            PropertyChanges { target: arrow; visible: true }
            PropertyChanges { target: s1; color: "#C6C6C6" }
            PropertyChanges { target: s2; color: "#EFEFEF" }
            PropertyChanges { target: s3; color: Qt.darker(Core.SkinPalette.tint, 1.06) }
            PropertyChanges { target: s4; color: Core.SkinPalette.tint }
            PropertyChanges { target: s5; color: Core.SkinPalette.tintStrong }
            PropertyChanges { target: s6; color: Qt.lighter(Core.SkinPalette.tint, 1.03) }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        },
        State {
            name: "upAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: labelDisplay; color: "#FFFFFF" }
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: labelDisplay; color: "#FFFFFF" }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: labelDisplay; color: "#FFFFFF" }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: labelDisplay; color: "#FFFFFF" }
        }
    ]
}
