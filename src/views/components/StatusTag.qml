import QtQuick

// A state the guest reads (已批准, 已点评, ...): a tinted label, never a control,
// so it is not drawn in a disabled button's grey. Each tone's text stands on its
// fill at a contrast above 4.5:1.
Rectangle {
    id: tag
    property alias text: label.text
    property alias label: label
    // "pending", "approved", "complete", "declined", "closed", "action" or "done".
    property string tone: "closed"
    readonly property var tones: ({
        pending: ["#FFF1D6", "#7A4100"],
        approved: ["#E8F5E9", "#1B5E20"],
        complete: ["#E3F2FD", "#0D47A1"],
        declined: ["#FFEBEE", "#B71C1C"],
        closed: ["#EEEEEE", "#424242"],
        action: ["#1565C0", "#FFFFFF"],
        done: ["#E8F5E9", "#1B5E20"]
    })
    readonly property var colours: tones[tone] || tones.closed
    implicitWidth: Math.min(label.implicitWidth + 20, maximumWidth)
    implicitHeight: label.implicitHeight + 12
    property real maximumWidth: 140
    radius: 4
    color: colours[0]

    Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tag.maximumWidth - 20)
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: tag.colours[1]
        font.pixelSize: 13
    }
}
