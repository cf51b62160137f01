import QtQuick
import QtQuick.Controls

// A control of the title bar, drawn like the app-wide back button.
Button {
    id: control
    implicitWidth: Math.max(64, contentItem.implicitWidth + 20)
    implicitHeight: 34
    background: Rectangle {
        radius: 4
        color: control.down ? "#2C5786" : "#4D80B6"
        border.color: "#2C5786"
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        color: "#FFFFFF"
        font.pixelSize: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
