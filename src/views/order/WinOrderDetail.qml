import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinOrderDetail {
    id: screen
    readonly property string title: "订单详情"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600

    component Caption: Text { textFormat: Text.PlainText; color: "#6C6C6C"; font.pixelSize: 14 }
    component Value: Text {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        color: "#222222"
        font.pixelSize: 15
        wrapMode: Text.Wrap
    }

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    ColumnLayout {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 8
        spacing: 12

        PelvaroListItem {
            id: box
            Layout.fillWidth: true
            GridLayout {
                columns: 2
                columnSpacing: 10
                rowSpacing: 8
                width: box.width - 2 * 22

                Caption { text: "订单号" }
                Value { objectName: "roomOrderId"; text: screen.order ? screen.order.room_order_id : ""; font.bold: true }
                Caption { text: "酒店" }
                Value { objectName: "hotelName"; text: screen.order ? screen.order.hotel_name : "" }
                Caption { text: "房型" }
                Value { objectName: "roomTypeName"; text: screen.order ? screen.order.room_type_name : "" }
                Caption { text: "入住" }
                Value {
                    objectName: "stay"
                    text: screen.order ? screen.order.check_in_date + " 至 " + screen.order.check_out_date : ""
                }
                Caption { text: "总价" }
                Value {
                    objectName: "totalMoney"
                    text: screen.order ? screen.moneyText(screen.order.total_order_money) : ""
                    color: "#CC312C"
                }
                Caption { text: "状态" }
                Value { objectName: "statusDesc"; text: screen.order ? screen.order.status_desc : "" }
            }
        }

        SkinnedButton {
            id: cancelBtn
            objectName: "cancelBtn"
            visible: screen.cancellable
            enabled: !screen.cancelling
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.preferredHeight: 48
            text: "取消订单"
            fontSize: 18
            background: ButtonSkin { host: cancelBtn.skinHost }
            onClicked: screen.cancel()
        }
    }
}
