#pragma once

#include "util/Singleton.h"

#include <QQmlEngine>

// Layout units of the 160-dpi design density: dp(x) is x design units in
// device-independent pixels of the primary screen.
class Units : public Singleton<Units>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal density READ density NOTIFY densityChanged)

public:
    // Logical dots per inch divided by 160; 1 when there is no screen.
    qreal density() const { return m_density; }
    Q_INVOKABLE qreal dp(qreal x) const { return x * m_density; }

signals:
    void densityChanged();

private:
    friend class Singleton<Units>;
    Units();
    void follow(class QScreen *screen);
    void setDensity(qreal d);

    qreal m_density = 1;
    QMetaObject::Connection m_dpiConnection;
};
