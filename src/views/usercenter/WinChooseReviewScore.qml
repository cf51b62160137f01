import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinChooseReviewScore {
    id: screen
    readonly property string title: "评分"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: creationCompleteHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
    }

    ListView {
        id: list
        objectName: "reviewScoreList"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        model: screen.items
        delegate: Item {
            id: choice
            required property int index
            required property var modelData
            objectName: "score_" + modelData.id
            width: ListView.view.width
            height: row.implicitHeight
            PelvaroListItem {
                id: row
                width: parent.width
                Text {
                    textFormat: Text.PlainText
                    text: choice.modelData.label
                    color: "#222222"
                    font.pixelSize: 16
                }
            }
            MouseArea { anchors.fill: parent; onClicked: screen.changeReviewScore(choice.index) } // qmllint disable unqualified
        }
    }
}
