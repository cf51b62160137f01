import QtQuick
import QtQuick.Controls

// A control of the title bar: the app-wide back button and every screen's own
// title-bar controls look alike. A caption, or a picture given as `iconSource`.
Button {
    id: control
    property url iconSource
    implicitWidth: Math.max(56, contentItem.implicitWidth + 20)
    implicitHeight: 34
    background: Rectangle {
        radius: 4
        color: control.down ? "#2C5786" : "#4D80B6"
        border.color: "#2C5786"
    }
    contentItem: Item {
        implicitWidth: control.iconSource.toString() !== "" ? 22 : caption.implicitWidth
        implicitHeight: 22
        Text {
            textFormat: Text.PlainText
            id: caption
            anchors.centerIn: parent
            visible: control.iconSource.toString() === ""
            text: control.text
            color: "#FFFFFF"
            font.pixelSize: 14
        }
        Image {
            anchors.centerIn: parent
            visible: control.iconSource.toString() !== ""
            source: control.iconSource
            sourceSize.width: 22
            sourceSize.height: 22
            width: 22
            height: 22
            fillMode: Image.PreserveAspectFit
        }
    }
}
