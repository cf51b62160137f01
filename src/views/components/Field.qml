import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane.Core as Core

// A form row: caption `l` and input `v`. `value` is the input's own text, so it
// follows typing, and setting it to "" empties the input.
RowLayout {
    id: root
    property alias label: l.text
    property alias value: v.text
    property alias input: v

    width: parent ? parent.width : implicitWidth
    spacing: Core.Units.dp(8)

    Text {
        id: l
        textFormat: Text.PlainText
        objectName: "l"
        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: Core.Units.dp(84)
        Layout.leftMargin: Core.Units.dp(12)
        color: "#555555"
        font.pixelSize: Core.Units.dp(15)
        elide: Text.ElideRight
    }
    TextField {
        id: v
        objectName: "v"
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        Layout.rightMargin: Core.Units.dp(12)
        font.pixelSize: Core.Units.dp(15)
        color: "#222222"
        placeholderTextColor: "#767676"
        leftPadding: Core.Units.dp(8)
        implicitHeight: Core.Units.dp(40)
        background: Rectangle {
            radius: Core.Units.dp(4)
            color: "#FFFFFF"
            border.width: 1
            border.color: v.activeFocus ? Core.SkinPalette.accent : "#CFCFCF"
        }
    }
}
