import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinCreateOrder {
    id: screen
    readonly property string title: "提交订单"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: creationCompleteHandler()

    // An input that shows and edits the order field of the same name.
    component OrderField: Field {
        id: orderField
        property string key
        Layout.fillWidth: true
        input.objectName: key
        value: screen.order && screen.order[key] ? screen.order[key] : "" // qmllint disable unqualified
        Connections {
            target: orderField.input
            function onTextEdited() { screen.order[orderField.key] = orderField.input.text } // qmllint disable unqualified
        }
    }

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        appBackButton: false
        navigationContent: TitleBarButton {
            objectName: "backBtn"
            visible: screen.viewState === "normal"
            text: "返回"
            onClicked: screen.back()
        }
        TitleBarButton {
            objectName: "home"
            text: "首页"
            onClicked: screen.index()
        }
    }

    Flickable {
        id: form
        objectName: "form"
        visible: screen.viewState === "normal"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: column.implicitHeight + 24
        clip: true

        ColumnLayout {
            id: column
            x: 0
            y: 8
            width: form.width
            spacing: 8

            PelvaroListItem {
                id: summary
                objectName: "summary"
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    columnSpacing: 10
                    rowSpacing: 6
                    width: summary.width - 2 * 22
                    Text { textFormat: Text.PlainText; text: "房型"; color: "#6D6D6D"; font.pixelSize: 14 }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "roomTypeName"
                        Layout.fillWidth: true
                        text: screen.order ? screen.order.room_type_name : ""
                        color: "#222222"; font.pixelSize: 15; font.bold: true
                        elide: Text.ElideRight
                    }
                    Text { textFormat: Text.PlainText; text: "入住"; color: "#6D6D6D"; font.pixelSize: 14 }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "stay"
                        Layout.fillWidth: true
                        text: screen.order ? screen.order.check_in_date + " 至 " + screen.order.check_out_date : ""
                        color: "#222222"; font.pixelSize: 14
                        elide: Text.ElideRight
                    }
                    Text { textFormat: Text.PlainText; text: "房间"; color: "#6D6D6D"; font.pixelSize: 14 }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "quantities"
                        Layout.fillWidth: true
                        text: screen.order ? screen.order.room_quantity + " 间，" + screen.order.adult_quantity + " 位成人" : ""
                        color: "#222222"; font.pixelSize: 14
                    }
                    Text { textFormat: Text.PlainText; text: "总价"; color: "#6D6D6D"; font.pixelSize: 14 }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "totalMoney"
                        Layout.fillWidth: true
                        text: screen.order ? screen.moneyText(screen.order.total_order_money) : ""
                        color: "#CC312C"; font.pixelSize: 16; font.bold: true
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                enabled: !screen.sending

                OrderField { key: "contacter"; label: "姓名" }
                OrderField { key: "mobile"; label: "手机"; input.inputMethodHints: Qt.ImhDialableCharactersOnly }
                OrderField { key: "email"; label: "Email"; input.inputMethodHints: Qt.ImhEmailCharactersOnly }
                OrderField { key: "note"; label: "备注" }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    spacing: 8
                    Text { textFormat: Text.PlainText; text: "最早到达"; color: "#555555"; font.pixelSize: 15 }
                    Button {
                        objectName: "earliestBtn"
                        Layout.fillWidth: true
                        text: screen.order ? screen.order.earliestArriveDesc : ""
                        onPressed: screen.setEarliest()
                    }
                    Text { textFormat: Text.PlainText; text: "最晚到达"; color: "#555555"; font.pixelSize: 15 }
                    Button {
                        objectName: "latestBtn"
                        Layout.fillWidth: true
                        text: screen.order ? screen.order.latestArriveDesc : ""
                        onPressed: screen.setLatest()
                    }
                }
            }

            Button {
                id: confirmBtn
                objectName: "confirmBtn"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.preferredHeight: 48
                enabled: !screen.sending && !!screen.order
                text: screen.sending ? "正在提交…" : "提交订单"
                font.pixelSize: 18
                onPressed: screen.confirm()
            }
        }
    }

    Text {
        id: orderInfo
        textFormat: Text.PlainText
        objectName: "orderInfo"
        visible: screen.viewState === "order_success"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        wrapMode: Text.Wrap
        lineHeight: 1.3
        text: screen.orderInfo
        color: "#222222"
        font.pixelSize: 16
    }
}
