import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinHotelDetail {
    id: screen
    readonly property string title: hotel ? hotel.name : ""
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()
    // Leaving (popped or covered): the map goes at once, not after the transition.
    StackView.onDeactivating: removedFromStageHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        z: 2
        navigationContent: TitleBarButton {
            id: backBtn
            objectName: "backBtn"
            text: "返回"
            onClicked: screen.back()
        }
        TitleBarButton {
            id: home
            objectName: "home"
            text: "首页"
            onClicked: screen.index()
        }
    }

    Item {
        id: content
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: actions.top

        // room_type
        Item {
            anchors.fill: parent
            visible: screen.viewState === "room_type"
            StayDateButtons {
                id: dates
                x: 6
                y: 6
                width: parent.width - 12
                onStartPressed: screen.setStartDate()
                onEndPressed: screen.setEndDate()
            }
            ReadNote {
                id: roomsNote
                objectName: "roomsFailure"
                anchors.top: dates.bottom
                anchors.topMargin: visible ? 12 : 0
                anchors.horizontalCenter: parent.horizontalCenter
                height: visible ? implicitHeight : 0
                visible: screen.roomsFailure !== ""
                text: screen.roomsFailure
                onRetry: screen.retry()
            }
            ListView {
                id: roomList
                objectName: "roomList"
                anchors.top: roomsNote.bottom
                anchors.topMargin: 6
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                clip: true
                currentIndex: -1
                highlightFollowsCurrentItem: false
                model: screen.roomTypeStatuses
                delegate: RoomTypeStatusRenderer {
                    required property int index
                    required property var model
                    width: ListView.view.width
                    record: model.record
                    selected: ListView.isCurrentItem
                    stop1: Core.SkinPalette.tint
                    stop2: Core.SkinPalette.tintStrong
                    onCollapseRequested: ListView.view.currentIndex = -1
                    onSelectRequested: ListView.view.currentIndex = index
                }
            }
        }

        // intro
        Loader {
            anchors.fill: parent
            active: screen.viewState === "intro" || item !== null
            visible: screen.viewState === "intro"
            sourceComponent: Flickable {
                objectName: "intro"
                contentHeight: introText.implicitHeight + 24
                clip: true
                Text {
                    id: introText
                    x: 12; y: 12
                    width: parent.width - 24
                    wrapMode: Text.Wrap
                    font.pixelSize: 14
                    color: "#333333"
                    textFormat: Text.PlainText
                    text: {
                        var h = screen.hotel // qmllint disable unqualified
                        if (!h) return ""
                        var parts = []
                        if (h.address) parts.push("地址：" + h.address)
                        if (h.phone) parts.push("电话：" + h.phone)
                        if (h.announce) parts.push(h.announce)
                        if (h.brief_intro) parts.push(h.brief_intro)
                        if (h.detail_intro) parts.push(h.detail_intro)
                        return parts.join("\n\n")
                    }
                }
            }
        }

        // reviews
        Loader {
            anchors.fill: parent
            active: screen.viewState === "reviews" || item !== null
            visible: screen.viewState === "reviews"
            sourceComponent: ListView {
                id: reviewList
                objectName: "reviewList"
                clip: true
                model: Core.ServiceControl.cache_reviews
                onMovementEnded: screen.scrollReviews(contentY - originY, contentHeight, height) // qmllint disable unqualified
                delegate: Item {
                    id: reviewRow
                    required property var model
                    readonly property Core.Review review: model.record as Core.Review
                    width: ListView.view.width
                    height: reviewColumn.implicitHeight + 16
                    Rectangle { anchors.fill: parent; color: "#ffffff" }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#e2e2e2" }
                    Column {
                        id: reviewColumn
                        x: 10; y: 8
                        width: parent.width - 20
                        spacing: 4
                        // A review row bounds the server's texts: a name on one line,
                        // the review to eight lines.
                        Text { textFormat: Text.PlainText; width: parent.width; elide: Text.ElideRight; text: reviewRow.review.secret_user_name + "  评分 " + Core.Numbers.text(reviewRow.review.score); font.pixelSize: 13; color: "#1F6391" }
                        Text { textFormat: Text.PlainText; width: parent.width; elide: Text.ElideRight; text: reviewRow.review.created_at || ""; font.pixelSize: 11; color: "#666666" }
                        Text { textFormat: Text.PlainText; width: parent.width; text: reviewRow.review.content || ""; wrapMode: Text.Wrap; maximumLineCount: 8; elide: Text.ElideRight; font.pixelSize: 14; color: "#333333" }
                        Item {
                            width: parent.width
                            height: visible ? replyText.implicitHeight + 18 : 0
                            visible: reviewRow.review.hasReply
                            Image { x: 16; source: "qrc:/assets/images/review_corner.png" }
                            Rectangle {
                                y: 6
                                width: parent.width
                                height: replyText.implicitHeight + 12
                                radius: 3
                                color: "#f1f1f1"
                                Text {
                                    id: replyText
                                    textFormat: Text.PlainText
                                    x: 8; y: 6
                                    width: parent.width - 16
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 5
                                    elide: Text.ElideRight
                                    font.pixelSize: 13
                                    color: "#555555"
                                    text: "酒店回复：" + (reviewRow.review.reply || "")
                                }
                            }
                        }
                    }
                }
            }
        }

        // photos
        Loader {
            anchors.fill: parent
            active: screen.viewState === "photos" || item !== null
            visible: screen.viewState === "photos"
            sourceComponent: VGroupPhotos {
                objectName: "photos"
            }
        }

        // map: the web view is laid over this placeholder
        Item {
            id: map
            objectName: "map"
            anchors.fill: parent
            visible: screen.viewState === "map"
        }

        // A tab whose list or page did not come says so where it would be.
        ReadNote {
            objectName: "tabFailure"
            anchors.centerIn: parent
            visible: screen.hotel !== null && screen.tabFailure !== ""
            text: screen.tabFailure
            onRetry: screen.retry()
        }

        EmptyNote {
            objectName: "noHotel"
            anchors.centerIn: parent
            visible: !screen.hotel
            text: screen.noHotelText
        }
    }

    HotelDetailButtonBarSkin {
        id: actions
        objectName: "actions"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 46
        currentIndex: screen.selectedIndex
        onCurrentIndexChanged: screen.selectedIndex = currentIndex
        // The bar's own tabs draw their captions at the kit's size; these draw
        // them at the screen's.
        Repeater {
            model: screen.tabs
            TabButton {
                id: tabButton
                required property var modelData
                objectName: "tab_" + modelData.id
                text: modelData.name
                width: actions.width / Math.max(1, screen.tabs.length) // qmllint disable unqualified
                height: actions.height // qmllint disable unqualified
                readonly property QtObject skinHost: QtObject {
                    readonly property bool enabled: tabButton.enabled
                    readonly property bool down: tabButton.down
                    readonly property bool hovered: tabButton.hovered
                    readonly property bool checked: tabButton.checked
                    readonly property string text: ""
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    text: tabButton.text
                    font.pixelSize: 15
                    color: "#333333"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: HotelDetailButtonBarButtonSkin { host: tabButton.skinHost }
            }
        }
    }
}
