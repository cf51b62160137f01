import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinUserPendingOrders {
    id: screen
    readonly property string title: "待入住订单"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        TitleBarButton {
            objectName: "homeBtn"
            text: "首页"
            onPressed: screen.index()
        }
    }

    ListView {
        id: list
        objectName: "orderList"
        anchors.top: titleBar.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        // The row the member chose last; -1 once its screen has acted on it.
        property int selectedRow: -1
        onModelChanged: selectedRow = -1
        model: screen.orders
        delegate: OrderItemRender {
            id: entry
            required property int index
            required property var model
            objectName: "order_" + index
            width: ListView.view.width
            record: model.record
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    list.selectedRow = entry.index // qmllint disable unqualified
                    if (screen.showOrderDetail(entry.index)) // qmllint disable unqualified
                        list.selectedRow = -1 // qmllint disable unqualified
                }
            }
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
