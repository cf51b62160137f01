/*
 * Implements a flat list model that owns its record objects. Each change goes through the begin
 * and end calls of QAbstractListModel, with adopt taking ownership in between or just before.
 * Records that leave the list are deleted with deleteLater once the views have been told, so a
 * view does not meet a dead pointer during the change.
 */
#include "model/RecordList.h"

RecordList::RecordList(QObject *parent) : QAbstractListModel(parent) {}

RecordList::~RecordList() = default; // children go with the list

int RecordList::rowCount(const QModelIndex &parent) const
{
    // A flat list has no rows below a row, so a valid parent gives 0.
    return parent.isValid() ? 0 : count();
}

QVariant RecordList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    if (role == RecordRole || role == Qt::DisplayRole)
        return QVariant::fromValue(m_items.at(index.row()));
    return {};
}

QHash<int, QByteArray> RecordList::roleNames() const
{
    return {{RecordRole, "record"}, {Qt::DisplayRole, "display"}};
}

QObject *RecordList::get(int row) const
{
    return row >= 0 && row < count() ? m_items.at(row) : nullptr;
}

void RecordList::adopt(QObject *record)
{
    record->setParent(this);
    // Set explicitly, since the QML engine may otherwise claim an object that an invokable method
    // such as get returns to it.
    QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
}

void RecordList::append(QObject *record)
{
    insert(count(), record);
}

void RecordList::append(const QList<QObject *> &records)
{
    if (records.isEmpty())
        return;
    // The last row is inclusive: 2 records added to 3 take rows 3 to 4. The range is announced
    // from the list's size, so records must hold no null.
    beginInsertRows({}, count(), count() + int(records.size()) - 1);
    for (QObject *r : records) {
        adopt(r);
        m_items.append(r);
    }
    endInsertRows();
    emit countChanged();
}

void RecordList::insert(int row, QObject *record)
{
    if (!record)
        return;
    // Out-of-range rows are clamped and not refused: with 3 records, -1 becomes 0 and 9 becomes 3.
    row = qBound(0, row, count());
    beginInsertRows({}, row, row);
    adopt(record);
    m_items.insert(row, record);
    endInsertRows();
    emit countChanged();
}

void RecordList::replace(int row, QObject *record)
{
    if (!record || row < 0 || row >= count())
        return;
    QObject *old = m_items.at(row);
    adopt(record);
    m_items[row] = record;
    emit dataChanged(index(row), index(row));
    // Putting a record in its own place only refreshes the row; without this test it would be
    // deleted while still listed.
    if (old != record)
        old->deleteLater();
}

void RecordList::removeAt(int row)
{
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    QObject *old = m_items.takeAt(row);
    endRemoveRows();
    old->deleteLater();
    emit countChanged();
}

void RecordList::reset(const QList<QObject *> &records)
{
    beginResetModel();
    // The copy keeps the former records known after the clear, so those that are not in the new
    // list can be deleted once the reset has ended.
    const auto old = m_items;
    m_items.clear();
    for (QObject *r : records) {
        if (!r)
            continue;
        adopt(r);
        m_items.append(r);
    }
    endResetModel();
    for (QObject *o : old)
        if (!m_items.contains(o))
            o->deleteLater();
    emit countChanged();
}
