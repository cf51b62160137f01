#pragma once

#include <QQuickItem>
#include <QString>
#include <QVariant>

// The prize page: the won voucher's number and validity, and the way on to the
// member's voucher list.
class PrizeDetails : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The prize record: a map with "voucher_no" and "date".
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QString voucherNo READ voucherNo NOTIFY screenDataChanged)
    Q_PROPERTY(QString date READ date NOTIFY screenDataChanged)
public:
    explicit PrizeDetails(QQuickItem *parent = nullptr) : QQuickItem(parent) {}

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &data);
    QString voucherNo() const;
    QString date() const;

    // The link: the member's voucher list, which fetches the vouchers itself.
    Q_INVOKABLE void showVouchers();

signals:
    void screenDataChanged();

private:
    QVariant m_screenData;
};
