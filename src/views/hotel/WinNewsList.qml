import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinNewsList {
    id: screen
    readonly property string title: "新闻动态"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: creationCompleteHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: bar
        title: screen.title
    }

    ListView {
        id: newsList
        objectName: "newsList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        model: Core.ServiceControl.cache_news
        onMovementEnded: screen.scrollNews(contentY - originY, contentHeight, height)
        delegate: NewsItemRenderer {
            id: newsRow
            required property int index
            required property var model
            width: ListView.view.width
            record: model.record
            highlighted: rowArea.pressed
            MouseArea {
                id: rowArea
                anchors.fill: parent
                onClicked: {
                    newsRow.ListView.view.currentIndex = newsRow.index
                    screen.showNewsDetail(newsRow.index) // qmllint disable unqualified
                    newsRow.ListView.view.currentIndex = -1
                }
            }
        }
    }
}
