import QtQuick
import QtQuick.Controls

// The busy panel: transparent, centred on the app, with a busy indicator.
Item {
    id: root
    objectName: "loadingPanel"
    property bool modal: true
    width: 96
    height: 96

    // The block over the screens below while the panel is modal.
    MouseArea {
        objectName: "loadingBlock"
        parent: root.parent
        anchors.fill: parent
        enabled: root.modal
        visible: root.visible
        z: root.z - 0.5
        preventStealing: true
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.6)
        BusyIndicator {
            anchors.centerIn: parent
            palette.dark: "#FFFFFF"
            running: root.visible
        }
    }
}
