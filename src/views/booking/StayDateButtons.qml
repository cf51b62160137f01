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

    SkinnedButton {
        id: start
        objectName: "start"
        width: dates.width / 2
        height: dates.height
        text: "入住 " + dates.condition.checkInDateDesc
        textAlignment: Text.AlignLeft
        fontSize: 14
        background: DateTimeChooseButtonLeftSkin { host: start.skinHost }
        onPressed: dates.startPressed()
    }
    SkinnedButton {
        id: end
        objectName: "end"
        width: dates.width / 2
        height: dates.height
        text: "离店 " + dates.condition.checkOutDateDesc
        textAlignment: Text.AlignLeft
        fontSize: 14
        background: DateTimeChooseButtonRightSkin { host: end.skinHost }
        onPressed: dates.endPressed()
    }
}
