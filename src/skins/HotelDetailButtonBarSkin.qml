import QtQuick
import QtQuick.Templates as T
import Solvane
import Solvane.Core as Core

// The tab bar of the hotel detail: a light grey bar with a hairline at the bottom.
// Give the tab texts as `model`; the bar makes one tab per item, all in HotelDetailButtonBarButtonSkin.
T.TabBar {
    id: bar
    property var model: []
    // The three factories make the same tab, so first, middle and last look alike.
    readonly property Component firstButton: tab
    readonly property Component middleButton: tab
    readonly property Component lastButton: tab

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    spacing: 0
    state: Core.SkinRules.containerState(enabled)

    contentItem: ListView {
        objectName: "dataGroup"
        model: bar.contentModel
        currentIndex: bar.currentIndex
        spacing: bar.spacing
        orientation: ListView.Horizontal
        interactive: false
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
    }

    background: Rectangle {
        objectName: "barBackground"
        implicitHeight: Core.Units.dp(45)
        gradient: Gradient {
            GradientStop { position: 0; color: "#FFFFFF" }
            GradientStop { position: 1; color: "#EFEFEF" }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: "#D2D2D2"
        }
    }

    Repeater {
        model: bar.model
        delegate: tab
    }
    Component {
        id: tab
        T.TabButton {
            required property int index
            required property var modelData
            objectName: "tab" + index
            text: modelData
            implicitWidth: implicitBackgroundWidth
            implicitHeight: implicitBackgroundHeight
            contentItem: Item {}
            background: HotelDetailButtonBarButtonSkin {}
        }
    }

    states: [
        State { name: "normal" },
        State {
            name: "disabled"
            PropertyChanges { target: bar; opacity: 0.5 }
        }
    ]
}
