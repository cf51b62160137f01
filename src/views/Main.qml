import QtQuick
import QtQuick.Window
import Solvane.Core as Core

Window {
    width: 360
    height: 640
    visible: true
    title: Core.AppConfig.name
}
