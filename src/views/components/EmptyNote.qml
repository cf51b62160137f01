import QtQuick
import Solvane.Core as Core

// What an empty screen or list says in its place: loading, a failure and why,
// wrapped between phrases.
Item {
    id: note
    property string text
    width: parent ? parent.width - 40 : 320
    implicitHeight: label.implicitHeight
    height: implicitHeight
    Text {
        id: label
        width: parent.width
        textFormat: Text.PlainText
        text: Core.Phrases.keep(note.text)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 15
        color: "#666666"
    }
}
