import QtQuick
import Solvane.Core as Core

// The home screens' background: the chain's packaged picture, cropped to fill
// the screen, behind the screen's content. It paints no colour of its own.
Item {
    id: skin
    default property alias content: contentGroup.data
    property alias contentGroup: contentGroup
    property url source: "qrc:/vendor/home_background.jpg"

    state: Core.SkinRules.containerState(enabled)

    Image {
        id: picture
        objectName: "backgroundImage"
        anchors.fill: parent
        source: skin.source
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
    }
    Item {
        id: contentGroup
        objectName: "contentGroup"
        anchors.fill: parent
    }

    states: [
        State { name: "disabled" },
        State { name: "normal" }
    ]
}
