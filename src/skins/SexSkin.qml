import QtQuick
import Solvane.Core as Core

// The sex switch: a standard-looking track and thumb, worn as a Switch's
// `indicator`. The track reads the gender text of code 0 while on and of code 1
// while off; both are read once, when the skin is made.
Item {
    id: skin
    property var host: parent
    property string selectedLabel
    property string unselectedLabel
    readonly property bool on: host ? host.checked === true : false
    readonly property real minWidth: Core.Units.dp(88)
    readonly property real minHeight: Core.Units.dp(32)

    implicitWidth: minWidth
    implicitHeight: minHeight
    opacity: host && host.enabled === false ? 0.5 : 1
    x: host && host.leftPadding !== undefined ? host.leftPadding : 0
    y: host && host.availableHeight !== undefined ? host.topPadding + (host.availableHeight - height) / 2 : 0

    Component.onCompleted: {
        selectedLabel = Core.CodeTexts.gender(0)
        unselectedLabel = Core.CodeTexts.gender(1)
    }

    Rectangle {
        id: track
        objectName: "track"
        anchors.fill: parent
        radius: height / 2
        color: skin.on ? Core.SkinPalette.accent : "#E4E4E4"
        border.width: 1
        border.color: skin.on ? Core.SkinPalette.accentDark : "#C8C8C8"
        Behavior on color { ColorAnimation { duration: 120 } }
    }
    Text {
        id: switchLabel
        textFormat: Text.PlainText
        objectName: "switchLabel"
        anchors.verticalCenter: parent.verticalCenter
        x: skin.on ? Core.Units.dp(12) : thumb.width + Core.Units.dp(6)
        width: parent.width - thumb.width - Core.Units.dp(18)
        horizontalAlignment: Text.AlignHCenter
        text: skin.on ? skin.selectedLabel : skin.unselectedLabel
        color: skin.on ? Core.SkinPalette.onAccent : "#555555"
        font.pixelSize: Core.Units.dp(14)
        elide: Text.ElideRight
    }
    Rectangle {
        id: thumb
        objectName: "thumb"
        width: parent.height - Core.Units.dp(4)
        height: width
        radius: width / 2
        y: Core.Units.dp(2)
        x: skin.on ? parent.width - width - Core.Units.dp(2) : Core.Units.dp(2)
        color: skin.host && skin.host.down ? "#F0F0F0" : "#FFFFFF"
        border.width: 1
        border.color: "#BDBDBD"
        Behavior on x { NumberAnimation { duration: 120 } }
    }
}
