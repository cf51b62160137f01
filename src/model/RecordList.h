#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QQmlEngine>

// The observable list of records: rows are record objects that the list owns
// (their parent is the list; QML never deletes them). Inserting, appending,
// replacing and resetting notify views, so QML lists follow changes.
class RecordList : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists are made by the app state and the caches")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Roles { RecordRole = Qt::UserRole + 1 };

    explicit RecordList(QObject *parent = nullptr);
    ~RecordList() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    Q_INVOKABLE QObject *get(int row) const;
    const QList<QObject *> &items() const { return m_items; }

    template <class T>
    T *at(int row) const { return qobject_cast<T *>(get(row)); }

    // The list takes ownership of every record handed to it.
    void append(QObject *record);
    void append(const QList<QObject *> &records);
    void insert(int row, QObject *record);
    void replace(int row, QObject *record);
    void removeAt(int row);
    void reset(const QList<QObject *> &records = {});
    void clear() { reset(); }

signals:
    void countChanged();

private:
    void adopt(QObject *record);
    QList<QObject *> m_items;
};
