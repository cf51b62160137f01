#pragma once

#include <QQuickItem>

// The group introduction page: fixed content, no rules of its own.
class KalvoIntroduce : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit KalvoIntroduce(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
};
