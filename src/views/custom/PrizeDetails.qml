import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// The prize page: the won voucher and the link to the member's vouchers.
Core.PrizeDetails {
    id: screen
    readonly property string title: "奖品详情"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640

    Rectangle { anchors.fill: parent; color: "#FFF8EE" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    Column {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 18
        spacing: 14

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "恭喜您获得一张电子券"
            color: "#B71C1C"
            font.pixelSize: 20
            font.bold: true
        }
        Rectangle {
            width: parent.width
            height: ticket.implicitHeight + 32
            radius: 12
            color: "#FFFFFF"
            border.color: "#F9A825"
            border.width: 2
            Column {
                id: ticket
                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 10
                Text { textFormat: Text.PlainText; text: "券号"; color: "#8D6E63"; font.pixelSize: 13 }
                Text {
                    objectName: "voucherNoLabel"
                    width: parent.width
                    text: screen.voucherNo
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: "#3B3326"
                    font.pixelSize: 24
                    font.bold: true
                    font.letterSpacing: 2
                }
                Text { textFormat: Text.PlainText; text: "有效期"; color: "#8D6E63"; font.pixelSize: 13 }
                Text {
                    objectName: "dateLabel"
                    width: parent.width
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: screen.date
                    textFormat: Text.PlainText
                    color: "#3B3326"
                    font.pixelSize: 16
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.WordWrap
            text: "电子券已存入您的会员卡，入住时出示券号即可使用。"
            color: "#6D4C41"
            font.pixelSize: 14
        }
        Text {
            textFormat: Text.PlainText
            objectName: "vouchersLink"
            text: "查看我的电子券 >"
            color: linkArea.pressed ? "#8E1B1B" : "#C62828"
            font.pixelSize: 16
            font.underline: true
            MouseArea {
                id: linkArea
                anchors.fill: parent
                anchors.margins: -8
                onClicked: screen.showVouchers()
            }
        }
    }
}
