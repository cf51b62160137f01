import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinAddReview {
    id: screen
    readonly property string title: "发表点评"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: addHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    Flickable {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: form.implicitHeight + 32
        clip: true

        ColumnLayout {
            id: form
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8

            GridLayout {
                id: rates
                // Every type's name takes the room of the longest, so the six buttons
                // line up in their columns.
                readonly property real labelWidth: {
                    var w = 0
                    for (var t = 1; t <= 6; ++t)
                        w = Math.max(w, labelFont.advanceWidth(screen.reviewTypeName(t)))
                    return Math.ceil(w)
                }
                FontMetrics { id: labelFont; font.pixelSize: 15 }
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 12
                rowSpacing: 8
                Repeater {
                    model: 6
                    delegate: RowLayout {
                        id: scoreRow
                        required property int index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 6
                        Text {
                            Layout.preferredWidth: rates.labelWidth // qmllint disable unqualified
                            textFormat: Text.PlainText
                            text: screen.reviewTypeName(scoreRow.index + 1) // qmllint disable unqualified
                            color: "#555555"
                            font.pixelSize: 15
                        }
                        Button {
                            objectName: "reviewButton" + (scoreRow.index + 1)
                            Layout.fillWidth: true
                            text: screen.captions.length > scoreRow.index ? screen.captions[scoreRow.index] : "" // qmllint disable unqualified
                            enabled: screen.submitEnabled // qmllint disable unqualified
                            font.pixelSize: 14
                            onClicked: screen.setScore(scoreRow.index + 1) // qmllint disable unqualified
                        }
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                text: "点评内容"
                color: "#555555"
                font.pixelSize: 15
            }
            TextArea {
                id: content
                objectName: "content"
                Layout.fillWidth: true
                Layout.preferredHeight: 160
                wrapMode: TextEdit.Wrap
                font.pixelSize: 15
                placeholderText: "说说您这次入住的感受"
                placeholderTextColor: "#767676"
                readOnly: !screen.submitEnabled
                text: screen.review ? screen.review.content : ""
                onTextChanged: if (screen.review) screen.review.content = text
                background: Rectangle { color: "#FFFFFF"; radius: 4; border.color: "#CFCFCF" }
            }
            Button {
                objectName: "submitBtn"
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                text: screen.reviewed ? "已点评" : "提交点评"
                font.pixelSize: 18
                enabled: screen.submitEnabled
                onClicked: screen.submit(content.text)
            }
        }
    }
}
