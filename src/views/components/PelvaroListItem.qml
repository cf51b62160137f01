import QtQuick
import Solvane

// The frame of list rows: the row's content goes into the skin's content group.
Item {
    id: root
    default property alias content: skin.content
    property alias skin: skin
    implicitWidth: skin.implicitWidth
    implicitHeight: skin.implicitHeight

    PelvaroListItemSkin {
        id: skin
        anchors.fill: parent
        host: root
    }
}
