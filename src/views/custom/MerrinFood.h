#pragma once

#include <QQuickItem>
#include <QStringList>

// 美林's restaurant page: four labels that dial the restaurants and the booking line.
class MerrinFood : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList phones READ phones CONSTANT)
public:
    explicit MerrinFood(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    QString title() const { return QStringLiteral("餐饮预订"); }
    QStringList phones() const;
    // Dials the index-th configured number, without confirmation.
    Q_INVOKABLE void call(int index);
};
