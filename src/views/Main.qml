import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Solvane
import Solvane.Core as Core

Window {
    id: window
    width: 360
    height: 640
    visible: true
    title: Core.AppConfig.name
    color: "#FFFFFF"

    Item {
        id: app
        objectName: "app"
        anchors.fill: parent

        // The one screen stack. ViewControl keeps the levels and always replaces the
        // whole view, so only the top screen exists.
        StackView {
            id: stack
            objectName: "stack"
            anchors.fill: parent

            // Answers the screen made, or why none could be made; then the current
            // screen stays in place and ViewControl records no level.
            function go(url, props, pop) {
                const screen = Qt.createComponent(url)
                if (screen.status !== Component.Ready)
                    return screen.errorString().trim()
                const made = replace(null, screen, props, pop ? StackView.PopTransition : StackView.PushTransition)
                return made ? made : "the screen could not be created"
            }
        }

        Image {
            id: splash
            objectName: "splash"
            anchors.fill: parent
            z: 10
            fillMode: Image.Stretch
            // Decoded only while it shows.
            source: Core.Solvane.splashVisible ? Core.Solvane.splashSource : ""
            visible: Core.Solvane.splashVisible
            MouseArea { anchors.fill: parent }
        }

        NetworkBusySign {
            objectName: "networkBusy"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            z: 15
        }

        // Alerts, confirmations and the busy panel stand here, above every screen.
        Item {
            id: popupLayer
            objectName: "popupLayer"
            anchors.fill: parent
            z: 20
        }
    }
}
