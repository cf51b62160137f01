import QtQuick

// A read that brought nothing: why, in place of what it was to show; a tap asks
// again. The screen's `retry` does the asking.
Rectangle {
    id: note
    property string text
    signal retry()
    width: parent ? parent.width - 24 : 336
    implicitHeight: label.implicitHeight + 24
    radius: 4
    color: "#FFF4E0"
    border.color: "#E0B070"
    Text {
        id: label
        anchors.centerIn: parent
        width: parent.width - 20
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        text: note.text
        color: "#6B3A00"
        font.pixelSize: 14
    }
    MouseArea { anchors.fill: parent; onClicked: note.retry() }
}
