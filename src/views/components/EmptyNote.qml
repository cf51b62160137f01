import QtQuick

// What an empty screen or list says in its place: loading, a failure and why.
Text {
    textFormat: Text.PlainText
    width: parent ? parent.width - 40 : 320
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    font.pixelSize: 15
    color: "#777777"
}
