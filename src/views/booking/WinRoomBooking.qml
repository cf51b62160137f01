import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinRoomBooking {
    id: screen
    readonly property string title: "预订客房"
    readonly property var condition: Core.ModelLocator.condition
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: creationCompleteHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        TitleBarButton {
            objectName: "home"
            text: "首页"
            onClicked: screen.index()
        }
    }

    ColumnLayout {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 10

        Rectangle {
            id: boxPromotion
            objectName: "boxPromotion"
            visible: screen.promotionVisible
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            radius: 4
            color: "#fff4e0"
            border.color: "#e8891d"
            Text {
                id: lblPromotion
                objectName: "lblPromotion"
                anchors.fill: parent
                anchors.leftMargin: 10
                verticalAlignment: Text.AlignVCenter
                text: screen.promotionName
                textFormat: Text.PlainText
                font.pixelSize: 16
                color: "#AB5800"
                elide: Text.ElideRight
            }
        }

        GridLayout {
            columns: 2
            columnSpacing: 8
            rowSpacing: 10
            Layout.fillWidth: true

            Label { textFormat: Text.PlainText; text: "入住"; font.pixelSize: 16 }
            SkinnedButton {
                id: start
                objectName: "start"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: screen.condition.checkInDateDesc
                textAlignment: Text.AlignLeft
                background: DateTimeChooseButtonLeftSkin { host: start.skinHost }
                onPressed: screen.setStartDate()
            }

            Label { textFormat: Text.PlainText; text: "离店"; font.pixelSize: 16 }
            SkinnedButton {
                id: end
                objectName: "end"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: screen.condition.checkOutDateDesc
                textAlignment: Text.AlignLeft
                background: DateTimeChooseButtonRightSkin { host: end.skinHost }
                onPressed: screen.setEndDate()
            }

            Label { textFormat: Text.PlainText; text: "房间数"; font.pixelSize: 16 }
            RowLayout {
                Layout.fillWidth: true
                SkinnedButton {
                    id: roomMinus
                    objectName: "roomMinus"
                    text: "−"
                    implicitWidth: 48
                    implicitHeight: 40
                    background: SpinnerButtonSkin { host: roomMinus.skinHost }
                    onPressed: screen.reduce()
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "roomQuantity"
                    text: screen.condition.room_quantity
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    font.pixelSize: 18
                }
                SkinnedButton {
                    id: roomPlus
                    objectName: "roomPlus"
                    text: "+"
                    implicitWidth: 48
                    implicitHeight: 40
                    background: SpinnerButtonSkin { host: roomPlus.skinHost }
                    onPressed: screen.increase()
                }
            }
        }

        SkinnedButton {
            id: searchBtn
            objectName: "searchBtn"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            enabled: screen.searchEnabled
            text: "搜索"
            fontSize: 18
            background: ButtonSkin { host: searchBtn.skinHost }
            onPressed: screen.search()
        }

        Item { Layout.fillHeight: true }
    }
}
