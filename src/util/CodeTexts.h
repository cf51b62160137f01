#pragma once

#include <QObject>
#include <QQmlEngine>

// The code-to-text tables for QML (as `Core.CodeTexts`).
class CodeTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CodeTexts(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE static QString gender(int code);
};
