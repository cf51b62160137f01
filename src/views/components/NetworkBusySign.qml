import QtQuick
import Solvane.Core as Core

// The app-wide sign that a gateway request is on its way: a thin moving strip
// along the top edge. It takes no input and covers nothing that matters.
Item {
    id: sign
    height: 3
    visible: Core.NetworkActivity.busy && !Core.Solvane.splashVisible
    clip: true
    Rectangle { anchors.fill: parent; color: "#FFE7A8"; opacity: 0.6 }
    Rectangle {
        id: runner
        width: sign.width / 3
        height: sign.height
        color: "#FFB300"
        NumberAnimation on x {
            from: -runner.width
            to: sign.width
            duration: 1100
            loops: Animation.Infinite
            running: sign.visible
        }
    }
}
