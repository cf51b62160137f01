import QtQuick
import QtQuick.Controls
import Solvane
import Solvane.Core as Core

// The check-in and check-out date buttons of a screen, side by side; both act
// on press.
Row {
    id: dates
    signal startPressed()
    signal endPressed()
    readonly property var condition: Core.ModelLocator.condition
    height: 40

    Button {
        id: start
        objectName: "start"
        width: dates.width / 2
        height: dates.height
        text: "入住 " + dates.condition.checkInDateDesc
        contentItem: Item {}
        background: DateTimeChooseButtonLeftSkin {}
        onPressed: dates.startPressed()
    }
    Button {
        id: end
        objectName: "end"
        width: dates.width / 2
        height: dates.height
        text: "离店 " + dates.condition.checkOutDateDesc
        contentItem: Item {}
        background: DateTimeChooseButtonRightSkin {}
        onPressed: dates.endPressed()
    }
}
