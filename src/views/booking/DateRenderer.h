#pragma once

#include <QDateTime>
#include <QQuickItem>
#include <QVariant>

// One day cell of the stay-date picker. Its data is a date or an empty entry
// (the blanks before the 1st of a month).
class DateRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant cellData READ cellData WRITE setCellData NOTIFY cellDataChanged)
    Q_PROPERTY(QString label READ label NOTIFY cellDataChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY cellDataChanged)
    Q_PROPERTY(bool selectedVisible READ selectedVisible NOTIFY stateChanged)
    Q_PROPERTY(double selectedAlpha READ selectedAlpha NOTIFY stateChanged)
    Q_PROPERTY(bool disabledVisible READ disabledVisible NOTIFY stateChanged)
public:
    // How a cell looks; the first matching rule of updateState decides.
    enum class Look { Past, End, Between, BeforeCheckIn, Plain };

    explicit DateRenderer(QQuickItem *parent = nullptr);

    QVariant cellData() const { return m_cellData; }
    void setCellData(const QVariant &data);
    QString label() const;
    bool empty() const { return !m_date.isValid(); }
    QDateTime date() const { return m_date; }
    bool selectedVisible() const { return m_selectedVisible; }
    double selectedAlpha() const { return m_selectedAlpha; }
    bool disabledVisible() const { return m_disabledVisible; }

    static Look lookFor(const QDateTime &day, const QDateTime &today, const QDateTime &checkIn,
                        const QDateTime &checkOut, bool settingStartDate);
    // Whether a press on the day may pick it (before the overlay is looked at).
    static bool pressAllowed(const QDateTime &day, const QDateTime &today, const QDateTime &checkIn,
                             bool settingStartDate);

    Q_INVOKABLE void updateState();
    Q_INVOKABLE void mouseDownHandler();

signals:
    void cellDataChanged();
    void stateChanged();

protected:
    void componentComplete() override;

private:
    void setup();
    QVariant m_cellData;
    QDateTime m_date;
    bool m_selectedVisible = false;
    double m_selectedAlpha = 1;
    bool m_disabledVisible = false;
    bool m_setUp = false;
};
