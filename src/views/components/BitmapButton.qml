import QtQuick
import Solvane.Core as Core

// An image that acts as a button; the screen handles onClicked / onPressed.
Core.BitmapButton {
    id: root
    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        objectName: "image"
        anchors.fill: parent
        source: root.source
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
}
