import QtQuick
import Solvane.Core as Core

// Common ground of the button skins. Worn as a control's `background` (with an
// empty `contentItem`), the host is the control; the skin's named state follows
// the host's enabled, pressed, hovered and checked flags.
Item {
    id: skin
    property var host: parent
    property bool toggle: false
    property real minWidth: Core.Units.dp(21)
    property real minHeight: Core.Units.dp(21)
    readonly property color ink: "#333333"
    readonly property real fontSize: Core.Units.dp(15)

    readonly property bool hostEnabled: host ? host.enabled !== false : true
    readonly property bool hostDown: host ? host.down === true : false
    readonly property bool hostHovered: host ? host.hovered === true : false
    readonly property bool hostSelected: host ? host.checked === true : false

    implicitWidth: minWidth
    implicitHeight: minHeight
    state: toggle ? Core.SkinRules.toggleState(hostEnabled, hostDown, hostHovered, hostSelected)
                  : Core.SkinRules.buttonState(hostEnabled, hostDown, hostHovered)
}
