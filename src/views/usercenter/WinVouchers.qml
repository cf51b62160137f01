import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinVouchers {
    id: screen
    readonly property string title: "电子劵列表"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    ListView {
        id: list
        objectName: "giftList"
        anchors.top: titleBar.bottom
        anchors.topMargin: 6
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: 8
        currentIndex: -1
        // The row the member chose last; -1 once its screen has acted on it.
        property int selectedRow: -1
        onModelChanged: selectedRow = -1
        model: screen.vouchers
        delegate: VouchersItemRenderer {
            id: entry
            required property int index
            required property var model
            objectName: "voucher_" + index
            width: ListView.view.width
            record: model.record
            MouseArea { anchors.fill: parent; onClicked: list.selectedRow = entry.index } // qmllint disable unqualified
        }
    }

    ReadNote {
        objectName: "readFailure"
        anchors.top: titleBar.bottom
        anchors.topMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        visible: screen.readFailure !== ""
        text: screen.readFailure
        onRetry: screen.retry()
    }
}
