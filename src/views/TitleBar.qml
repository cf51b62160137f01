import QtQuick
import QtQuick.Controls
import Solvane.Core as Core

// The title bar of a screen: navigation area, title, action area. A screen that
// puts nothing into the navigation area gets the app-wide back button, which pops
// the screen on touch-down; a home screen sets `appBackButton: false`.
Rectangle {
    id: bar
    objectName: "titleBar"
    property string title
    property bool appBackButton: true
    default property alias actionContent: actionArea.data
    property alias navigationContent: navArea.data
    width: parent ? parent.width : 360
    height: visible ? 48 : 0
    color: "#3A6EA5"

    Row {
        id: navArea
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }

    Rectangle {
        id: backBtn
        objectName: "appBackBtn"
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.appBackButton && navArea.children.length === 0
        width: 64
        height: 34
        radius: 4
        color: backArea.pressed ? "#2C5786" : "#4D80B6"
        border.color: "#2C5786"
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "返回"
            color: "#FFFFFF"
            font.pixelSize: 14
        }
        MouseArea {
            id: backArea
            anchors.fill: parent
            onPressed: Core.ViewControl.back()
        }
    }

    Text {
        textFormat: Text.PlainText
        objectName: "titleLabel"
        anchors.centerIn: parent
        width: parent.width - 2 * Math.max(navArea.width, backBtn.visible ? backBtn.width : 0, actionArea.width) - 24
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: bar.title
        color: "#FFFFFF"
        font.pixelSize: 18
        font.bold: true
    }

    Row {
        id: actionArea
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }
}
