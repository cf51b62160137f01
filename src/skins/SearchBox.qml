import QtQuick
import Solvane.Core as Core

// The promotion box of the search forms: its children stand side by side,
// vertically centred, inside a light inset panel.
Item {
    id: box
    default property alias content: contentGroup.data
    property alias contentGroup: contentGroup
    readonly property real inset: Core.Units.dp(10)

    implicitWidth: contentGroup.implicitWidth + 2 * inset
    implicitHeight: contentGroup.implicitHeight + 2 * inset
    state: Core.SkinRules.containerState(enabled)

    Item {
        id: wrapper
        objectName: "wrapper"
        anchors.fill: parent
        anchors.margins: box.inset
        Row {
            id: contentGroup
            objectName: "contentGroup"
            anchors.verticalCenter: parent.verticalCenter
            spacing: Core.Units.dp(8)
        }
    }

    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
