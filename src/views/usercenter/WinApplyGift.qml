import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinApplyGift {
    id: screen
    readonly property string title: "申请奖品"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    ColumnLayout {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 12
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        Text {
            objectName: "giftName"
            Layout.fillWidth: true
            text: screen.gift ? screen.gift.name : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: "#222222"
            font.pixelSize: 18
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            objectName: "giftScore"
            Layout.fillWidth: true
            text: screen.gift && !isNaN(screen.gift.score)
                  ? "每件 " + Core.Numbers.text(screen.gift.score) + " 积分，共 " + Core.Numbers.text(screen.gift.score * screen.gift_quantity) + " 积分" : ""
            color: "#CC312C"
            font.pixelSize: 15
        }
        RowLayout {
            spacing: 10
            Text { textFormat: Text.PlainText; text: "数量"; color: "#555555"; font.pixelSize: 15 }
            Button {
                objectName: "minus"
                text: "－"
                implicitWidth: 44
                font.pixelSize: 18
                enabled: screen.submitEnabled
                onClicked: screen.reduce()
            }
            Text {
                textFormat: Text.PlainText
                objectName: "quantity"
                Layout.preferredWidth: 40
                horizontalAlignment: Text.AlignHCenter
                text: screen.gift_quantity
                color: "#222222"
                font.pixelSize: 18
            }
            Button {
                objectName: "plus"
                text: "＋"
                implicitWidth: 44
                font.pixelSize: 18
                enabled: screen.submitEnabled
                onClicked: screen.increase()
            }
        }
        TextArea {
            id: note
            objectName: "note"
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            wrapMode: TextEdit.Wrap
            font.pixelSize: 15
            placeholderText: "备注"
            placeholderTextColor: "#767676"
            background: Rectangle { color: "#FFFFFF"; radius: 4; border.color: "#CFCFCF" }
        }
        Button {
            objectName: "btnSubmit"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            text: "提交申请"
            font.pixelSize: 18
            enabled: screen.submitEnabled
            onClicked: screen.submit()
        }
    }
}
