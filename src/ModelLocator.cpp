/*
 * Holds the state the screens share: the hotel list with its city names and brands, the search
 * condition, the signed-in card, the order in progress and the current hotel. The constructor
 * seeds the condition from AppConfig, requests the hotel list and schedules a silent sign-in with
 * the saved password. The list's answer passes through applyHotelList and moves the list state
 * from loading to loaded or failed, and the text methods turn that state into messages. Setting a
 * card or an order hands its ownership to this object, which then retires the previous one.
 */
#include "ModelLocator.h"

#include "service/InFlight.h"

#include <QPointer>

#include "AppConfig.h"
#include "Solvane.h"
#include "ViewControl.h"
#include "model/Card.h"
#include "model/Hotel.h"
#include "model/Order.h"
#include "model/RecordList.h"
#include "model/SearchCondition.h"
#include "service/HotelManager.h"
#include "service/InfoDAO.h"
#include "service/JsonService.h"
#include "service/UserManager.h"
#include "util/Callback.h"
#include "util/CloneUtil.h"
#include "util/DateUtil.h"
#include "util/SysUtil.h"

#include <QDateTime>
#include <QSet>

namespace {
// While this is empty, applyHotelList takes the names from InfoDAO. Being a function's static, it
// can be set before the ModelLocator exists.
ModelLocator::CityNameLookup &cityLookup()
{
    static ModelLocator::CityNameLookup f;
    return f;
}

QString noneIfEmpty(const QString &s)
{
    return s.isEmpty() ? QString() : s;
}
} // namespace

ModelLocator::ModelLocator()
{
    const QString savedCardNo =
        SysUtil::getCookieString(QString::fromLatin1(ViewControl::SAVED_CARD_NO), QStringLiteral(""));

    // The parent deletes the list together with this object, and the explicit C++ ownership keeps
    // the QML engine from collecting it. It has to exist before requestHotelList, whose answer is
    // appended to it.
    m_hotelList = new RecordList(this);
    QQmlEngine::setObjectOwnership(m_hotelList, QQmlEngine::CppOwnership);

    AppConfig *config = AppConfig::i();
    m_condition = new SearchCondition(this);
    QQmlEngine::setObjectOwnership(m_condition, QQmlEngine::CppOwnership);
    // Texts of the configuration are taken as they are: a missing `city` or
    // `rate_code` is the empty text, which a search sends as an empty value.
    m_condition->set_rate_codes(config->rate_code());
    // Group mode wins when both ids are configured: a group search covers every
    // hotel of the group, so neither the condition nor the current hotel starts
    // on the configured one.
    const bool groupMode = config->groupMode();
    // With group id "7" and hotel id "12" configured, the condition starts with a null hotel and
    // group "7", and m_currentHotelId stays unset; without the group id, both start on "12".
    m_condition->set_hotel_id(groupMode ? QString() : noneIfEmpty(config->hotel_id()));
    m_condition->set_hotelgroup_id(noneIfEmpty(config->hotelgroup_id()));
    // Both dates derive from one clock reading, so midnight passing between two readings cannot
    // put them further apart.
    const QDateTime now = QDateTime::currentDateTime();
    m_condition->set_check_in_date(now);
    m_condition->set_check_out_date(DateUtil::addDate(now, 1));
    m_condition->set_city_name(config->city());

    requestHotelList(true);

    if (!groupMode && !config->hotel_id().isEmpty())
        m_currentHotelId = config->hotel_id();

    // The credential store answers when it can; nothing waits for it. A saved
    // password signs the member in then. It is asked after the first frame: the
    // store's connection (a message bus on the desktop) is no part of that frame.
    QPointer<ModelLocator> self(this);
    // The store may answer after this object is gone, as resetForTests can delete it. The lambdas
    // therefore test a QPointer, which is null by then, instead of using a bare this.
    Solvane::afterFirstFrame(this, [self, savedCardNo] {
        SysUtil::readCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD), QStringLiteral(""),
                            [self, savedCardNo](const QString &savedPassword) {
                                if (!self || savedPassword.isEmpty())
                                    return;
                                UserManager::signIn(savedCardNo, savedPassword,
                                                    guarded(self.data(), [self](const Answer &answer) {
                                                        if (self)
                                                            self->silentSignInAnswer(answer);
                                                    }));
                            });
    });
}

// Start-up and retry share this path; atStartUp decides nothing but whether a refusal also raises
// an alert. The list state is set to loading before the call goes out, so needHotelList does not
// send a second request meanwhile.
void ModelLocator::requestHotelList(bool atStartUp)
{
    setHotelListState(HotelListState::Loading);
    HotelManager::getSubHotelList(guarded(this,
                                          [this](const Answer &answer) {
                                              // Applied after the first screen's first frame: its
                                              // records and the reference database's first open are
                                              // no part of what that frame needs.
                                              Solvane::afterFirstFrame(this, [this, answer] {
                                                  applyHotelList(answer);
                                                  // The stored list is counted, not the answer:
                                                  // applyHotelList ignores an answer without hotels,
                                                  // which leaves the count at 0 on a first load and so
                                                  // ends in the failed state.
                                                  if (m_hotelList->count() > 0)
                                                      setHotelListState(HotelListState::Loaded);
                                                  else
                                                      setHotelListState(HotelListState::Failed,
                                                                        QStringLiteral("服务器没有返回酒店信息"));
                                              });
                                          }),
                                  guarded(this, [this, atStartUp](const Fault &fault) {
                                      setHotelListState(HotelListState::Failed, fault.message());
                                      // At start-up nobody asked: the server's refusal shows
                                      // as the gateway's alert. A screen that asks again says
                                      // the failure itself.
                                      if (atStartUp && fault.kind() == Fault::Refused)
                                          JsonService::alert(fault.message());
                                  }));
}

void ModelLocator::setHotelListState(HotelListState state, const QString &error)
{
    // The error text is compared as well, so a second failure with another reason still notifies
    // the screens.
    if (state == m_hotelListState && error == m_hotelListError)
        return;
    m_hotelListState = state;
    m_hotelListError = error;
    emit hotelListStateChanged();
}

QString ModelLocator::hotelListStateText() const
{
    switch (m_hotelListState) {
    case HotelListState::Loading:
        return QStringLiteral("loading");
    case HotelListState::Loaded:
        return QStringLiteral("loaded");
    case HotelListState::Failed:
        break;
    }
    return QStringLiteral("failed");
}

// Sends a request after a failure and otherwise does nothing: a running request is left to finish,
// and a loaded list is not fetched again.
void ModelLocator::needHotelList()
{
    if (m_hotelListState == HotelListState::Failed)
        requestHotelList(false);
}

QString ModelLocator::hotelsFailedText(const QString &reason)
{
    QString text = QStringLiteral("酒店信息加载失败，请稍后再试");
    if (!reason.isEmpty())
        text += QStringLiteral("\n原因：") + reason;
    return text;
}

QString ModelLocator::hotelMissingText() const
{
    // An empty text from hotelListText means the list is loaded, so a hotel that is not in it is
    // reported as unknown; before that, the loading or failure text explains its absence.
    const QString text = hotelListText();
    return text.isEmpty() ? QString::fromUtf8(HOTEL_UNKNOWN) : text;
}

QString ModelLocator::hotelListText() const
{
    switch (m_hotelListState) {
    case HotelListState::Loading:
        return QString::fromUtf8(HOTELS_LOADING);
    case HotelListState::Failed:
        return hotelsFailedText(m_hotelListError);
    case HotelListState::Loaded:
        break;
    }
    return QString();
}

// Other results leave the saved password in place for the next start.
void ModelLocator::silentSignInAnswer(const Answer &answer)
{
    // A login result of 1 means the saved password is no good: forget it.
    if (answer.text(QStringLiteral("login_result")) == QLatin1String("1"))
        SysUtil::deleteCookie(QString::fromLatin1(ViewControl::SAVED_PASSWORD));
}

// Takes ownership of the card; null signs the member out. Replacing card "100" by another object
// numbered "100" is a refresh and keeps the session, while going to "200" or to null raises
// m_userSession by one.
void ModelLocator::setUser(Card *card)
{
    if (m_user == card)
        return;
    Card *old = m_user;
    // Both numbers are read before the old card is released.
    const QString oldNo = old ? old->card_no() : QString();
    const QString newNo = card ? card->card_no() : QString();
    if (card) {
        card->setParent(this);
        QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
    }
    m_user = card;
    // Presence is compared besides the number, because a card with an empty number and no card at
    // all would otherwise look the same.
    if (bool(old) != bool(card) || oldNo != newNo) {
        ++m_userSession;
        // The last member's pending moves and sends no longer hold anything shut.
        InFlight::instance()->dropAll(QString::fromLatin1(InFlight::MEMBER_PREFIX));
    }
    // A card that has since been given another parent is left to it. Deletion waits for the event
    // loop, so handlers of userChanged may still hold the old pointer.
    if (old && old->parent() == this)
        old->deleteLater();
    emit userChanged();
}

// Follows the same ownership steps as setUser, without a session: the new order is in place before
// the signal, and the old one goes later.
void ModelLocator::setOrder(Order *order)
{
    if (m_order == order)
        return;
    Order *old = m_order;
    if (order) {
        order->setParent(this);
        QQmlEngine::setObjectOwnership(order, QQmlEngine::CppOwnership);
    }
    m_order = order;
    if (old && old->parent() == this)
        old->deleteLater();
    emit orderChanged();
}

void ModelLocator::setCurrentHotelId(const QString &id)
{
    // QString treats null and empty as equal, so nullness is compared too; a change from "" to no
    // hotel still emits the signal.
    if (m_currentHotelId == id && m_currentHotelId.isNull() == id.isNull())
        return;
    m_currentHotelId = id;
    emit currentHotelIdChanged();
}

Hotel *ModelLocator::getHotel(const QString &hotelId) const
{
    return m_hotels.value(hotelId, nullptr);
}

// Builds the order from the current hotel and search condition, copying the values as they are
// now: later changes to the condition do not reach it. The order has no parent until setOrder
// adopts it and retires the previous one.
void ModelLocator::resetOrder()
{
    auto *o = new Order;
    o->set_hotel_id(m_currentHotelId);
    o->set_check_in_date(m_condition->checkInDateDesc());
    o->set_check_out_date(m_condition->checkOutDateDesc());
    o->set_room_quantity(m_condition->room_quantity());
    o->set_adult_quantity(m_condition->adult_quantity());
    o->set_rate_code(m_condition->rate_codes());
    o->set_note(QStringLiteral(""));
    if (m_user)
        o->setCard(m_user);
    setOrder(o);
}

// Adds to what is already held and clears nothing, which is why reloadHotelListForTests empties
// the containers first. An answer without hotels changes nothing and emits nothing.
void ModelLocator::applyHotelList(const Answer &answer)
{
    const QList<Hotel *> list = answer.records<Hotel>(QStringLiteral("hotels"));
    if (list.isEmpty())
        return;
    QList<QObject *> records;
    records.reserve(list.size());
    // City codes in order of first appearance; a hotel without a code counts as
    // the code none, which has no name.
    QStringList codes;
    QSet<QString> seenCodes;
    // A set of strings cannot tell a null code from an empty one, so null has its own flag. Codes
    // A, null, A, B give the list A, null, B.
    bool seenNoCode = false;
    // The set makes the duplicate test fast, while m_hotelBrands keeps the order in which brands
    // first appear.
    QSet<QString> brands(m_hotelBrands.cbegin(), m_hotelBrands.cend());
    const qsizetype brandsBefore = m_hotelBrands.size();
    m_hotels.reserve(m_hotels.size() + list.size());
    for (Hotel *h : list) {
        records.append(h);
        // If two records share an id, getHotel finds the later one, though both stay in the list.
        m_hotels.insert(h->hotel_id(), h);

        const QString code = h->city_code();
        if (code.isNull()) {
            if (!seenNoCode) {
                seenNoCode = true;
                codes.append(QString());
            }
        } else if (!seenCodes.contains(code)) {
            seenCodes.insert(code);
            codes.append(code);
        }

        const QString brand = h->brand();
        if (!brand.isEmpty() && !brands.contains(brand)) {
            brands.insert(brand);
            m_hotelBrands.append(brand);
        }
    }
    const CityNameLookup &lookup = cityLookup();
    if (lookup) {
        for (const QString &code : std::as_const(codes))
            m_hotelCityNames.append(code.isNull() ? QString() : lookup(code));
    } else {
        QStringList known;
        for (const QString &code : std::as_const(codes))
            if (!code.isNull())
                known.append(code);
        // One query covers all known codes. The loop below then walks the full list, so a code
        // without a name still gets an entry, a null one, and the order is kept.
        const QHash<QString, QString> names = InfoDAO::getCityNamesByCodes(known);
        for (const QString &code : std::as_const(codes))
            m_hotelCityNames.append(code.isNull() ? QString() : names.value(code));
    }
    // Appended once the id table, city names and brands are filled, so code that reacts to the
    // list's change can already look its hotels up.
    m_hotelList->append(records);
    if (!codes.isEmpty())
        emit hotelCityNamesChanged();
    // Brands are only added above, so a changed size is enough to detect a new one.
    if (m_hotelBrands.size() != brandsBefore)
        emit hotelBrandsChanged();
}

void ModelLocator::setCityNameLookup(CityNameLookup lookup)
{
    cityLookup() = std::move(lookup);
}

void ModelLocator::reloadHotelListForTests()
{
    // With the list emptied first, the count tested after the next answer reflects that answer
    // alone.
    m_hotelList->clear();
    m_hotels.clear();
    m_hotelCityNames.clear();
    emit hotelCityNamesChanged();
    m_hotelBrands.clear();
    emit hotelBrandsChanged();
    requestHotelList(true);
}

void ModelLocator::resetForTests()
{
    QObject *old = registered(typeid(ModelLocator));
    // The registration is cleared before the old object is scheduled for deletion. That object
    // lives on until the event loop runs, so it must no longer be the registered one.
    registerInstance(typeid(ModelLocator), nullptr);
    if (old)
        old->deleteLater();
}
