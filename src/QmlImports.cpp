#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Solvane_CorePlugin)
Q_IMPORT_QML_PLUGIN(SolvanePlugin)
