import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// 诺维克: tappable groups over the home background, the chain's three typed news
// lists, and the exit control in the title bar on every platform.
Core.NolvekHomeView {
    id: root
    width: parent ? parent.width : 360
    height: parent ? parent.height : 640
    readonly property string pics: "qrc:/vendor/images/"

    component Group: Item {
        id: group
        property alias icon: image.source
        property alias caption: label.text
        signal tapped()
        width: (grid.width - grid.columnSpacing * 2) / 3 // qmllint disable unqualified
        height: 118
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: area.pressed ? "#3A4A66" : "#CC26344D"
            border.color: "#8BC34A"
            border.width: 1
        }
        Image {
            id: image
            y: 14
            width: 64
            height: 64
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        Text {
            textFormat: Text.PlainText
            id: label
            anchors.top: image.bottom
            anchors.topMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#FFFFFF"
            font.pixelSize: 14
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: group.tapped()
        }
    }

    BackgroundHomeViewSkin {
        anchors.fill: parent
        enabled: root.enabled

        TitleBar {
            id: titleBar
            title: root.title
            color: "#1F2A40"
            navigationContent: Rectangle {
                objectName: "btnExit"
                visible: root.exitVisible
                width: 56
                height: 32
                radius: 4
                color: exitArea.pressed ? "#5E7F2C" : "#587F2F"
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: "退出"
                    color: "#FFFFFF"
                    font.pixelSize: 14
                }
                MouseArea {
                    id: exitArea
                    anchors.fill: parent
                    onClicked: root.exitApp()
                }
            }
        }

        Grid {
            id: grid
            anchors.top: titleBar.bottom
            anchors.topMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 24, 480)
            columns: 3
            columnSpacing: 10
            rowSpacing: 10

            Group { objectName: "btnBooking"; caption: "酒店预订"; icon: root.pics + "booking.png"; onTapped: root.hotelBooking() }
            Group { objectName: "btnProducts"; caption: "Nolvek产品"; icon: root.pics + "www.png"; onTapped: root.productList() }
            Group { objectName: "btnNearby"; caption: "周边酒店"; icon: root.pics + "maps.png"; onTapped: root.searchNearBy() }
            Group { objectName: "btnNews"; caption: "Nolvek快讯"; icon: root.pics + "news.png"; onTapped: root.newsList() }
            Group { objectName: "btnPromotion"; caption: "最新优惠"; icon: root.pics + "promotion.png"; onTapped: root.promotionList() }
            Group { objectName: "btnBranches"; caption: "分店列表"; icon: root.pics + "hotel.png"; onTapped: root.branchList() }
            Group { objectName: "btnContact"; caption: "联系我们"; icon: root.pics + "contact.png"; onTapped: root.contactUs() }
            Group { objectName: "btnPhone"; caption: "预订电话"; icon: root.pics + "phone.png"; onTapped: root.dial() }
            Group { objectName: "btnMember"; caption: "会员中心"; icon: root.pics + "user.png"; onTapped: root.userCenter() }
        }
    }
}
