import QtQuick
import QtQuick.Controls

// A control of the title bar: the app-wide back button and every screen's own
// title-bar controls look alike. A caption, or a picture given as `iconSource`.
Button {
    id: control
    property url iconSource
    readonly property bool hasIcon: String(iconSource) !== ""
    implicitWidth: Math.max(56, (hasIcon ? 22 : contentItem.implicitWidth) + 20)
    implicitHeight: 34
    background: Rectangle {
        radius: 4
        color: control.down ? "#2C5786" : "#4D80B6"
        border.color: "#2C5786"
    }
    // The caption, or the picture in its middle; no ids inside a deferred item.
    contentItem: Text {
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: control.hasIcon ? "" : control.text
        color: "#FFFFFF"
        font.pixelSize: 14
        Image {
            anchors.centerIn: parent
            visible: control.hasIcon
            source: control.iconSource
            sourceSize.width: 22
            sourceSize.height: 22
            width: 22
            height: 22
            fillMode: Image.PreserveAspectFit
        }
    }
}
