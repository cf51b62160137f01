#pragma once

#include "util/Singleton.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariant>

// The navigation controller: the one screen stack and the shared moves.
class ViewControl : public Singleton<ViewControl>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr const char *SAVED_CARD_NO = "SavedCardNo";
    static constexpr const char *SAVED_PASSWORD = "SavedPassword";

    // Pops the current screen.
    Q_INVOKABLE void back(const QVariant &returnObject = {});
    // Pops the stack back to its first screen.
    Q_INVOKABLE void popToFirst();

private:
    friend class Singleton<ViewControl>;
    ViewControl() = default;
};
