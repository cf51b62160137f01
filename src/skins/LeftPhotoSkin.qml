import QtQuick
import Solvane
import Solvane.Core as Core

// The previous button of the photo pager: a round arrow over the photo.
SkinBase {
    id: skin
    implicitWidth: Math.max(minWidth, Core.Units.dp(44))
    implicitHeight: Math.max(minHeight, Core.Units.dp(44))

    Image {
        id: picture
        objectName: "picture"
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        source: "qrc:/assets/l.png"
        smooth: true
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State { name: "down" },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
