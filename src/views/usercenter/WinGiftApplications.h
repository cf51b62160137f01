#pragma once

#include <QPointer>
#include <QQuickItem>

class RecordList;

// The member's gift applications; a tap on a pending one cancels it at once.
class WinGiftApplications : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordList *applications READ applications NOTIFY applicationsChanged)
public:
    explicit WinGiftApplications(QQuickItem *parent = nullptr) : QQuickItem(parent) {}
    RecordList *applications() const { return m_applications; }

    Q_INVOKABLE void init() { refreshList(); }
    Q_INVOKABLE void refreshList();
    // The tapped row; false: not pending, nothing happens and the row stays selected.
    Q_INVOKABLE bool cancelApplication(int row);
    Q_INVOKABLE void index();

signals:
    void applicationsChanged();

private:
    QPointer<RecordList> m_applications;
};
