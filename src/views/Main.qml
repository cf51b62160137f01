import QtQuick
import QtQuick.Controls
import QtQuick.Window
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

            // A screen that cannot be loaded leaves the current one in place.
            function go(url, props, pop) {
                const screen = Qt.createComponent(url)
                if (screen.status !== Component.Ready) {
                    console.warn("screen not available:", url, screen.errorString())
                    return null
                }
                return replace(null, screen, props, pop ? StackView.PopTransition : StackView.PushTransition)
            }
        }

        Image {
            id: splash
            objectName: "splash"
            anchors.fill: parent
            z: 10
            fillMode: Image.Stretch
            source: Core.Solvane.splashSource
            visible: Core.Solvane.splashVisible
            MouseArea { anchors.fill: parent }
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
