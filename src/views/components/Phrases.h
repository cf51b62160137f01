#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

// Short Chinese messages (alerts, notes, hints) wrapped as a reader would: a line
// breaks after a punctuation mark or at a space, never inside a phrase, so no
// line ends in "点" before "此重试". A phrase longer than the line still breaks
// where it must. Word joiners (U+2060, invisible and without width) hold a
// phrase's characters together for the text layout.
class Phrases : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Phrases(QObject *parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE static QString keep(const QString &text);
    // The text without the joiners keep() put in: what a reader sees.
    static QString plain(const QString &text);
};
