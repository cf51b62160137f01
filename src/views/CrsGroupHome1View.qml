import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

// Five group entries in a column over the home background (home style "crs_g1").
Core.CrsGroupHome1View {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640

    component Entry: Rectangle {
        id: entry
        property alias caption: label.text
        property alias icon: image.source
        signal tapped()
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        radius: 8
        color: area.pressed ? "#F5DEDE" : "#F2FFFFFF"
        border.color: "#E0C4C4"
        Image {
            id: image
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            fillMode: Image.PreserveAspectFit
        }
        Text {
            textFormat: Text.PlainText
            id: label
            anchors.left: image.right
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            color: "#3B2626"
            font.pixelSize: 17
        }
        Text {
            textFormat: Text.PlainText
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: "›"
            color: "#965D5D"
            font.pixelSize: 22
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: entry.tapped()
        }
    }

    BackgroundHomeViewSkin {
        anchors.fill: parent
        enabled: root.enabled

        TitleBar {
            id: titleBar
            title: root.title
            appBackButton: false
            navigationContent: TitleBarButton {
                objectName: "btnExit"
                text: "退出"
                visible: root.exitVisible
                onClicked: root.exitApp()
            }
        }

        ColumnLayout {
            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 24
            anchors.topMargin: 28
            spacing: 12

            Entry { objectName: "btnHotelBooking"; caption: "酒店预订"; icon: "qrc:/assets/images/red_booking.png"; onTapped: root.hotelBooking() }
            Entry { objectName: "btnOrder"; caption: "订单查询"; icon: "qrc:/assets/images/red_find.png"; onTapped: root.searchOrder() }
            Entry { objectName: "btnPromotion"; caption: "优惠促销"; icon: "qrc:/assets/images/red_news_s.png"; onTapped: root.promotionList() }
            Entry { objectName: "btnBranches"; caption: "分店列表"; icon: "qrc:/assets/images/red_hotel_s.png"; onTapped: root.branchList() }
            Entry { objectName: "btnContact"; caption: "联系我们"; icon: "qrc:/assets/images/red_contact_s.png"; onTapped: root.contactUs() }
        }
    }
}
