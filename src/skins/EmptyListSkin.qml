import QtQuick
import QtQuick.Controls
import Solvane.Core as Core

// A bare list: rows stand on whatever lies behind, without a frame or
// background; disabled, every drawn row fades on its own (no layer).
Item {
    id: skin
    property alias model: dataGroup.model
    property alias delegate: dataGroup.delegate
    property alias scroller: scroller
    property alias dataGroup: dataGroup
    // Marks where a dragged row would land.
    property Component dropIndicator: Component {
        Item {
            objectName: "dropIndicator"
            width: Core.Units.dp(3)
            height: Core.Units.dp(3)
            Rectangle {
                anchors.fill: parent
                color: Core.SkinPalette.accent
            }
        }
    }
    readonly property real minWidth: Core.Units.dp(112)

    implicitWidth: Math.max(minWidth, dataGroup.contentItem.childrenRect.width)
    implicitHeight: dataGroup.contentHeight
    state: Core.SkinRules.containerState(enabled)

    ScrollView {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        clip: true
        ListView {
            id: dataGroup
            objectName: "dataGroup"
            boundsBehavior: Flickable.StopAtBounds
        }
    }

    states: [
        State { name: "normal" },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
