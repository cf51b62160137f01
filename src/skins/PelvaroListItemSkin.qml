import QtQuick
import Solvane.Core as Core

// The frame of list rows: a white card with a soft shadow, a hairline border and
// a faint tint towards its bottom. The row's content goes into `contentGroup`.
Item {
    id: skin
    property var host: parent
    default property alias content: contentGroup.data
    property alias contentGroup: contentGroup
    readonly property real inset: Core.Units.dp(10)

    implicitWidth: contentGroup.childrenRect.width + 2 * inset + 2 * frame.anchors.leftMargin
    implicitHeight: contentGroup.childrenRect.height + 2 * inset + frame.anchors.topMargin + frame.anchors.bottomMargin
    state: Core.SkinRules.containerState(host ? host.enabled !== false : true)

    Rectangle {
        id: shadow
        anchors.fill: frame
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        radius: frame.radius
        color: "#14000000"
    }
    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        anchors.leftMargin: Core.Units.dp(6)
        anchors.rightMargin: Core.Units.dp(6)
        anchors.topMargin: Core.Units.dp(3)
        anchors.bottomMargin: Core.Units.dp(3)
        radius: Core.Units.dp(6)
        color: "#DADADA"
    }
    Rectangle {
        id: face
        objectName: "face"
        anchors.fill: frame
        anchors.margins: 1
        radius: frame.radius - 1
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.tint("#FFFFFF", Qt.rgba(Core.SkinPalette.tint.r, Core.SkinPalette.tint.g, Core.SkinPalette.tint.b, 0.08)) }
            GradientStop { position: 0.6; color: Qt.tint("#FFFFFF", Qt.rgba(Core.SkinPalette.tint.r, Core.SkinPalette.tint.g, Core.SkinPalette.tint.b, 0.25)) }
            GradientStop { position: 1; color: "#F4F4F4" }
        }
    }
    Rectangle {
        id: highlight
        anchors.left: face.left
        anchors.right: face.right
        anchors.top: face.top
        anchors.leftMargin: face.radius
        anchors.rightMargin: face.radius
        height: 1
        color: "#FFFFFF"
    }
    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: frame
        anchors.margins: skin.inset
    }

    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
