import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvane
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

    component Caption: Text {
        textFormat: Text.PlainText
        color: "#5A5245"
        font.pixelSize: 16
        Layout.preferredWidth: 64
    }

    // The home bars wear the kit's home tab skins; a tab acts when the guest
    // chooses it.
    component HomeTab: T.TabButton {
        id: homeTab
        property int tabIndex: 0
        signal chosen(int index)
        implicitWidth: implicitBackgroundWidth
        implicitHeight: implicitBackgroundHeight
        contentItem: Item {}
        background: HomeButtonBarButtonSkin {}
        onClicked: homeTab.chosen(homeTab.tabIndex)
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
                TitleBarButton {
                    objectName: "btnExit"
                    text: "退出"
                    onClicked: root.exitApp()
                }
            ]
            TitleBarButton {
                objectName: "btnCall"
                iconSource: "qrc:/assets/images/call.png"
                onClicked: root.onPhoneCall()
            }
        }

        HomeButtonBarSkin {
            id: homeBar
            objectName: "homeBar"
            Layout.fillWidth: true
            currentIndex: root.homeBarIndex
            Repeater {
                model: root.homeBar
                HomeTab {
                    required property int index
                    required property var modelData
                    objectName: "homeBar_" + index
                    text: modelData.name
                    tabIndex: index
                    onChosen: (i) => root.homeBarChange(i)
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            columns: 2
            columnSpacing: 8
            rowSpacing: 10

            Caption { text: "城市" }
            SkinnedButton {
                id: cities
                objectName: "cities"
                labelName: "citiesValue"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: root.sc ? (root.sc.city_name || "请选择城市") : ""
                textAlignment: Text.AlignLeft
                background: ChooseButtonSkin { host: cities.skinHost }
                onClicked: root.changeCity()
            }

            Caption { text: "入住" }
            SkinnedButton {
                id: start
                objectName: "start"
                labelName: "startValue"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: root.sc ? root.sc.checkInDateDesc : ""
                textAlignment: Text.AlignLeft
                background: DateTimeChooseButtonLeftSkin { host: start.skinHost }
                onPressed: root.setStartDate()
            }

            Caption { text: "离店" }
            SkinnedButton {
                id: end
                objectName: "end"
                labelName: "endValue"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: root.sc ? root.sc.checkOutDateDesc : ""
                textAlignment: Text.AlignLeft
                background: DateTimeChooseButtonRightSkin { host: end.skinHost }
                onPressed: root.setEndDate()
            }

            Caption { text: "房间数" }
            RowLayout {
                Layout.fillWidth: true
                SkinnedButton {
                    id: roomsMinus
                    objectName: "roomsMinus"
                    text: "−"
                    implicitWidth: 48
                    implicitHeight: 40
                    background: SpinnerButtonSkin { host: roomsMinus.skinHost }
                    onPressed: root.reduce()
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "roomsLabel"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: root.sc ? root.sc.room_quantity : "1"
                    color: "#333333"
                    font.pixelSize: 18
                }
                SkinnedButton {
                    id: roomsPlus
                    objectName: "roomsPlus"
                    text: "+"
                    implicitWidth: 48
                    implicitHeight: 40
                    background: SpinnerButtonSkin { host: roomsPlus.skinHost }
                    onPressed: root.increase()
                }
            }

            SkinnedButton {
                id: searchBtn
                objectName: "searchBtn"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.preferredHeight: 48
                text: "查询酒店"
                fontSize: 18
                enabled: root.searchEnabled
                background: ButtonSkin { host: searchBtn.skinHost }
                onPressed: root.search()
            }
            SkinnedButton {
                id: nearby
                objectName: "btnNearbyHotels"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                text: "附近酒店"
                fontSize: 18
                background: ButtonSkin { host: nearby.skinHost }
                onClicked: root.searchNearBy()
            }
        }

        Item { Layout.fillHeight: true }

        HomeButtonBarSkin {
            id: actions
            objectName: "actions"
            Layout.fillWidth: true
            position: T.TabBar.Footer
            currentIndex: root.actionsIndex
            Repeater {
                model: root.actions
                HomeTab {
                    required property int index
                    required property var modelData
                    objectName: "actions_" + index
                    text: modelData.name
                    tabIndex: index
                    onChosen: (i) => root.bottomBarChange(i)
                }
            }
        }
    }
}
