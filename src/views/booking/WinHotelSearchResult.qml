import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinHotelSearchResult {
    id: screen
    readonly property string title: "酒店结果"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    // Leaving (popped or covered): the map goes at once, not after the transition.
    StackView.onDeactivating: clearMap()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        TitleBarButton {
            id: map
            objectName: "map"
            text: screen.mapCaption
            onPressed: screen.viewMap()
        }
    }

    StayDateButtons {
        id: bar
        anchors.top: titleBar.bottom
        anchors.topMargin: 6
        x: 6
        width: parent.width - 12
        onStartPressed: screen.setStartDate()
        onEndPressed: screen.setEndDate()
    }

    // A search for new dates: under way, failed (tap to try again) or empty.
    Rectangle {
        id: noticeBar
        anchors.top: bar.bottom
        anchors.topMargin: visible ? 4 : 0
        x: 6
        width: parent.width - 12
        height: visible ? noticeText.implicitHeight + 16 : 0
        visible: screen.notice !== ""
        radius: 4
        color: "#FFF4E0"
        border.color: "#E0B070"
        Text {
            id: noticeText
            objectName: "notice"
            anchors.centerIn: parent
            width: parent.width - 16
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            text: Core.Phrases.keep(screen.notice)
            color: "#6B3A00"
            font.pixelSize: 14
        }
        MouseArea { anchors.fill: parent; onClicked: screen.noticeTapped() }
    }

    ListView {
        id: hotels
        objectName: "hotels"
        anchors.top: noticeBar.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        model: screen.hotelList
        delegate: HotelSearchListItemRenderer {
            id: hotelRow
            required property int index
            required property var model
            width: ListView.view.width
            record: model.record
            MouseArea { anchors.fill: parent; onClicked: screen.changeHotel(hotelRow.index) } // qmllint disable unqualified
        }
    }
}
