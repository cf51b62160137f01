import QtQuick
import QtQuick.Layouts
import Solvane
import Solvane.Core as Core

Core.VouchersItemRenderer {
    id: row
    readonly property Core.Vouchers voucher: row.record as Core.Vouchers
    implicitHeight: stack.implicitHeight + 24
    height: implicitHeight

    component Caption: Text { textFormat: Text.PlainText; color: "#856939"; font.pixelSize: 13 }
    component Value: Text {
        Layout.fillWidth: true
        color: "#333333"
        font.pixelSize: 13
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        radius: 8
        color: "#FFF8E7"
        border.color: "#E8C77A"
    }

    ColumnLayout {
        id: stack
        x: 24
        y: 12
        width: row.width - 48
        spacing: 3
        Text {
            objectName: "typeName"
            Layout.fillWidth: true
            text: row.voucher ? row.voucher.voucher_type_name : ""
            textFormat: Text.PlainText
            color: "#A85E1B"
            font.pixelSize: 17
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            objectName: "voucherNo"
            Layout.fillWidth: true
            text: row.voucher ? row.voucher.voucher_no : ""
            textFormat: Text.PlainText
            color: "#555555"
            font.pixelSize: 13
            font.family: "monospace"
            elide: Text.ElideMiddle
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 10
            rowSpacing: 2
            Caption { text: "获得时间" }
            Value { objectName: "sellTime"; text: row.voucher ? row.voucher.sell_time : "" }
            Caption { text: "生效日期" }
            Value { objectName: "effectiveDate"; text: row.voucher ? row.voucher.effective_date : "" }
            Caption { text: "失效日期" }
            Value { objectName: "expireDate"; text: row.voucher ? row.voucher.expire_date : "" }
            Caption { text: "剩余次数" }
            Value { objectName: "leftTimes"; text: row.leftTimesText }
        }
    }
}
