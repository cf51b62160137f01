#pragma once

#include <QQuickItem>
#include <QVariant>

class Answer;
class RecordList;

// The news of one news type, in one request; the screen owns its list and makes
// it anew from each answer.
class WinTypeNewsList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The news type's name (a text).
    Q_PROPERTY(QVariant screenData READ screenData WRITE setScreenData NOTIFY screenDataChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(RecordList *news READ news CONSTANT)
public:
    explicit WinTypeNewsList(QQuickItem *parent = nullptr);

    QVariant screenData() const { return m_screenData; }
    void setScreenData(const QVariant &d);
    QString title() const { return m_title; }
    RecordList *news() const { return m_news; }

    Q_INVOKABLE void creationCompleteHandler();
    Q_INVOKABLE void loadNews();
    void getTypeNewsListSuccess(const Answer &answer);
    Q_INVOKABLE void showNewsDetail(int row);

signals:
    void screenDataChanged();
    void titleChanged();

private:
    QVariant m_screenData;
    QString m_title = QStringLiteral("新闻动态");
    RecordList *m_news;
};
