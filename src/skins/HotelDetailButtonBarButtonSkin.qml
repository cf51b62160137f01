import QtQuick
import Solvane
import Solvane.Core as Core

// A tab of the hotel detail: text only; the selected tab gets a tinted face over
// an accent underline. The label keeps its colour.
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
        sourceComponent: Item {
            Rectangle {
                id: underline
                objectName: "selectionBack"
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Core.SkinPalette.accent }
                    GradientStop { position: 1; color: Core.SkinPalette.accentDark }
                }
            }
            Rectangle {
                objectName: "selectionFace"
                anchors.fill: parent
                anchors.bottomMargin: Core.Units.dp(3)
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(Core.SkinPalette.tint, 1.05) }
                    GradientStop { position: 1; color: Core.SkinPalette.tintStrong }
                }
            }
        }
    }
    Text {
        id: labelDisplay
        textFormat: Text.PlainText
        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - Core.Units.dp(8))
        horizontalAlignment: Text.AlignHCenter
        text: skin.host && skin.host.text !== undefined ? skin.host.text : ""
        color: skin.ink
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
        },
        State {
            name: "overAndSelected"
            PropertyChanges { target: selection; visible: true }
        },
        State {
            name: "downAndSelected"
            PropertyChanges { target: selection; visible: true }
        },
        State {
            name: "disabledAndSelected"
            PropertyChanges { target: selection; visible: true }
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
