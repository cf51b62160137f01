import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinUserCenter {
    id: screen
    readonly property string title: "会员后台"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    component HubButton: Button {
        id: hub
        Layout.fillWidth: true
        Layout.preferredHeight: 52
        font.pixelSize: 17
        background: Rectangle {
            radius: 6
            color: hub.down ? "#E6EEF7" : "#F2FFFFFF"
            border.color: "#C9D6E4"
        }
    }

    BackgroundHomeViewSkin {
        anchors.fill: parent

        TitleBar {
            id: titleBar
            title: screen.title
            TitleBarButton {
                objectName: "homeBtn"
                text: "首页"
                onPressed: screen.index()
            }
        }

        Flickable {
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentHeight: content.implicitHeight + 32
            clip: true

            ColumnLayout {
                id: content
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 10

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: greetingColumn.implicitHeight + 20
                    radius: 6
                    color: "#CC1F3F63"
                    Column {
                        id: greetingColumn
                        anchors.centerIn: parent
                        width: parent.width - 20
                        spacing: 2
                        // The server's name may be of any length: two lines at most,
                        // and the card number on a line of its own.
                        Text {
                            objectName: "greeting"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: Core.ModelLocator.user ? Core.ModelLocator.user.user_name + "，您好！" : ""
                            color: "#FFFFFF"
                            font.pixelSize: 16
                        }
                        Text {
                            objectName: "greetingCardNo"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            text: Core.ModelLocator.user ? "卡号 " + Core.ModelLocator.user.card_no : ""
                            color: "#FFFFFF"
                            font.pixelSize: 14
                        }
                    }
                }
                HubButton { objectName: "userDetail"; text: "我的资料"; onClicked: screen.userDetail() }
                HubButton {
                    objectName: "pendingOrder"
                    text: "待入住订单"
                    enabled: Core.InFlight.revision >= 0 && !Core.ViewControl.fetching("showCardPendingOrders")
                    onClicked: screen.pendingOrder()
                }
                HubButton {
                    objectName: "memberHistories"
                    text: "入住历史"
                    enabled: Core.InFlight.revision >= 0 && !Core.ViewControl.fetching("showMemberHistories")
                    onClicked: screen.memberHistories()
                }
                HubButton {
                    objectName: "scoreLogs"
                    text: "积分日志"
                    enabled: Core.InFlight.revision >= 0 && !Core.ViewControl.fetching("showScoreLog")
                    onClicked: screen.scoreLogs()
                }
                HubButton {
                    objectName: "btnGifts"
                    text: "积分兑换奖品"
                    visible: screen.giftsVisible
                    onClicked: screen.gifts()
                }
                HubButton {
                    objectName: "btnApplyGifts"
                    text: "奖品申请记录"
                    visible: screen.giftsVisible
                    onClicked: screen.giftApplications()
                }
                HubButton {
                    objectName: "vouchers"
                    text: "我的电子劵"
                    enabled: Core.InFlight.revision >= 0 && !Core.ViewControl.fetching("showCardVouchers")
                    onClicked: screen.vouchers()
                }
                HubButton { objectName: "logout"; text: "退出登录"; onClicked: screen.logout() }
                Text {
                    textFormat: Text.PlainText
                    objectName: "lblStatement"
                    Layout.fillWidth: true
                    visible: screen.statementVisible
                    text: Core.Phrases.keep(screen.statement)
                    wrapMode: Text.Wrap
                    color: "#FFFFFF"
                    style: Text.Outline
                    styleColor: "#66000000"
                    font.pixelSize: 13
                }
            }
        }
    }
}
