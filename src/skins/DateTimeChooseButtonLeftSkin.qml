import QtQuick
import Solvane
import Solvane.Core as Core

// The check-in date button: a bevelled field, the date at the left, an arrow at the right.
SkinBase {
    id: skin
    minWidth: Core.Units.dp(43)
    minHeight: Core.Units.dp(43)
    implicitWidth: Math.max(minWidth, labelDisplay.implicitWidth + Core.Units.dp(44))
    implicitHeight: Math.max(minHeight, labelDisplay.implicitHeight + Core.Units.dp(16))

    Rectangle {
        id: outline
        anchors.fill: parent
        radius: Core.Units.dp(5)
        gradient: Gradient {
            GradientStop { id: s1; position: 0; color: "#C2C2C2" }
            GradientStop { id: s2; position: 1; color: "#D6D6D6" }
        }
    }
    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: 1
        radius: outline.radius - 1
        gradient: Gradient {
            GradientStop { id: s3; position: 0; color: "#FFFFFF" }
            GradientStop { id: s4; position: 0.5; color: "#FBFBFB" }
            GradientStop { id: s5; position: 0.51; color: "#F3F3F3" }
            GradientStop { id: s6; position: 1; color: "#F8F8F8" }
        }
    }
    Text {
        id: labelDisplay
        textFormat: Text.PlainText
        objectName: "labelDisplay"
        anchors.left: parent.left
        anchors.right: arrow.left
        anchors.leftMargin: Core.Units.dp(12)
        anchors.rightMargin: Core.Units.dp(8)
        anchors.verticalCenter: parent.verticalCenter
        text: skin.host && skin.host.text !== undefined ? skin.host.text : ""
        color: skin.ink
        font.pixelSize: skin.fontSize
        elide: Text.ElideRight
    }
    Image {
        id: arrow
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: Core.Units.dp(12)
        anchors.verticalCenter: parent.verticalCenter
        width: Core.Units.dp(8)
        height: Core.Units.dp(13)
        source: "qrc:/assets/images/arrow.png"
        smooth: true
    }

    states: [
        State { name: "up" },
        State { name: "over" },
        State {
            name: "down"
            PropertyChanges { target: s1; color: "#999999" }
            PropertyChanges { target: s2; color: "#F0F0F0" }
            PropertyChanges { target: s3; color: "#C8C8C8" }
            PropertyChanges { target: s4; color: "#FEFEFE" }
            PropertyChanges { target: s5; color: "#C6C6C6" }
            PropertyChanges { target: s6; color: "#EFEFEF" }
        },
        State {
            name: "disabled"
            PropertyChanges { target: skin; opacity: 0.5 }
        }
    ]
}
