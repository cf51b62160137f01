import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinGifts {
    id: screen
    readonly property string title: "奖品列表"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    Text {
        textFormat: Text.PlainText
        id: points
        objectName: "points"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 32
        leftPadding: 16
        verticalAlignment: Text.AlignVCenter
        text: Core.ModelLocator.user ? "您的积分：" + Core.Numbers.text(Core.ModelLocator.user.card_score) : ""
        color: "#555555"
        font.pixelSize: 14
    }

    ListView {
        id: list
        objectName: "giftList"
        anchors.top: points.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        // The row the member chose last; -1 once its screen has acted on it.
        property int selectedRow: -1
        onModelChanged: selectedRow = -1
        model: screen.gifts
        delegate: GiftItemRenderer {
            id: entry
            required property int index
            required property var model
            objectName: "gift_" + index
            width: ListView.view.width
            record: model.record
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    list.selectedRow = entry.index // qmllint disable unqualified
                    if (screen.applyGift(entry.index)) // qmllint disable unqualified
                        list.selectedRow = -1 // qmllint disable unqualified
                }
            }
        }
    }

    ReadNote {
        objectName: "readFailure"
        anchors.top: points.bottom
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        visible: screen.readFailure !== ""
        text: screen.readFailure
        onRetry: screen.retry()
    }
}
