import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// The group's introduction: fixed text, nothing loaded; the title bar's back
// control leaves it.
Core.KalvoIntroduce {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640

    Rectangle {
        anchors.fill: parent
        color: "#FFF8F0"
    }

    TitleBar {
        id: titleBar
        title: "集团介绍"
        color: "#E8710A"
    }

    Flickable {
        id: page
        objectName: "introduction"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.height + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 16
            y: 16
            width: page.width - 32
            spacing: 14

            Image {
                objectName: "introImage"
                width: parent.width
                height: width * implicitHeight / Math.max(1, implicitWidth)
                source: "qrc:/assets/images/orange_introduce_banner.png"
                fillMode: Image.PreserveAspectFit
            }
            Text {
                textFormat: Text.PlainText
                objectName: "introHeading"
                width: parent.width
                text: "凯沃酒店集团"
                color: "#B55400"
                font.pixelSize: 22
                font.bold: true
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                lineHeight: 1.3
                color: "#4A2A0A"
                font.pixelSize: 15
                text: "凯沃酒店集团创立于2008年，总部位于杭州，是一家专注中高端商务与休闲酒店的连锁集团。集团旗下拥有凯沃酒店、凯沃精品与凯沃度假三个品牌，门店遍布华东、华南与西南的二十余座城市。"
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                lineHeight: 1.3
                color: "#4A2A0A"
                font.pixelSize: 15
                text: "我们相信，一次好的入住始于一份温暖的问候。凯沃坚持“以暖待客”的服务理念：整洁舒适的客房、用心准备的早餐、随时响应的前台，让每一位宾客在旅途中都能感到安心与自在。"
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                text: "品牌与服务"
                color: "#B55400"
                font.pixelSize: 18
                font.bold: true
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                wrapMode: Text.Wrap
                lineHeight: 1.3
                color: "#4A2A0A"
                font.pixelSize: 15
                text: "· 凯沃酒店：城市中心的商务之选，交通便利，设施齐全。\n· 凯沃精品：融入在地文化的设计酒店，每一家都有自己的故事。\n· 凯沃度假：山海之间的休闲目的地，适合家庭出游与周末度假。\n· 凯沃会员：入住累积积分，享会员价、延迟退房与生日礼遇。"
            }
        }
    }
}
