#pragma once

#include <QQuickItem>
#include <QString>

// The member hub: the card detail, the four member lists, the gift screens and
// the log-out.
class WinUserCenter : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool statementVisible READ statementVisible NOTIFY controlsChanged)
    Q_PROPERTY(bool giftsVisible READ giftsVisible NOTIFY controlsChanged)
    Q_PROPERTY(QString statement READ statement CONSTANT)
public:
    static constexpr const char *WIN_USER_DETAIL = "qrc:/Solvane/views/usercenter/WinUserDetail.qml";
    static constexpr const char *WIN_GIFTS = "qrc:/Solvane/views/usercenter/WinGifts.qml";
    static constexpr const char *WIN_GIFT_APPLICATIONS = "qrc:/Solvane/views/usercenter/WinGiftApplications.qml";

    explicit WinUserCenter(QQuickItem *parent = nullptr);

    bool statementVisible() const { return m_statementVisible; }
    bool giftsVisible() const { return m_giftsVisible; }
    static QString statement();

    // The statement on iOS only; the gift controls only while the gift cache holds
    // a gift.
    Q_INVOKABLE void init();

    Q_INVOKABLE void index();
    Q_INVOKABLE void userDetail();
    Q_INVOKABLE void pendingOrder();
    Q_INVOKABLE void memberHistories();
    Q_INVOKABLE void scoreLogs();
    Q_INVOKABLE void gifts();
    Q_INVOKABLE void giftApplications();
    Q_INVOKABLE void vouchers();
    Q_INVOKABLE void logout();

signals:
    void controlsChanged();

private:
    void testGifts();
    bool m_statementVisible = false;
    bool m_giftsVisible = false;
};
