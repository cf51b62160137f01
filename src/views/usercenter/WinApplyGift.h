#pragma once

#include <QQuickItem>
#include "service/Answer.h"
#include <QVariant>

class Gift;

// The application form for a quantity of one gift.
class WinApplyGift : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(Gift *gift READ gift NOTIFY screenDataChanged)
    Q_PROPERTY(int gift_quantity READ gift_quantity NOTIFY gift_quantityChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
public:
    explicit WinApplyGift(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    Gift *gift() const;
    int gift_quantity() const { return m_quantity; }
    bool submitEnabled() const { return m_submitEnabled; }

    Q_INVOKABLE void reduce();
    Q_INVOKABLE void increase();
    Q_INVOKABLE void submit();
    Q_INVOKABLE void applySuccess(const Answer &answer);

signals:
    void screenDataChanged();
    void gift_quantityChanged();
    void submitEnabledChanged();

private:
    void setSubmitEnabled(bool e);
    QVariant m_screenData;
    int m_quantity = 1;
    bool m_submitEnabled = true;
};
