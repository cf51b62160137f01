import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane.Core as Core

// Home with the inline search form (home style "g3").
Core.GroupHome3View {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640

    Rectangle {
        anchors.fill: parent
        color: root.backColor !== "" ? root.backColor : "#FFFFFF"
    }

    component FormRow: Rectangle {
        id: row
        property alias caption: captionLabel.text
        property alias value: valueLabel.text
        signal tapped()
        signal touched()
        Layout.fillWidth: true
        height: 48
        color: area.pressed ? "#EFE9DC" : "#FFFFFF"
        border.color: "#E2DACB"
        Text {
            id: captionLabel
            textFormat: Text.PlainText
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            color: "#7A6F5C"
            font.pixelSize: 15
        }
        Text {
            id: valueLabel
            textFormat: Text.PlainText
            objectName: row.objectName + "Value"
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            color: "#2E2A22"
            font.pixelSize: 15
        }
        Text {
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: "#B3A88F"
            font.pixelSize: 20
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onPressed: row.touched()
            onClicked: row.tapped()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TitleBar {
            id: titleBar
            Layout.fillWidth: true
            title: root.title
            appBackButton: false
            navigationContent: [
                Button {
                    objectName: "btnExit"
                    text: "退出"
                    height: 34
                    onClicked: root.exitApp()
                }
            ]
            Button {
                objectName: "btnCall"
                flat: true
                height: 34
                width: 44
                icon.source: "qrc:/assets/images/call.png"
                icon.color: "transparent"
                onClicked: root.onPhoneCall()
            }
        }

        TabBar {
            id: homeBar
            objectName: "homeBar"
            Layout.fillWidth: true
            currentIndex: root.homeBarIndex
            Repeater {
                model: root.homeBar
                TabButton {
                    objectName: "homeBar_" + index
                    text: modelData.name
                    onClicked: root.homeBarChange(index)
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 14
            spacing: 8

            FormRow {
                objectName: "cities"
                caption: "城市"
                value: root.sc ? (root.sc.city_name || "") : ""
                onTapped: root.changeCity()
            }
            FormRow {
                objectName: "start"
                caption: "入住日期"
                value: root.sc ? root.sc.checkInDateDesc : ""
                onTouched: root.setStartDate()
            }
            FormRow {
                objectName: "end"
                caption: "离店日期"
                value: root.sc ? root.sc.checkOutDateDesc : ""
                onTouched: root.setEndDate()
            }
            Rectangle {
                Layout.fillWidth: true
                height: 48
                color: "#FFFFFF"
                border.color: "#E2DACB"
                Text {
                    textFormat: Text.PlainText
                    anchors.left: parent.left
                    anchors.leftMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: "房间数"
                    color: "#7A6F5C"
                    font.pixelSize: 15
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Button {
                        objectName: "roomsMinus"
                        text: "−"
                        width: 36
                        height: 34
                        onPressed: root.reduce()
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "roomsLabel"
                        width: 28
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        text: root.sc ? root.sc.room_quantity : "1"
                        font.pixelSize: 16
                    }
                    Button {
                        objectName: "roomsPlus"
                        text: "+"
                        width: 36
                        height: 34
                        onPressed: root.increase()
                    }
                }
            }
            Button {
                objectName: "searchBtn"
                Layout.fillWidth: true
                Layout.topMargin: 8
                height: 46
                text: "查询酒店"
                highlighted: true
                enabled: root.searchEnabled
                onPressed: root.search()
            }
            Button {
                objectName: "btnNearbyHotels"
                Layout.fillWidth: true
                height: 46
                text: "附近酒店"
                onClicked: root.searchNearBy()
            }
        }

        Item { Layout.fillHeight: true }

        TabBar {
            id: actions
            objectName: "actions"
            Layout.fillWidth: true
            position: TabBar.Footer
            currentIndex: root.actionsIndex
            Repeater {
                model: root.actions
                TabButton {
                    objectName: "actions_" + index
                    text: modelData.name
                    onClicked: root.bottomBarChange(index)
                }
            }
        }
    }
}
