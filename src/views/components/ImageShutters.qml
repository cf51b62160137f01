import QtQuick
import Solvane.Core as Core

// A banner that uncovers each new picture like opening venetian blinds.
Core.ImageShutters {
    clip: true
}
