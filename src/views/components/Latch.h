#pragma once

#include <QObject>
#include <QQmlEngine>

// Turns true the first time `when` is true and stays true: skins bind a Loader's
// `active` to it so that an element is made on first need and then kept.
class Latch : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool when READ when WRITE setWhen NOTIFY whenChanged)
    Q_PROPERTY(bool value READ value NOTIFY valueChanged)

public:
    explicit Latch(QObject *parent = nullptr) : QObject(parent) {}
    bool when() const { return m_when; }
    bool value() const { return m_value; }
    void setWhen(bool w)
    {
        if (w == m_when)
            return;
        m_when = w;
        emit whenChanged();
        if (w && !m_value) {
            m_value = true;
            emit valueChanged();
        }
    }

signals:
    void whenChanged();
    void valueChanged();

private:
    bool m_when = false;
    bool m_value = false;
};
