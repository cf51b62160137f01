import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// 多思达: a hero picture and the logo chosen by the screen's size, then eight
// picture buttons. No title bar, so neither a title nor a back control.
Core.DostraView {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    readonly property string pics: "qrc:/vendor/images/"

    component Pic: Image {
        width: parent ? parent.width : 0
        height: visible && implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    component Logo: Image {
        anchors.horizontalCenter: parent.horizontalCenter
        height: visible && implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        fillMode: Image.PreserveAspectFit
        smooth: true
    }
    component Tile: BitmapButton {
        width: (buttons.width - buttons.spacing * (buttons.columns - 1)) / buttons.columns // qmllint disable unqualified
        height: width
    }

    // The plain screen skin: the chain's home colour, no picture.
    Rectangle {
        anchors.fill: parent
        color: root.backColor !== "" ? root.backColor : "#FFFFFF"
    }

    TitleBar {
        id: titleBar
        visible: false
        appBackButton: false
    }

    Flickable {
        anchors.fill: parent
        contentHeight: lay.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: lay
            objectName: "lay"
            width: parent.width
            spacing: 8
            bottomPadding: root.bottomPadding

            Pic { objectName: "bg"; source: root.pics + "hotel.png"; visible: root.bgVisible }
            Pic { objectName: "bg1"; source: root.pics + "maps.png"; visible: root.bg1Visible }
            Pic { objectName: "bg2"; source: root.pics + "software.png"; visible: root.bg2Visible }
            Logo { objectName: "logo"; width: lay.width * 0.6; source: root.pics + "footer.png"; visible: root.logoVisible }
            Logo { objectName: "logo1"; width: lay.width * 0.7; source: root.pics + "footer.png"; visible: root.logo1Visible }

            Grid {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                width: lay.width - 24
                columns: 4
                spacing: 8

                Tile { objectName: "btnBooking"; source: root.pics + "booking.png"; onClicked: root.hotelBooking() }
                Tile { objectName: "btnMember"; source: root.pics + "user.png"; onClicked: root.userCenter() }
                Tile { objectName: "btnPromotion"; source: root.pics + "promotion.png"; onClicked: root.promotionList() }
                Tile { objectName: "btnNews"; source: root.pics + "news.png"; onClicked: root.newsList() }
                Tile { objectName: "btnOrder"; source: root.pics + "find.png"; onClicked: root.searchOrder() }
                Tile { objectName: "btnContact"; source: root.pics + "contact.png"; onClicked: root.contactUs() }
                Tile { objectName: "btnContact2"; source: root.pics + "phone.png"; onClicked: root.contactUs() }
                Tile { objectName: "btnWebsite"; source: root.pics + "www.png"; onClicked: root.openWebsite() }
            }
        }
    }
}
