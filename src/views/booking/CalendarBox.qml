import QtQuick
import Solvane.Core as Core

Core.CalendarBox {
    id: box
    width: 7 * 46
    implicitHeight: column.implicitHeight
    height: implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 4
        Text {
            textFormat: Text.PlainText
            objectName: "monthTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: box.title
            font.pixelSize: 17
            font.bold: true
            color: "#444444"
            topPadding: 8
        }
        Row {
            Repeater {
                model: ["日", "一", "二", "三", "四", "五", "六"]
                Text {
                    required property int index
                    required property string modelData
                    textFormat: Text.PlainText
                    objectName: "weekday_" + index
                    width: 46
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    font.pixelSize: 13
                    color: index === 0 || index === 6 ? "#c0392b" : "#666666"
                }
            }
        }
        Grid {
            columns: 7
            Repeater {
                model: box.dates
                DateRenderer {
                    required property var modelData
                    cellData: modelData
                }
            }
        }
    }
}
