#include "views/usercenter/WinChooseIdCardType.h"

#include "ViewControl.h"
#include "model/Card.h"
#include "util/I18nUtil.h"

void WinChooseIdCardType::setScreenData(const QVariant &d)
{
    m_screenData = d;
    emit screenDataChanged();
}

QList<int> WinChooseIdCardType::codes()
{
    return {11, 93, 13, 31, 41, 90, 91, 92, 32, 40, 99, 116, 124};
}

QVariantList WinChooseIdCardType::itemsFor()
{
    QVariantList list;
    for (int code : codes())
        list << QVariantMap{{QStringLiteral("id"), code}, {QStringLiteral("label"), I18nUtil::idCardType(code)}};
    return list;
}

void WinChooseIdCardType::creationCompleteHandler()
{
    m_items = itemsFor();
    emit itemsChanged();
}

void WinChooseIdCardType::changeIdCardType(int row)
{
    if (row >= 0 && row < m_items.size())
        if (auto *card = qobject_cast<Card *>(m_screenData.value<QObject *>()))
            card->set_id_card_type_id(m_items.at(row).toMap().value(QStringLiteral("id")).toInt());
    ViewControl::i()->back(m_screenData);
}
