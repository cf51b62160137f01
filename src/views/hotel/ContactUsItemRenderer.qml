import QtQuick
import Solvane
import Solvane.Core as Core

// A hotel in the row frame: name, address, telephone, fax, e-mail, web site.
Core.ContactUsItemRenderer {
    id: row
    readonly property var hotel: record
    implicitHeight: frame.implicitHeight
    height: implicitHeight

    component Line: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: "#555555"
        elide: Text.ElideRight
    }

    // A press anywhere on the row shows the list's highlight; only the two
    // lines act.
    MouseArea { id: rowArea; anchors.fill: parent }
    readonly property bool highlighted: rowArea.pressed

    PelvaroListItem {
        id: frame
        anchors.fill: parent
        Column {
            width: row.width - 2 * frame.skin.inset - 2 * Core.Units.dp(6)
            spacing: 5
            Line {
                objectName: "lineName"
                text: row.hotel ? row.hotel.name : ""
                font.pixelSize: 16
                font.bold: true
                color: "#222222"
            }
            Line { objectName: "lineAddress"; text: "地址：" + (row.hotel ? row.hotel.address : "") }
            Line {
                objectName: "linePhone"
                text: "电话：" + (row.hotel ? row.hotel.phone : "")
                color: "#3A6EA5"
                font.underline: true
                MouseArea { anchors.fill: parent; onClicked: row.dial() }
            }
            Line { objectName: "lineFax"; text: "传真：" + (row.hotel ? row.hotel.fax : "") }
            Line { objectName: "lineEmail"; text: "邮箱：" + (row.hotel ? row.hotel.email : "") }
            Line {
                objectName: "lineWebsite"
                text: "网站：" + Core.AppConfig.website
                color: "#3A6EA5"
                font.underline: true
                MouseArea { anchors.fill: parent; onClicked: row.openWebsite() }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: Core.Units.dp(4)
        radius: Core.Units.dp(6)
        color: "#303A6EA5"
        visible: row.highlighted
    }
}
