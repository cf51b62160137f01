import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// The title bar of a screen: navigation area, title, action area. A screen that
// puts nothing into the navigation area gets the app-wide back button, which on
// touch-down takes the one back path (ViewControl.screenBack, the same as the
// device back key); a home screen sets `appBackButton: false`. A screen's own
// back control in navigationContent calls the root's `back()`, which the device
// key then runs too (see ViewControl.h).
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

    TitleBarButton {
        id: backBtn
        objectName: "appBackBtn"
        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: bar.appBackButton && navArea.children.length === 0
        text: "返回"
        onPressed: Core.ViewControl.screenBack()
    }

    Text {
        textFormat: Text.PlainText
        objectName: "titleLabel"
        anchors.centerIn: parent
        // Centred between the two areas' widest: twelve Chinese characters fit
        // at 360 wide; longer names shrink a little, then are cut.
        width: parent.width - 2 * (6 + Math.max(navArea.width, backBtn.visible ? backBtn.width : 0, actionArea.width) + 4)
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 15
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
