#pragma once

#include <QQuickItem>
#include <QString>

// The registration agreement: the privacy statement, read only.
class WinAgreement : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit WinAgreement(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QString text() const { return m_text; }
    static QString agreementText();

    Q_INVOKABLE void init();

signals:
    void textChanged();

private:
    QString m_text;
};
