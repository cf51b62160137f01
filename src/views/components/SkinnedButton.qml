import QtQuick
import QtQuick.Controls

// A button worn in one of the kit's skins (give it as `background` with
// `host: button.skinHost`), with the label drawn at the screens' own text size:
// the skin follows the button's state through a host that carries no text.
Button {
    id: control
    property int fontSize: 15
    property color textColor: "#333333"
    property int textAlignment: Text.AlignHCenter
    // The label's objectName, for screens whose label shows a value.
    property string labelName: "label"
    readonly property QtObject skinHost: QtObject {
        readonly property bool enabled: control.enabled
        readonly property bool down: control.down
        readonly property bool hovered: control.hovered
        readonly property bool checked: control.checked
        readonly property string text: ""
    }
    padding: 0
    leftPadding: textAlignment === Text.AlignLeft ? 12 : 6
    rightPadding: textAlignment === Text.AlignLeft ? 26 : 6
    contentItem: Text {
        textFormat: Text.PlainText
        objectName: control.labelName
        text: control.text
        font.pixelSize: control.fontSize
        color: control.enabled ? control.textColor : "#AAAAAA"
        horizontalAlignment: control.textAlignment
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
