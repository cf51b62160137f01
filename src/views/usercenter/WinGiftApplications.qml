import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinGiftApplications {
    id: screen
    readonly property string title: "奖品申请列表"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        TitleBarButton {
            objectName: "homeBtn"
            text: "首页"
            onClicked: screen.index()
        }
    }

    // An answer without applications: say so rather than leave a blank screen.
    Text {
        objectName: "emptyText"
        anchors.top: titleBar.bottom
        anchors.topMargin: 48
        x: 24
        width: parent.width - 48
        visible: screen.applications !== null && screen.applications.count === 0 && screen.readFailure === ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: Core.Phrases.keep("您还没有申请过奖品")
        color: "#555555"
        font.pixelSize: 15
    }

    ReadNote {
        id: readNote
        objectName: "readFailure"
        anchors.top: titleBar.bottom
        anchors.topMargin: visible ? 12 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        height: visible ? implicitHeight : 0
        visible: screen.readFailure !== ""
        text: screen.readFailure
        onRetry: screen.retry()
    }

    ListView {
        id: list
        objectName: "applyList"
        anchors.top: readNote.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        // The row the member chose last; -1 once its screen has acted on it.
        property int selectedRow: -1
        onModelChanged: selectedRow = -1
        model: screen.applications
        delegate: GiftApplicationItemRenderer {
            id: entry
            required property int index
            required property var model
            objectName: "application_" + index
            width: ListView.view.width
            record: model.record
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    list.selectedRow = entry.index // qmllint disable unqualified
                    if (screen.cancelApplication(entry.index)) // qmllint disable unqualified
                        list.selectedRow = -1 // qmllint disable unqualified
                }
            }
        }
    }
}
