import QtQuick
import Solvane
import Solvane.Core as Core

// A news item in the row frame: logo, title, date and publisher.
Core.NewsItemRenderer {
    id: row
    readonly property var news: record
    property bool highlighted: false
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    PelvaroListItem {
        id: frame
        anchors.fill: parent
        Item {
            width: row.width - 2 * frame.skin.inset - 2 * Core.Units.dp(6)
            height: Math.max(img.visible ? img.height : 0, texts.implicitHeight)
            Image {
                id: img
                objectName: "img"
                visible: String(row.img) !== ""
                width: visible ? 64 : 0
                height: 48
                fillMode: Image.PreserveAspectCrop
                source: row.img
            }
            Column {
                id: texts
                anchors.left: img.right
                anchors.leftMargin: img.visible ? 10 : 0
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    objectName: "newsTitle"
                    width: parent.width
                    text: row.news ? row.news.title : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: "#222222"
                }
                Text {
                    objectName: "newsDate"
                    width: parent.width
                    text: row.news ? [row.news.show_date, row.news.publisher].filter(function (s) { return s }).join("  ") : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    color: "#6D6D6D"
                }
            }
        }
    }
    // The list's usual selection highlight.
    Rectangle {
        anchors.fill: parent
        anchors.margins: Core.Units.dp(4)
        radius: Core.Units.dp(6)
        color: "#303A6EA5"
        visible: row.highlighted
    }
}
