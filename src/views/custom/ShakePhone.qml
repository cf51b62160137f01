import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// The shake game: two half pictures over the background open and close again on
// each try; the result panel enters below them.
Core.ShakePhone {
    id: screen
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    clip: true
    Component.onCompleted: init()

    onMoveOpen: { move_top_return.stop(); move_bottom_return.stop(); move_top.restart(); move_bottom.restart() }
    onMoveClose: { move_top.stop(); move_bottom.stop(); move_top_return.restart(); move_bottom_return.restart() }
    onPriceMove: price_move.restart()

    TitleBar {
        id: titleBar
        z: 2
        title: screen.title
    }

    Item {
        id: stage
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        Image {
            objectName: "shakeBackground"
            anchors.fill: parent
            source: "qrc:/vendor/assets/shake_background.jpg"
            fillMode: Image.PreserveAspectCrop
        }

        // The result panel has a strip of its own at the bottom, so it never lies
        // over the lower picture and its caption; the halves share the rest and
        // meet in its middle. Open, each slides away by a third of the stage.
        readonly property real resultZone: 100
        readonly property real half: (height - resultZone) / 2
        readonly property real gap: height / 3
        Image {
            id: top_shake
            objectName: "top_shake"
            x: 0
            y: 0
            width: parent.width
            height: stage.half
            source: "qrc:/vendor/assets/up_half_picture.jpg"
            fillMode: Image.PreserveAspectCrop
            verticalAlignment: Image.AlignBottom
        }
        Image {
            id: bottom_shake
            objectName: "bottom_shake"
            x: 0
            y: stage.half
            width: parent.width
            height: stage.half
            source: "qrc:/vendor/assets/down_half_picture.jpg"
            fillMode: Image.PreserveAspectCrop
            verticalAlignment: Image.AlignTop
        }

        NumberAnimation { id: move_top; target: top_shake; property: "y"; to: -stage.gap; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { id: move_bottom; target: bottom_shake; property: "y"; to: stage.half + stage.gap; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { id: move_top_return; target: top_shake; property: "y"; to: 0; duration: 300; easing.type: Easing.InCubic }
        NumberAnimation { id: move_bottom_return; target: bottom_shake; property: "y"; to: stage.half; duration: 300; easing.type: Easing.InCubic }

        // The result: enters from below into its strip; hidden, it takes no room.
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 12

            // A sale on its way: this try's, or the last draw of a game left before its result.
            Rectangle {
                objectName: "shakeNotice"
                readonly property string text: screen.notice
                width: parent.width
                height: visible ? noticeLabel.implicitHeight + 20 : 0
                visible: text !== "" && !screen.resultVisible
                radius: 10
                color: "#F5ECE0"
                border.color: "#F9A825"
                border.width: 2
                Text {
                    id: noticeLabel
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: parent.width - 28
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.text
                    color: "#6D4C41"
                    font.pixelSize: 16
                }
            }

            Rectangle {
                id: won_prizes
                objectName: "won_prizes"
                width: parent.width
                height: visible ? voucher_no_label.implicitHeight + 20 : 0
                visible: screen.resultVisible
                enabled: screen.resultEnabled
                radius: 10
                color: enabled ? (tapArea.pressed ? "#FFE082" : "#FFF3D6") : "#F5ECE0"
                border.color: "#F9A825"
                border.width: 2
                transform: Translate { id: panelShift }

                Text {
                    textFormat: Text.PlainText
                    id: voucher_no_label
                    objectName: "voucher_no_label"
                    anchors.centerIn: parent
                    width: parent.width - 28
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: screen.resultText
                    color: won_prizes.enabled ? "#B71C1C" : "#6D4C41"
                    font.pixelSize: 16
                    font.bold: won_prizes.enabled
                }
                MouseArea {
                    id: tapArea
                    anchors.fill: parent
                    onClicked: screen.showPrize()
                }
            }
        }
        NumberAnimation { id: price_move; target: panelShift; property: "y"; from: 160; to: 0; duration: 350; easing.type: Easing.OutCubic }
    }
}
