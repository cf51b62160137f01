import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// Every view component and skin of the app, in each of its states, side by side.
// Used by the gallery test (which also holds the live "pressed" examples down)
// and for looking. Skins in a given state are shown by fixing the skin's state.
Rectangle {
    id: gallery
    property url bannerSource: "qrc:/assets/r.png"
    // The chain's own picture; the test shows a stand-in where the tree has none.
    property url homePicture: "qrc:/vendor/home_background.jpg"
    readonly property var buttonStates: ["up", "over", "down", "disabled"]
    readonly property var toggleStates: ["up", "over", "down", "disabled",
        "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected"]

    width: Math.max(pageColumn.implicitWidth + 2 * pad, 640)
    height: pageColumn.implicitHeight + 2 * pad
    color: "#F2F2F2"
    readonly property real pad: 16

    component Title: Text {
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.bold: true
        color: "#222222"
        topPadding: 6
    }
    component Caption: Text {
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: "#777777"
    }
    component Cell: Column {
        property string caption
        spacing: 4
        default property alias slot: holder.data
        Item {
            id: holder
            width: childrenRect.width
            height: childrenRect.height
        }
        Caption { text: parent.caption }
    }
    component Section: Column {
        property string title
        default property alias cells: row.data
        property alias rowSpacing: row.spacing
        spacing: 6
        Title { text: parent.title }
        Row {
            id: row
            spacing: 12
        }
    }
    component SkinButton: Button {
        property string look
        enabled: look.indexOf("disabled") < 0
        checkable: look.indexOf("Selected") > 0
        checked: checkable
        padding: 0
        contentItem: Item {}
    }

    Column {
        id: pageColumn
        x: gallery.pad
        y: gallery.pad
        spacing: 10

        // --- View components ------------------------------------------------
        Column {
            objectName: "familyComponents"
            spacing: 10
            Section {
                title: "BitmapButton · GroupButton"
                Cell {
                    caption: "BitmapButton up"
                    BitmapButton { width: 56; height: width; source: "qrc:/assets/r.png" }
                }
                Cell {
                    caption: "BitmapButton down (held)"
                    BitmapButton { objectName: "galleryBitmapDown"; width: 56; height: width; source: "qrc:/assets/r.png" }
                }
                Cell {
                    caption: "GroupButton defaults"
                    GroupButton {
                        width: 150; height: 56
                        Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "酒店预订"; font.pixelSize: 15; color: "#333333" }
                    }
                }
                Cell {
                    caption: "GroupButton down (held)"
                    GroupButton {
                        objectName: "galleryGroupDown"
                        width: 150; height: 56
                        Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "酒店预订"; font.pixelSize: 15; color: "#333333" }
                    }
                }
                Cell {
                    caption: "GroupButton coloured, border"
                    GroupButton {
                        width: 150; height: 56
                        backColor: Core.SkinPalette.tint
                        borderColor: Core.SkinPalette.accent
                        borderAlpha: 1
                        borderWeight: 2
                        Text { textFormat: Text.PlainText; anchors.centerIn: parent; text: "会员中心"; font.pixelSize: 15; color: "#333333" }
                    }
                }
            }
            Section {
                title: "ImageShutters: start · middle · end · none"
                Repeater {
                    model: 3
                    Cell {
                        caption: ["0 ms", "1000 ms", "2000 ms"][index]
                        Rectangle {
                            width: 150; height: shutters.height + 2
                            color: "#C0C0C0"
                            ImageShutters { id: shutters; objectName: "galleryShutters" + index; x: 1; y: 1; width: 148; source: gallery.bannerSource }
                        }
                    }
                }
                Cell {
                    caption: "source none"
                    Rectangle {
                        width: 150; height: Math.max(none.height, 2)
                        color: "#C0C0C0"
                        ImageShutters { id: none; width: parent.width }
                    }
                }
            }
            Section {
                title: "PelvaroListItem · Field"
                Cell {
                    caption: "PelvaroListItem"
                    PelvaroListItem {
                        width: 280
                        Column {
                            spacing: 4
                            Text { textFormat: Text.PlainText; text: "澜庭酒店（静安寺店）"; font.pixelSize: 15; color: "#222222" }
                            Text { textFormat: Text.PlainText; text: "￥398 起"; font.pixelSize: 13; color: "#D2552B" }
                        }
                    }
                }
                Cell {
                    caption: "PelvaroListItem disabled (alike)"
                    PelvaroListItem {
                        enabled: false
                        width: 280
                        Column {
                            spacing: 4
                            Text { textFormat: Text.PlainText; text: "澜庭酒店（徐家汇店）"; font.pixelSize: 15; color: "#222222" }
                            Text { textFormat: Text.PlainText; text: "￥428 起"; font.pixelSize: 13; color: "#D2552B" }
                        }
                    }
                }
                Cell {
                    caption: "Field"
                    Item {
                        width: 300; height: fieldColumn.height
                        Column {
                            id: fieldColumn
                            width: parent.width
                            spacing: 6
                            Field { label: "手机号"; value: "13800138000" }
                            Field { label: "姓名"; value: "" }
                        }
                    }
                }
            }
        }

        // --- Button skins ---------------------------------------------------
        Column {
            objectName: "familyButtons"
            spacing: 10
            Section {
                title: "ChooseButtonSkin"
                Repeater {
                    model: gallery.buttonStates
                    Cell { caption: modelData; SkinButton { look: modelData; text: "上海市"; width: 150; background: ChooseButtonSkin { state: modelData } } }
                }
            }
            Section {
                title: "DateTimeChooseButtonLeftSkin · DateTimeChooseButtonRightSkin"
                Repeater {
                    model: gallery.buttonStates
                    Cell {
                        caption: modelData
                        Row {
                            SkinButton { look: modelData; text: "06-18 周四"; width: 132; background: DateTimeChooseButtonLeftSkin { state: modelData } }
                            SkinButton { look: modelData; text: "06-19 周五"; width: 132; background: DateTimeChooseButtonRightSkin { state: modelData } }
                        }
                    }
                }
            }
            Section {
                title: "DateTimeChooseToggleButtonLeftSkin · DateTimeChooseToggleButtonRightSkin"
                rowSpacing: 8
                Repeater {
                    model: gallery.toggleStates
                    Cell {
                        caption: modelData
                        Column {
                            spacing: 4
                            SkinButton { look: modelData; text: "入住"; width: 118; background: DateTimeChooseToggleButtonLeftSkin { state: modelData } }
                            SkinButton { look: modelData; text: "离店"; width: 118; background: DateTimeChooseToggleButtonRightSkin { state: modelData } }
                        }
                    }
                }
            }
            Section {
                title: "ButtonSkin · SpinnerButtonSkin"
                Repeater {
                    model: gallery.buttonStates
                    Cell {
                        caption: modelData
                        Row {
                            spacing: 8
                            SkinButton { look: modelData; text: "查询"; width: 100; background: ButtonSkin { state: modelData } }
                            SkinButton { look: modelData; text: "−"; background: SpinnerButtonSkin { state: modelData } }
                            SkinButton { look: modelData; text: "+"; background: SpinnerButtonSkin { state: modelData } }
                        }
                    }
                }
            }
            Rectangle {
                color: Core.SkinPalette.homeBack
                width: homeColumn.width + 16
                height: homeColumn.height + 12
                radius: 6
                Column {
                    id: homeColumn
                    x: 8
                    y: 4
                    spacing: 10
                    Section {
                        title: "HomeButton1Skin · HomeButton2Skin · HomeButton3Skin (on the home colour)"
                        Repeater {
                            model: gallery.buttonStates
                            Cell {
                                caption: modelData
                                Row {
                                    spacing: 6
                                    SkinButton { look: modelData; text: "酒店预订"; icon.source: "qrc:/assets/r.png"; width: 84; height: 84; background: HomeButton1Skin { state: modelData } }
                                    SkinButton { look: modelData; text: "我的订单"; icon.source: "qrc:/assets/r.png"; width: 84; height: 84; background: HomeButton2Skin { state: modelData } }
                                    SkinButton { look: modelData; text: "会员"; width: 64; height: 40; background: HomeButton3Skin { state: modelData } }
                                }
                            }
                        }
                    }
                }
            }
            Section {
                title: "LeftPhotoSkin · RightPhotoSkin (over a photo)"
                Repeater {
                    model: gallery.buttonStates
                    Cell {
                        caption: modelData
                        Rectangle {
                            width: 120; height: 60
                            gradient: Gradient {
                                GradientStop { position: 0; color: "#7FA7C9" }
                                GradientStop { position: 1; color: "#4E6E52" }
                            }
                            SkinButton { look: modelData; x: 6; anchors.verticalCenter: parent.verticalCenter; background: LeftPhotoSkin { state: modelData } }
                            SkinButton { look: modelData; anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; background: RightPhotoSkin { state: modelData } }
                        }
                    }
                }
            }
            Section {
                title: "SexSkin (texts of gender 0 on, 1 off)"
                Cell { caption: "on"; Switch { objectName: "gallerySexOn"; checked: true; padding: 0; text: ""; indicator: SexSkin {} } }
                Cell { caption: "off"; Switch { objectName: "gallerySexOff"; checked: false; padding: 0; text: ""; indicator: SexSkin {} } }
                Cell { caption: "disabled on"; Switch { enabled: false; checked: true; padding: 0; text: ""; indicator: SexSkin {} } }
                Cell { caption: "disabled off"; Switch { enabled: false; checked: false; padding: 0; text: ""; indicator: SexSkin {} } }
            }
        }

        // --- Tab bars -------------------------------------------------------
        Column {
            objectName: "familyTabs"
            spacing: 10
            Section {
                title: "HomeButtonBarSkin: five items, two items, one item, disabled"
                Cell { caption: "five, third selected"; HomeButtonBarSkin { width: 400; model: ["首页", "预订", "订单", "会员", "更多"]; currentIndex: 2 } }
                Cell { caption: "two"; HomeButtonBarSkin { width: 200; model: ["酒店查询", "分店列表"]; currentIndex: 0 } }
                Cell { caption: "one"; HomeButtonBarSkin { width: 100; model: ["首页"]; currentIndex: 0 } }
                Cell { caption: "disabled"; HomeButtonBarSkin { enabled: false; width: 200; model: ["酒店查询", "分店列表"]; currentIndex: 1 } }
            }
            Section {
                title: "HomeButtonBarButtonSkin"
                rowSpacing: 6
                Repeater {
                    model: gallery.toggleStates
                    Cell { caption: modelData; SkinButton { look: modelData; text: "订单"; width: 76; background: HomeButtonBarButtonSkin { state: modelData } } }
                }
            }
            Section {
                title: "HotelDetailButtonBarSkin: five items, one item, disabled"
                Cell { caption: "five, first selected"; HotelDetailButtonBarSkin { width: 400; model: ["房型", "介绍", "点评", "图片", "地图"]; currentIndex: 0 } }
                Cell { caption: "one"; HotelDetailButtonBarSkin { width: 100; model: ["房型"]; currentIndex: 0 } }
                Cell { caption: "disabled"; HotelDetailButtonBarSkin { enabled: false; width: 240; model: ["房型", "介绍", "点评"]; currentIndex: 1 } }
            }
            Section {
                title: "HotelDetailButtonBarButtonSkin"
                rowSpacing: 6
                Repeater {
                    model: gallery.toggleStates
                    Cell { caption: modelData; SkinButton { look: modelData; text: "点评"; width: 76; background: HotelDetailButtonBarButtonSkin { state: modelData } } }
                }
            }
        }

        // --- Containers and lists -------------------------------------------
        Column {
            objectName: "familyContainers"
            spacing: 10
            Section {
                title: "BackgroundHomeViewSkin · SearchBox · EmptyListSkin"
                Cell {
                    caption: "BackgroundHomeViewSkin (chain picture)"
                    Rectangle {
                        width: 160; height: 120
                        color: "#FF00FF" // a home_back_color the picture must hide
                        BackgroundHomeViewSkin {
                            anchors.fill: parent
                            source: gallery.homePicture
                            Button {
                                anchors.centerIn: parent
                                text: "预订"
                                contentItem: Item {}
                                background: ButtonSkin {}
                            }
                        }
                    }
                }
                Cell {
                    caption: "SearchBox"
                    Rectangle {
                        width: box.width; height: box.height; radius: 6
                        color: "#FFFFFF"; border.color: "#DADADA"
                        SearchBox {
                            id: box
                            Text { textFormat: Text.PlainText; text: "促销"; font.pixelSize: 14; color: Core.SkinPalette.accent; font.bold: true }
                            Text { textFormat: Text.PlainText; text: "连住三晚 8 折"; font.pixelSize: 14; color: "#333333" }
                        }
                    }
                }
                Cell {
                    caption: "SearchBox disabled (alike)"
                    Rectangle {
                        width: box2.width; height: box2.height; radius: 6
                        color: "#FFFFFF"; border.color: "#DADADA"
                        SearchBox {
                            id: box2
                            enabled: false
                            Text { textFormat: Text.PlainText; text: "促销"; font.pixelSize: 14; color: Core.SkinPalette.accent; font.bold: true }
                            Text { textFormat: Text.PlainText; text: "连住三晚 8 折"; font.pixelSize: 14; color: "#333333" }
                        }
                    }
                }
                Repeater {
                    model: ["normal", "disabled"]
                    Cell {
                        caption: "EmptyListSkin " + modelData
                        EmptyListSkin {
                            enabled: modelData === "normal"
                            width: 150; height: 90
                            model: ["大床房", "双床房", "套房"]
                            delegate: PelvaroListItem {
                                width: ListView.view ? ListView.view.width : 0
                                Text { textFormat: Text.PlainText; text: modelData; font.pixelSize: 13; color: "#333333" }
                            }
                        }
                    }
                }
            }
        }
    }
}
