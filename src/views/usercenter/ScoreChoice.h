#pragma once

#include <QObject>
#include <QQmlEngine>

// The score picker's screen data and return object: the type being rated and the
// score chosen (0 until one is).
class ScoreChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the review form")
    Q_PROPERTY(int review_type_id READ review_type_id CONSTANT)
    Q_PROPERTY(int rate READ rate WRITE setRate NOTIFY rateChanged)
public:
    explicit ScoreChoice(int reviewTypeId, QObject *parent = nullptr) : QObject(parent), m_type(reviewTypeId) {}
    int review_type_id() const { return m_type; }
    int rate() const { return m_rate; }
    void setRate(int r)
    {
        if (r == m_rate)
            return;
        m_rate = r;
        emit rateChanged();
    }

signals:
    void rateChanged();

private:
    int m_type = 0;
    int m_rate = 0;
};
