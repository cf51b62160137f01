import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

Core.WinPromotionRateList {
    id: screen
    readonly property string title: "优惠促销"
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: creationCompleteHandler()

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: bar
        title: screen.title
    }

    ListView {
        id: promotionList
        objectName: "promotionList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        currentIndex: -1
        model: Core.ServiceControl.cache_promotions
        delegate: PromotionItemRenderer {
            id: promotionRow
            required property int index
            required property var model
            width: ListView.view.width
            record: model.record
            highlighted: rowArea.pressed
            MouseArea {
                id: rowArea
                anchors.fill: parent
                onClicked: {
                    promotionRow.ListView.view.currentIndex = promotionRow.index
                    screen.bookPromotion(promotionRow.index) // qmllint disable unqualified
                    promotionRow.ListView.view.currentIndex = -1
                }
            }
        }
    }
}
