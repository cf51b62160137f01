import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.VGroupPhotos {
    id: pane
    clip: true
    photoList: Core.ServiceControl.cache_photos
    Component.onCompleted: creationCompleteHandler()

    GridView {
        id: thumbList
        objectName: "thumbList"
        x: pane.showBigMode ? -pane.width : 0
        width: pane.width
        height: pane.height
        Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
        cellWidth: pane.width / 3
        cellHeight: cellWidth * 0.75
        currentIndex: pane.thumbIndex
        highlightFollowsCurrentItem: false
        model: pane.photoList
        delegate: Core.ThumbImageRenderer {
            id: thumbRow
            required property int index
            required property var model
            width: thumbList.cellWidth // qmllint disable unqualified
            height: thumbList.cellHeight // qmllint disable unqualified
            record: model.record
            Rectangle { anchors.fill: parent; anchors.margins: 2; color: "#dddddd" }
            Image {
                anchors.fill: parent
                anchors.margins: 2
                fillMode: Image.PreserveAspectCrop
                source: thumbRow.picture
            }
            MouseArea { anchors.fill: parent; onClicked: pane.selectThumb(thumbRow.index) } // qmllint disable unqualified
        }
    }

    Item {
        id: bg
        objectName: "bg"
        x: pane.showBigMode ? 0 : pane.width
        width: pane.width
        height: pane.height
        Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
        Rectangle { anchors.fill: parent; color: "#111111" }

        ListView {
            id: origPhotoList
            objectName: "origPhotoList"
            width: pane.width
            anchors.top: parent.top
            anchors.bottom: footer.top
            orientation: ListView.Horizontal
            interactive: false
            clip: true
            currentIndex: pane.pagerIndex
            highlightMoveDuration: 300
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: width
            model: pane.photoList
            delegate: Core.PhotoRenderer {
                id: photoRow
                required property var model
                width: ListView.view.width
                height: ListView.view.height
                record: model.record
                Image {
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: photoRow.picture
                }
            }
            // A horizontal swipe pages: to the left is next, to the right previous.
            DragHandler {
                id: swipe
                target: null
                yAxis.enabled: false
                onActiveChanged: if (!active) pane.swipeEnded(centroid.position.x - centroid.pressPosition.x)
            }
        }
        Item {
            id: footer
            anchors.bottom: parent.bottom
            width: parent.width
            height: 48
            Button {
                id: l
                objectName: "l"
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                padding: 0
                contentItem: Item {}
                background: LeftPhotoSkin {}
                onClicked: pane.l_clickHandler()
            }
            Column {
                anchors.centerIn: parent
                Text {
                    id: page
                    textFormat: Text.PlainText
                    objectName: "page"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: pane.photoCount > 0 ? (pane.pagerIndex + 1) + "/" + pane.photoCount : ""
                    color: "#ffffff"
                    font.pixelSize: 13
                }
                Text {
                    id: photoTitle
                    textFormat: Text.PlainText
                    objectName: "photoTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: pane.photoTitle
                    color: "#dddddd"
                    font.pixelSize: 12
                }
            }
            Button {
                id: r
                objectName: "r"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                padding: 0
                contentItem: Item {}
                background: RightPhotoSkin {}
                onClicked: pane.r_clickHandler()
            }
        }
    }
}
