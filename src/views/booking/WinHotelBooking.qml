import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinHotelBooking {
    id: screen
    readonly property string title: "预订客房"
    readonly property var condition: Core.ModelLocator.condition
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: creationCompleteHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        navigationContent: TitleBarButton {
            objectName: "backBtn"
            text: "返回"
            onClicked: Core.ViewControl.back()
        }
    }

    ColumnLayout {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 10

        Rectangle {
            id: boxPromotion
            objectName: "boxPromotion"
            visible: screen.promotionVisible
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            radius: 4
            color: "#fff4e0"
            border.color: "#e8891d"
            Text {
                id: lblPromotion
                textFormat: Text.PlainText
                objectName: "lblPromotion"
                anchors.fill: parent
                anchors.leftMargin: 10
                verticalAlignment: Text.AlignVCenter
                text: screen.promotionName
                font.pixelSize: 16
                color: "#AB5800"
                elide: Text.ElideRight
            }
        }

        GridLayout {
            columns: 2
            columnSpacing: 8
            rowSpacing: 10
            Layout.fillWidth: true

            Label {
                id: citiesLabel
                textFormat: Text.PlainText
                objectName: "citiesLabel"
                text: "城市"
                visible: screen.cityRowVisible
                font.pixelSize: 16
            }
            SkinnedButton {
                id: cities
                objectName: "cities"
                visible: screen.cityRowVisible
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: screen.condition.city_name || "请选择城市"
                textAlignment: Text.AlignLeft
                background: ChooseButtonSkin { host: cities.skinHost }
                onClicked: screen.changeCity()
            }

            Label {
                textFormat: Text.PlainText
                text: "品牌"
                visible: screen.hotelBrandVisible
                font.pixelSize: 16
            }
            SkinnedButton {
                id: brand
                objectName: "brand"
                visible: screen.hotelBrandVisible
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: screen.condition.brand || "请选择品牌"
                textAlignment: Text.AlignLeft
                background: ChooseButtonSkin { host: brand.skinHost }
                onClicked: screen.changeHotelBrand()
            }

            Label { textFormat: Text.PlainText; text: "入住"; font.pixelSize: 16 }
            SkinnedButton {
                id: start
                objectName: "start"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: screen.condition.checkInDateDesc
                textAlignment: Text.AlignLeft
                background: DateTimeChooseButtonLeftSkin { host: start.skinHost }
                onPressed: screen.setStartDate()
            }

            Label { textFormat: Text.PlainText; text: "离店"; font.pixelSize: 16 }
            SkinnedButton {
                id: end
                objectName: "end"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                text: screen.condition.checkOutDateDesc
                textAlignment: Text.AlignLeft
                background: DateTimeChooseButtonRightSkin { host: end.skinHost }
                onPressed: screen.setEndDate()
            }

            Label { textFormat: Text.PlainText; text: "房间数"; font.pixelSize: 16 }
            RowLayout {
                Layout.fillWidth: true
                SkinnedButton {
                    objectName: "roomMinus"
                    text: "−"
                    implicitWidth: 48
                    implicitHeight: 40
                    id: roomMinus
                    background: SpinnerButtonSkin { host: roomMinus.skinHost }
                    onPressed: screen.reduceRoomQuantity()
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "roomQuantity"
                    text: screen.condition.room_quantity
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    font.pixelSize: 18
                }
                SkinnedButton {
                    objectName: "roomPlus"
                    text: "+"
                    implicitWidth: 48
                    implicitHeight: 40
                    id: roomPlus
                    background: SpinnerButtonSkin { host: roomPlus.skinHost }
                    onPressed: screen.increaseRoomQuantity()
                }
            }

            Label { textFormat: Text.PlainText; text: "成人数"; font.pixelSize: 16 }
            RowLayout {
                Layout.fillWidth: true
                SkinnedButton {
                    objectName: "adultMinus"
                    text: "−"
                    implicitWidth: 48
                    implicitHeight: 40
                    id: adultMinus
                    background: SpinnerButtonSkin { host: adultMinus.skinHost }
                    onPressed: screen.reduceAdultQuantity()
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "adultQuantity"
                    text: screen.condition.adult_quantity
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    font.pixelSize: 18
                }
                SkinnedButton {
                    objectName: "adultPlus"
                    text: "+"
                    implicitWidth: 48
                    implicitHeight: 40
                    id: adultPlus
                    background: SpinnerButtonSkin { host: adultPlus.skinHost }
                    onPressed: screen.increaseAdultQuantity()
                }
            }
        }

        SkinnedButton {
            id: searchBtn
            objectName: "searchBtn"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            text: "搜索"
            fontSize: 18
            background: ButtonSkin { host: searchBtn.skinHost }
            onPressed: screen.search()
        }

        Item { Layout.fillHeight: true }
    }
}
