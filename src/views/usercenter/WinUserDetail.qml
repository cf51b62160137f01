import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.WinUserDetail {
    id: screen
    readonly property string title: "我的资料"
    readonly property var m: screen.member
    width: parent ? parent.width : 360
    height: parent ? parent.height : 600
    Component.onCompleted: init()

    function num(v) { return Core.Numbers.text(v) }

    component Caption: Text { textFormat: Text.PlainText; color: "#6C6C6C"; font.pixelSize: 14 }
    component Value: Text {
        Layout.fillWidth: true
        color: "#222222"
        font.pixelSize: 15
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }

    Rectangle { anchors.fill: parent; color: "#f2f2f2" }

    TitleBar {
        id: titleBar
        title: screen.title
        TitleBarButton {
            objectName: "modify"
            text: "修改"
            onClicked: screen.modify()
        }
    }

    PelvaroListItem {
        id: box
        anchors.top: titleBar.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        GridLayout {
            columns: 2
            columnSpacing: 12
            rowSpacing: 10
            width: box.width - 2 * 22

            Caption { text: "卡号" }
            Value { objectName: "cardNo"; text: screen.m ? screen.m.card_no : ""; font.bold: true }
            Caption { text: "姓名" }
            Value { objectName: "userName"; text: screen.m ? screen.m.user_name : "" }
            Caption { text: "性别" }
            Value { objectName: "gender"; text: screen.m ? screen.m.genderDesc : "" }
            Caption { text: "证件类型" }
            Value { objectName: "idCardType"; text: screen.m ? screen.m.idCardTypeName : "" }
            Caption { text: "证件号" }
            Value { objectName: "idCardNo"; text: screen.m ? screen.m.id_card_no : "" }
            Caption { text: "手机" }
            Value { objectName: "mobile"; text: screen.m ? screen.m.mobile : "" }
            Caption { text: "电子邮箱" }
            Value { objectName: "email"; text: screen.m ? screen.m.email : "" }
            Caption { text: "结婚纪念日" }
            Value { objectName: "marryDay"; text: screen.m ? screen.m.marry_day : "" }
            Caption { text: "积分" }
            Value { objectName: "cardScore"; text: screen.m ? screen.num(screen.m.card_score) : ""; color: "#CC312C" }
        }
    }
}
