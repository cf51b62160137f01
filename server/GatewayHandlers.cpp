/*
 * Answers the methods of a hotel booking gateway: string parameters come in, one JSON object goes
 * out. handle() is the way in; it tops up the room inventory, finds the method in a static table,
 * checks the account and the lengths, then calls the handler. Handlers check their parameters with
 * the small helpers at the top, query through Database, and give up by throwing GatewayFailure,
 * which handle() turns into an answer. Related writes sit in a Transaction, so a throw undoes
 * them. m_english holds the language of the current request.
 */
#include "GatewayHandlers.h"

#include "Database.h"
#include "Passwords.h"
#include "Seeder.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtMath>

#include <cmath>

namespace {

// handle() refuses a request whose longest value exceeds this, whatever the method.
constexpr qsizetype kMaxValueLength = 2000;
// The same limit as the general one, but checkQuestionText() applies it first, so a question of
// 2001 characters is answered with words about the question.
constexpr qsizetype kMaxQuestionLength = kMaxValueLength;
// Longest stay for searches and orders alike. It also bounds the number of nights placeOrder()
// walks through inside its transaction.
constexpr int kMaxNights = 30;

// Leaves the handler at once. The throw unwinds the stack, so an open Transaction rolls back
// before handle() builds the answer. Both languages travel along because the choice is made only
// there.
[[noreturn]] void fail(int code, const QString &zh, const QString &en)
{
    throw GatewayFailure{code, zh, en};
}

// For a parameter that is absent or empty; the key is named in the message so that the caller can
// tell which one.
[[noreturn]] void missing(const QString &key)
{
    fail(GatewayHandlers::MissingParameter, QStringLiteral("缺少参数：%1").arg(key),
         QStringLiteral("Missing parameter: %1").arg(key));
}

// For a parameter that is present but out of form or range.
[[noreturn]] void invalid(const QString &key)
{
    fail(GatewayHandlers::InvalidParameter, QStringLiteral("参数无效：%1").arg(key),
         QStringLiteral("Invalid parameter: %1").arg(key));
}

// Absent and empty count the same, so a returned value is never empty. findOrder() relies on that
// when it compares contacts.
QString need(const Params &p, const QString &key)
{
    const QString v = p.value(key);
    if (v.isEmpty())
        missing(key);
    return v;
}

// Both limits are included. Text that is no number, or too large for an int such as "99999999999",
// makes toInt() fail and is refused the same way as a value out of range.
int intValue(const QString &key, const QString &text, int min, int max)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < min || v > max)
        invalid(key);
    return v;
}

int needInt(const Params &p, const QString &key, int min, int max)
{
    return intValue(key, need(p, key), min, max);
}

// The fallback is used for an absent or empty value and is not checked against the limits; a value
// that was sent but is wrong is refused, not replaced.
int optInt(const Params &p, const QString &key, int fallback, int min, int max)
{
    const QString v = p.value(key);
    return v.isEmpty() ? fallback : intValue(key, v, min, max);
}

// Takes only the form 2024-03-05. "2024-3-5" fails the pattern, and "2024-02-30" fits the pattern
// but is no day of the calendar, so both tests are needed.
QDate needDate(const Params &p, const QString &key)
{
    const QString v = need(p, key);
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QDate d = QDate::fromString(v, Qt::ISODate);
    if (!re.match(v).hasMatch() || !d.isValid())
        invalid(key);
    return d;
}

// Just "true" and "1" count as set; other spellings such as "TRUE" or "yes" read as false.
bool flagValue(const QString &v)
{
    return v == QStringLiteral("true") || v == QStringLiteral("1");
}

// Eleven digits starting with 13 to 19. Member records use this rule; an order's contact number
// goes by the looser pattern in placeOrder().
bool validMobile(const QString &m)
{
    static const QRegularExpression re(QStringLiteral("^1[3-9]\\d{9}$"));
    return re.match(m).hasMatch();
}

bool validEmail(const QString &e)
{
    static const QRegularExpression re(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return e.size() <= 100 && re.match(e).hasMatch();
}

// Gives yyyy-MM-dd, the form of the inventory's day column; the range test in searchHotelRates()
// compares such texts directly.
QString dayText(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// Local time, in a form whose first ten characters are the day. It sorts by time as plain text,
// which the ORDER BY clauses on stored times need.
QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Great-circle distance by the haversine formula, with all angles in degrees on the way in.
// searchHotelRates() uses it only to order hotels, so the small error of treating the earth as a
// ball does not matter much there.
double distanceKm(double lat1, double lng1, double lat2, double lng2)
{
    const double r = 6371.0;
    const double dLat = qDegreesToRadians(lat2 - lat1);
    const double dLng = qDegreesToRadians(lng2 - lng1);
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(qDegreesToRadians(lat1)) * std::cos(qDegreesToRadians(lat2)) * std::sin(dLng / 2) * std::sin(dLng / 2);
    // atan2 of the two roots gives half the angle between the points; twice that times the radius
    // is the distance.
    return 2 * r * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

// Builds the inside of an IN list: 3 gives "?,?,?". The values themselves are still bound, so the
// SQL text depends only on how many there are.
QString placeholders(qsizetype n)
{
    QStringList l;
    l.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        l << QStringLiteral("?");
    return l.join(QLatin1Char(','));
}

// The card as it goes out in answers. password_salt and password_hash are left out on purpose of
// the answer; only cardLogin() selects them, so do not replace this list by "*".
const char *kCardColumns =
    "card_no, card_type_id, hotel_id, hotelgroup_id, rate_code, user_name, gender, id_card_type_id, id_card_no, "
    "email, mobile, phone, fax, address, zip, company, company_address, birth_date, marry_day, is_actived, "
    "active_time, expire_date, last_modify_time, note, passport_id, deposit, card_score, total_checks, "
    "total_room_nights";

// The order as it goes out. is_crs is not among the columns, so an answer does not show which of
// the two create methods placed the order.
const char *kOrderColumns =
    "room_order_id, hotel_id, hotel_name, currency_code, exchange_rate, room_type_id, room_type_code, room_type_name, "
    "room_quantity, adult_quantity, child_quantity, check_in_date, check_out_date, rate_code, discount, prepaid, "
    "total_order_money, contacter, mobile, email, phone, fax, note, payment_mode_id, card_type_id, card_no, "
    "arrive_info, earliest_arrive, latest_arrive, reserve_hour, guarantee_score, order_status, cancel_reason, "
    "created_at, ip, referer_url, biz_source_id";

// only_mobile serves as a filter in listNews() and is not part of the answer.
const char *kNewsColumns = "id, hotel_id, hotelgroup_id, title, content, logo, locale, news_type_name, expire_date, "
                           "show_date, priority, publisher, created_at";

// The numbers are stored in orders.order_status, and placeOrder() writes a literal 0 for Waiting,
// so existing values must not be renumbered.
enum OrderStatus { Waiting = 0, CheckedIn = 1, CheckedOut = 2, Cancelled = 3, NoShow = 4 };

// A number outside the enum gives an empty text rather than a failure, so an order with such a
// status can still be shown.
QString statusText(int status, bool english)
{
    switch (status) {
    case Waiting: return english ? QStringLiteral("Awaiting arrival") : QStringLiteral("待入住");
    case CheckedIn: return english ? QStringLiteral("Checked in") : QStringLiteral("已入住");
    case CheckedOut: return english ? QStringLiteral("Checked out") : QStringLiteral("已离店");
    case Cancelled: return english ? QStringLiteral("Cancelled") : QStringLiteral("已取消");
    case NoShow: return english ? QStringLiteral("No-show") : QStringLiteral("未到");
    }
    return QString();
}

QString lower(const QString &s)
{
    return s.toLower();
}

} // namespace

GatewayHandlers::GatewayHandlers(Database &db, const GatewaySettings &settings) : m_db(db), m_settings(settings) {}

// Maps method names to member function pointers. It is built on the first call and shared by all
// instances; a new method needs an entry here to be reachable.
const QHash<QString, GatewayHandlers::Handler> &GatewayHandlers::table()
{
    // Some names share a handler: orders placed by either create method sit in one table, so
    // get_order_detail and get_crs_order_detail are the same code, and so are the two cancel
    // methods.
    static const QHash<QString, Handler> t = {
        {QStringLiteral("card_login"), &GatewayHandlers::cardLogin},
        {QStringLiteral("register_card"), &GatewayHandlers::registerCard},
        {QStringLiteral("modify_card_profile"), &GatewayHandlers::modifyCardProfile},
        {QStringLiteral("reset_card_password"), &GatewayHandlers::resetCardPassword},
        {QStringLiteral("search_hotel_rates"), &GatewayHandlers::searchHotelRates},
        {QStringLiteral("get_sub_hotel_list"), &GatewayHandlers::getSubHotelList},
        {QStringLiteral("get_promotion_rate_types"), &GatewayHandlers::getPromotionRateTypes},
        {QStringLiteral("create_order"), &GatewayHandlers::createOrder},
        {QStringLiteral("create_crs_order"), &GatewayHandlers::createCrsOrder},
        {QStringLiteral("get_order_detail"), &GatewayHandlers::getOrderDetail},
        {QStringLiteral("get_crs_order_detail"), &GatewayHandlers::getOrderDetail},
        {QStringLiteral("cancel_order"), &GatewayHandlers::cancelOrder},
        {QStringLiteral("cancel_crs_order"), &GatewayHandlers::cancelOrder},
        {QStringLiteral("get_card_orders"), &GatewayHandlers::getCardOrders},
        {QStringLiteral("list_card_check_records"), &GatewayHandlers::listCardCheckRecords},
        {QStringLiteral("list_card_score_logs"), &GatewayHandlers::listCardScoreLogs},
        {QStringLiteral("list_gifts"), &GatewayHandlers::listGifts},
        {QStringLiteral("get_card_vouchers"), &GatewayHandlers::getCardVouchers},
        {QStringLiteral("list_gift_applications"), &GatewayHandlers::listGiftApplications},
        {QStringLiteral("list_news"), &GatewayHandlers::listNews},
        {QStringLiteral("get_news_detail"), &GatewayHandlers::getNewsDetail},
        {QStringLiteral("list_hotel_photos"), &GatewayHandlers::listHotelPhotos},
        {QStringLiteral("get_hotel_reviews"), &GatewayHandlers::getHotelReviews},
        {QStringLiteral("add_review"), &GatewayHandlers::addReview},
        {QStringLiteral("add_question"), &GatewayHandlers::addQuestion},
        {QStringLiteral("apply_gift"), &GatewayHandlers::applyGift},
        {QStringLiteral("cancel_gift_application"), &GatewayHandlers::cancelGiftApplication},
        {QStringLiteral("sell_voucher"), &GatewayHandlers::sellVoucher},
    };
    return t;
}

// Sorted because QHash hands out its keys in no fixed order.
QStringList GatewayHandlers::methodNames()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

bool GatewayHandlers::hasMethod(const QString &method) const
{
    return table().contains(method);
}

// A failure is an ordinary JSON object marked by exception_code; the description comes in the one
// language asked for.
QJsonObject GatewayHandlers::failureAnswer(const GatewayFailure &f, bool english)
{
    return QJsonObject{{QStringLiteral("exception_code"), f.code},
                       {QStringLiteral("exception_description"), english ? f.en : f.zh}};
}

// Runs one request from start to end. GatewayFailure and DatabaseError both end here as answers,
// so a handler can throw from any depth without cleaning up by hand.
QJsonObject GatewayHandlers::handle(const QString &method, const Params &params)
{
    // Set before anything can fail, so that even an unknown method is answered in the right
    // language. Everything but exactly "en" means Chinese. The value stays in the object and is
    // overwritten by the next request.
    m_english = params.value(QStringLiteral("locale")) == QStringLiteral("en");
    try {
        // A server left running past midnight still sells 90 days ahead.
        if (m_inventoryDay != today()) {
            // Runs on the first request of each day only. The day is noted after the call, so if
            // topping up throws, the next request tries again.
            Seeder::topUpInventory(m_db, today());
            m_inventoryDay = today();
        }
        // The name is looked up before the account is checked, so an unknown method is reported as
        // such whatever account came with it. The name is cut to 64 characters before it is
        // echoed.
        const auto it = table().constFind(method);
        if (it == table().cend())
            fail(UnknownMethod, QStringLiteral("未知的接口方法：%1").arg(method.left(64)),
                 QStringLiteral("Unknown method: %1").arg(method.left(64)));
        // From here on the account has been checked; no handler checks it again.
        checkAccount(params);
        // A guest's question gets its own words before the general length rule.
        if (method == QLatin1String("add_question"))
            checkQuestionText(params);
        // Covers all values of the request, also those a handler never reads.
        if (params.longestValue() > kMaxValueLength)
            fail(InvalidParameter, QStringLiteral("参数过长"), QStringLiteral("A parameter is too long"));
        // *it is a pointer to a member function, so it has to be called on this object.
        return (this->*(*it))(params);
    } catch (const GatewayFailure &f) {
        return failureAnswer(f, m_english);
    } catch (const DatabaseError &e) {
        // The log gets the method and the SQL error; the client gets only a general sentence,
        // without the statement.
        qWarning("gateway %s: %s", qPrintable(method), e.what());
        return failureAnswer({ServerError, QStringLiteral("服务器内部错误，请稍后再试"),
                              QStringLiteral("Internal server error, please try again later")},
                             m_english);
    }
}

// Compares the account sent with the request against the settings. Either part being wrong gives
// the same failure, which does not say which one it was.
void GatewayHandlers::checkAccount(const Params &p) const
{
    const QByteArray code = p.value(QStringLiteral("sob.sob_code")).toUtf8();
    const QByteArray password = p.value(QStringLiteral("sob.password")).toUtf8();
    // Both comparisons are done before either result is used. Joining them with && would skip the
    // second after a wrong code and make the time depend on which part was wrong.
    const bool codeOk = Passwords::constantTimeEquals(code, m_settings.sobCode.toUtf8());
    const bool passwordOk = Passwords::constantTimeEquals(password, m_settings.sobPassword.toUtf8());
    if (!codeOk || !passwordOk)
        fail(AccountRejected, QStringLiteral("接入账户验证失败"), QStringLiteral("Account verification failed"));
}

// Loads a card or throws, so callers never have to handle an empty card. The type is compared only
// if one was given, and a wrong type is reported exactly like an unknown number.
QJsonObject GatewayHandlers::requireCard(const QString &cardNo, const QString &cardTypeId)
{
    if (cardNo.isEmpty())
        missing(QStringLiteral("card_no"));
    const QJsonObject card = m_db.row(QStringLiteral("SELECT %1 FROM cards WHERE card_no = ?").arg(QLatin1String(kCardColumns)),
                                      {cardNo});
    if (card.isEmpty() || (!cardTypeId.isEmpty() && card.value(QStringLiteral("card_type_id")).toString() != cardTypeId))
        fail(NotFound, QStringLiteral("会员卡不存在"), QStringLiteral("Member card not found"));
    return card;
}

// ---- members ----

QJsonObject GatewayHandlers::cardLogin(const Params &p)
{
    // The outcome is a login_result text, not an exception: "0" logged in, "1" wrong password, "2"
    // no such card, "3" card not active.
    const QString cardNo = need(p, QStringLiteral("card_no"));
    const QString password = p.values(QStringLiteral("password")).value(0); // passwords are not trimmed
    // value(0) on an empty list gives an empty text, so an absent password ends here too. Blanks
    // are not stripped, so a password of blanks goes on to the check.
    if (password.isEmpty())
        missing(QStringLiteral("password"));
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT password_salt, password_hash, is_actived FROM cards WHERE card_no = ?"),
                            {cardNo});
    QJsonObject answer;
    if (!q.next()) {
        answer.insert(QStringLiteral("login_result"), QStringLiteral("2"));
        return answer;
    }
    // The stored salt goes into the check with the typed password; the hash alone could not be
    // compared.
    if (!Passwords::verify(password, q.value(0).toByteArray(), q.value(1).toByteArray())) {
        answer.insert(QStringLiteral("login_result"), QStringLiteral("1"));
        return answer;
    }
    // Tested after the password, so only someone who knows the password is told that the card is
    // not active.
    if (q.value(2).toInt() == 0) {
        answer.insert(QStringLiteral("login_result"), QStringLiteral("3"));
        return answer;
    }
    answer.insert(QStringLiteral("login_result"), QStringLiteral("0"));
    // Read again through requireCard(), whose column list leaves out the salt and hash selected
    // above.
    answer.insert(QStringLiteral("card"), requireCard(cardNo, {}));
    return answer;
}

// Creates a member card in two stages: checks that need no database come first, then, inside one
// transaction, the search for duplicates, the choice of the number and the insert. A refusal in
// the first stage therefore never takes the write lock.
QJsonObject GatewayHandlers::registerCard(const Params &p)
{
    const QString password = p.values(QStringLiteral("card.password")).value(0);
    // trimmed() serves only this test, which refuses a password of blanks; the length test and the
    // hash use the text as typed.
    if (password.trimmed().isEmpty())
        missing(QStringLiteral("card.password"));
    if (password.size() < 6 || password.size() > 32)
        fail(InvalidParameter, QStringLiteral("密码长度应为6到32位"), QStringLiteral("The password must have 6 to 32 characters"));
    const QString name = need(p, QStringLiteral("card.user_name"));
    if (name.size() > 40)
        invalid(QStringLiteral("card.user_name"));
    const QString mobile = p.value(QStringLiteral("card.mobile"));
    const QString email = p.value(QStringLiteral("card.email"));
    // One of the two is enough, but each one that was given must be well-formed.
    if (mobile.isEmpty() && email.isEmpty())
        fail(MissingParameter, QStringLiteral("请提供手机号码或电子邮箱"), QStringLiteral("A mobile number or an e-mail address is required"));
    if (!mobile.isEmpty() && !validMobile(mobile))
        invalid(QStringLiteral("card.mobile"));
    if (!email.isEmpty() && !validEmail(email))
        invalid(QStringLiteral("card.email"));
    // Without a type the number is checked as type 11. Type 40 is the only one that may come
    // without a number.
    const int idType = optInt(p, QStringLiteral("card.id_card_type_id"), 11, 1, 999);
    const QString idNo = p.value(QStringLiteral("card.id_card_no"));
    if (idType != 40 && idNo.isEmpty())
        missing(QStringLiteral("card.id_card_no"));
    static const QRegularExpression idRe(QStringLiteral("^\\d{17}[\\dXx]$"));
    // Only type 11 has a fixed form, 17 digits and then a digit or X. Other types are just held to
    // 40 characters.
    if ((idType == 11 && !idRe.match(idNo).hasMatch()) || idNo.size() > 40)
        invalid(QStringLiteral("card.id_card_no"));
    const int gender = optInt(p, QStringLiteral("card.gender"), 0, 0, 2);
    // Active unless the parameter is present and says otherwise; present but empty counts as not
    // active.
    const bool active = !p.has(QStringLiteral("card.is_actived")) || flagValue(p.value(QStringLiteral("card.is_actived")));

    // The write lock is held from here on. Without it two registrations could both find a mobile
    // number free, or both read the same highest card number.
    Transaction tx(m_db);
    if (!mobile.isEmpty() && m_db.scalar(QStringLiteral("SELECT 1 FROM cards WHERE mobile = ?"), {mobile}).isValid())
        fail(Refused, QStringLiteral("该手机号码已注册会员"), QStringLiteral("This mobile number is already registered"));
    if (!email.isEmpty() && m_db.scalar(QStringLiteral("SELECT 1 FROM cards WHERE lower(email) = ?"), {lower(email)}).isValid())
        fail(Refused, QStringLiteral("该电子邮箱已注册会员"), QStringLiteral("This e-mail address is already registered"));
    // Unique per document type: the same number under another type is allowed. Both sides are
    // upper-cased, so a final "x" and "X" are one number.
    if (!idNo.isEmpty()
        && m_db.scalar(QStringLiteral("SELECT 1 FROM cards WHERE id_card_type_id = ? AND upper(id_card_no) = ?"),
                       {idType, idNo.toUpper()}).isValid())
        fail(Refused, QStringLiteral("该证件号码已注册会员"), QStringLiteral("This ID document is already registered"));
    // card_no is TEXT, so the maximum has to be taken over numbers; as text, "9" would beat
    // "8800001". With no cards the result is NULL, read as 0, and the first number is 8800000 + 1
    // = 8800001. After 8800012 comes 8800013.
    const qint64 last = m_db.scalar(QStringLiteral("SELECT MAX(CAST(card_no AS INTEGER)) FROM cards")).toLongLong();
    const QString cardNo = QString::number(std::max<qint64>(last, 8800000) + 1);
    const QString typeId = QStringLiteral("1");
    const QString rate = m_db.scalar(QStringLiteral("SELECT rate_code FROM card_types WHERE card_type_id = ?"), {typeId}).toString();
    const QByteArray salt = Passwords::newSalt();
    // Optional fields that were left empty are stored as NULL, which an equality search never
    // finds. Points, deposit and stay counters start at 0, and the card runs for five years from
    // today.
    m_db.exec(QStringLiteral("INSERT INTO cards(card_no, card_type_id, hotelgroup_id, rate_code, password_salt, password_hash, "
                             "user_name, gender, id_card_type_id, id_card_no, email, mobile, is_actived, active_time, "
                             "expire_date, last_modify_time, deposit, card_score, total_checks, total_room_nights) "
                             "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,0,0,0)"),
              {cardNo, typeId, QString::fromLatin1(Seeder::groupId), rate, salt, Passwords::hash(password, salt), name,
               gender, idType, idNo.isEmpty() ? QVariant() : QVariant(idNo), email.isEmpty() ? QVariant() : QVariant(email),
               mobile.isEmpty() ? QVariant() : QVariant(mobile), active ? 1 : 0, now(), dayText(today().addYears(5)), now()});
    tx.commit();
    return QJsonObject{{QStringLiteral("card_no"), cardNo},
                       {QStringLiteral("card_type_id"), typeId},
                       {QStringLiteral("rate_code"), rate}};
}

// Changes e-mail, mobile and wedding day, each only if its parameter is present. A parameter that
// is present but empty clears the field to NULL; an absent one leaves it alone.
QJsonObject GatewayHandlers::modifyCardProfile(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("card.card_no")), p.value(QStringLiteral("card.card_type_id")));
    const QString cardNo = card.value(QStringLiteral("card_no")).toString();
    QStringList sets;
    // Grows in step with sets: each "column = ?" needs its value appended at the same position.
    // Only literals from this method go into the SQL text.
    QVariantList binds;
    if (p.has(QStringLiteral("card.email"))) {
        const QString email = p.value(QStringLiteral("card.email"));
        if (!email.isEmpty() && !validEmail(email))
            invalid(QStringLiteral("card.email"));
        // The card's own row is left out of the search, so sending the unchanged address again is
        // not refused.
        if (!email.isEmpty()
            && m_db.scalar(QStringLiteral("SELECT 1 FROM cards WHERE lower(email) = ? AND card_no <> ?"), {lower(email), cardNo}).isValid())
            fail(Refused, QStringLiteral("该电子邮箱已被其他会员使用"), QStringLiteral("This e-mail address is used by another member"));
        sets << QStringLiteral("email = ?");
        binds << (email.isEmpty() ? QVariant() : QVariant(email));
    }
    if (p.has(QStringLiteral("card.mobile"))) {
        const QString mobile = p.value(QStringLiteral("card.mobile"));
        if (!mobile.isEmpty() && !validMobile(mobile))
            invalid(QStringLiteral("card.mobile"));
        if (!mobile.isEmpty()
            && m_db.scalar(QStringLiteral("SELECT 1 FROM cards WHERE mobile = ? AND card_no <> ?"), {mobile, cardNo}).isValid())
            fail(Refused, QStringLiteral("该手机号码已被其他会员使用"), QStringLiteral("This mobile number is used by another member"));
        sets << QStringLiteral("mobile = ?");
        binds << (mobile.isEmpty() ? QVariant() : QVariant(mobile));
    }
    if (p.has(QStringLiteral("card.marry_day"))) {
        const QString day = p.value(QStringLiteral("card.marry_day"));
        if (!day.isEmpty()) {
            // Here month and day may have one digit, unlike in needDate(). The text is stored as
            // it came, so "2020-5-1" stays in that form.
            static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{1,2}-\\d{1,2}$"));
            if (!re.match(day).hasMatch() || !QDate::fromString(day, QStringLiteral("yyyy-M-d")).isValid())
                invalid(QStringLiteral("card.marry_day"));
        }
        sets << QStringLiteral("marry_day = ?");
        binds << (day.isEmpty() ? QVariant() : QVariant(day));
    }
    sets << QStringLiteral("last_modify_time = ?");
    // The card number comes last because its "?" stands in the WHERE clause. With just an e-mail
    // sent, the statement is "email = ?, last_modify_time = ? WHERE card_no = ?" with three
    // values.
    binds << now() << cardNo;
    m_db.exec(QStringLiteral("UPDATE cards SET %1 WHERE card_no = ?").arg(sets.join(QStringLiteral(", "))), binds);
    // Read back from the table, so the answer shows what was stored.
    return QJsonObject{{QStringLiteral("card"), requireCard(cardNo, {})}};
}

// Finds the card by document number and mobile together, gives it a new random password and queues
// a text message with it. The answer is an empty object; a caller learns only that it worked.
QJsonObject GatewayHandlers::resetCardPassword(const Params &p)
{
    const QString idNo = need(p, QStringLiteral("id_card_no"));
    const QString mobile = need(p, QStringLiteral("mobile"));
    const QString cardNo = m_db.scalar(QStringLiteral("SELECT card_no FROM cards WHERE upper(id_card_no) = ? AND mobile = ?"),
                                       {idNo.toUpper(), mobile}).toString();
    // A missing row gives an invalid QVariant and so an empty text. The message does not say which
    // of the two values failed to match.
    if (cardNo.isEmpty())
        fail(NotFound, QStringLiteral("证件号码与手机号码不匹配任何会员"),
             QStringLiteral("No member matches this ID document and mobile number"));
    // bounded() gives 0 to 999999, and padding with zeros keeps six characters: 42 becomes
    // "000042". Six is also the shortest length registerCard() accepts. system() draws on the
    // operating system's random source.
    const QString password = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    const QByteArray salt = Passwords::newSalt();
    // The new hash and the message must go in together; a changed password without its message
    // would lock the member out.
    Transaction tx(m_db);
    m_db.exec(QStringLiteral("UPDATE cards SET password_salt = ?, password_hash = ?, last_modify_time = ? WHERE card_no = ?"),
              {salt, Passwords::hash(password, salt), now(), cardNo});
    // The new password goes to the member's phone, never into the answer.
    m_db.exec(QStringLiteral("INSERT INTO sms_outbox(mobile, text, created_at) VALUES(?,?,?)"),
              {mobile, QStringLiteral("【澜庭酒店】您的会员卡%1密码已重置为%2，请登录后及时修改。").arg(cardNo, password), now()});
    tx.commit();
    return QJsonObject{};
}

// Lists a card's orders by check-in day; the order number settles ties so that the sequence is
// stable.
QJsonObject GatewayHandlers::getCardOrders(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("card_no")), p.value(QStringLiteral("card_type_id")));
    // -1 stands for no filter. It is the fallback and can also be sent outright.
    const int status = optInt(p, QStringLiteral("order_status"), -1, -1, 9);
    QJsonArray orders;
    const QJsonArray rows =
        status < 0 ? m_db.rows(QStringLiteral("SELECT %1 FROM orders WHERE card_no = ? ORDER BY check_in_date, room_order_id")
                                   .arg(QLatin1String(kOrderColumns)),
                               {card.value(QStringLiteral("card_no")).toString()})
                   : m_db.rows(QStringLiteral("SELECT %1 FROM orders WHERE card_no = ? AND order_status = ? "
                                              "ORDER BY check_in_date, room_order_id").arg(QLatin1String(kOrderColumns)),
                               {card.value(QStringLiteral("card_no")).toString(), status});
    // Adds the status text to each row, as getOrderDetail() does for a single order.
    for (const QJsonValue &o : rows)
        orders.append(orderJson(o.toObject(), m_english));
    return QJsonObject{{QStringLiteral("orders"), orders}};
}

// Newest stay first. The row's id is the history_id that addReview() expects.
QJsonObject GatewayHandlers::listCardCheckRecords(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("condition.card_no")), p.value(QStringLiteral("condition.card_type_id")));
    return QJsonObject{{QStringLiteral("histories"),
                        m_db.rows(QStringLiteral("SELECT * FROM histories WHERE card_no = ? ORDER BY check_in_date DESC, id DESC"),
                                  {card.value(QStringLiteral("card_no")).toString()})}};
}

// Points that applyGift() takes appear here with a negative score, and those
// cancelGiftApplication() gives back with a positive one.
QJsonObject GatewayHandlers::listCardScoreLogs(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("condition.card_no")), p.value(QStringLiteral("condition.card_type_id")));
    return QJsonObject{{QStringLiteral("logs"),
                        m_db.rows(QStringLiteral("SELECT hotel_id, card_type_id, card_no, log_type, score_type, log_date, log_time, "
                                                 "deposit_money, score, operator_id, note FROM score_logs WHERE card_no = ? "
                                                 "ORDER BY log_time DESC, id DESC"),
                                  {card.value(QStringLiteral("card_no")).toString()})}};
}

// The newest vouchers come first. Expired ones are listed too; expire_date tells them apart.
QJsonObject GatewayHandlers::getCardVouchers(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("card_no")), p.value(QStringLiteral("card_type_id")));
    return QJsonObject{{QStringLiteral("vouchers"),
                        m_db.rows(QStringLiteral("SELECT voucher_type_name, voucher_type_id, voucher_no, sell_time, effective_date, "
                                                 "expire_date, left_times FROM vouchers WHERE card_no = ? "
                                                 "ORDER BY sell_time DESC, voucher_no"),
                                  {card.value(QStringLiteral("card_no")).toString()})}};
}

QJsonObject GatewayHandlers::listGifts(const Params &)
{
    return QJsonObject{{QStringLiteral("gifts"), m_db.rows(QStringLiteral("SELECT id, score, logo, name FROM gifts ORDER BY score, id"))}};
}

QJsonObject GatewayHandlers::listGiftApplications(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("card_no")), p.value(QStringLiteral("card_type_id")));
    return QJsonObject{{QStringLiteral("applications"),
                        m_db.rows(QStringLiteral("SELECT * FROM gift_applications WHERE card_no = ? ORDER BY apply_time DESC, id DESC"),
                                  {card.value(QStringLiteral("card_no")).toString()})}};
}

// Exchanges points for a gift. Three rows have to agree: the card's balance, the application and
// the score log, which is why they are written in one transaction.
QJsonObject GatewayHandlers::applyGift(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("apply.card_no")), p.value(QStringLiteral("apply.card_type_id")));
    // toBool() works here because Database turns is_actived into a JSON true/false.
    if (!card.value(QStringLiteral("is_actived")).toBool())
        fail(Refused, QStringLiteral("会员卡未激活"), QStringLiteral("The member card is not active"));
    const int giftId = needInt(p, QStringLiteral("apply.gift_id"), 1, INT_MAX);
    const int quantity = needInt(p, QStringLiteral("apply.gift_quantity"), 1, 99);
    const QString hotelId = p.value(QStringLiteral("apply.exchange_hotel_id"));
    if (!hotelId.isEmpty() && !m_db.scalar(QStringLiteral("SELECT 1 FROM hotels WHERE hotel_id = ?"), {hotelId}).isValid())
        invalid(QStringLiteral("apply.exchange_hotel_id"));
    const QJsonObject gift = m_db.row(QStringLiteral("SELECT id, score, name FROM gifts WHERE id = ?"), {giftId});
    if (gift.isEmpty())
        fail(NotFound, QStringLiteral("礼品不存在"), QStringLiteral("Gift not found"));
    const QString cardNo = card.value(QStringLiteral("card_no")).toString();
    // Two gifts of 500 points cost 1000. The total is kept in the application, so a later cancel
    // gives back what was paid even if the gift's price has changed since.
    const double cost = gift.value(QStringLiteral("score")).toDouble() * quantity;

    Transaction tx(m_db);
    // The balance is read again under the write lock, not taken from the card loaded above:
    // another request may have spent points in between.
    const double points = m_db.scalar(QStringLiteral("SELECT card_score FROM cards WHERE card_no = ?"), {cardNo}).toDouble();
    if (cost > points)
        fail(Refused, QStringLiteral("您的积分不足，无法兑换该礼品"), QStringLiteral("Not enough points for this gift"));
    // Subtracts in SQL, so the new balance is reckoned from the stored one. A card with 1200
    // points keeps 200 after a cost of 1000.
    m_db.exec(QStringLiteral("UPDATE cards SET card_score = card_score - ? WHERE card_no = ?"), {cost, cardNo});
    // Taken once, so the application and its log entry carry the same time.
    const QString when = now();
    // The literal 0 is the pending status, the only one cancelGiftApplication() accepts.
    m_db.exec(QStringLiteral("INSERT INTO gift_applications(gift_id, gift_name, gift_quantity, exchange_hotel_id, card_type_id, "
                             "card_no, locale, score, apply_time, apply_status) VALUES(?,?,?,?,?,?,?,?,?,0)"),
              {giftId, gift.value(QStringLiteral("name")).toString(), quantity, hotelId.isEmpty() ? QVariant() : QVariant(hotelId),
               card.value(QStringLiteral("card_type_id")).toString(), cardNo, m_english ? QStringLiteral("en") : QStringLiteral("zh_CN"),
               cost, when});
    // Must be read before the next INSERT: after the one into score_logs this would be the log
    // entry's id.
    const qint64 id = m_db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    m_db.exec(QStringLiteral("INSERT INTO score_logs(hotel_id, card_type_id, card_no, log_type, score_type, log_date, log_time, "
                             "deposit_money, score, operator_id, note) VALUES(?,?,?,0,1,?,?,0,?,'WEB',?)"),
              {hotelId.isEmpty() ? QVariant() : QVariant(hotelId), card.value(QStringLiteral("card_type_id")).toString(), cardNo,
               dayText(today()), when, -cost, QStringLiteral("兑换礼品：%1").arg(gift.value(QStringLiteral("name")).toString())});
    tx.commit();
    return QJsonObject{{QStringLiteral("gift_application_id"), id}};
}

// Reverses applyGift(): marks the application, returns its points and logs them.
QJsonObject GatewayHandlers::cancelGiftApplication(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("card_no")), p.value(QStringLiteral("card_type_id")));
    const int id = needInt(p, QStringLiteral("gift_application_id"), 1, INT_MAX);
    const QString cardNo = card.value(QStringLiteral("card_no")).toString();
    // The status is read inside the transaction. Otherwise two cancels at once could both see a
    // pending application and return the points twice.
    Transaction tx(m_db);
    // The card number is part of the search, so an application of another card is reported as not
    // found.
    const QJsonObject app = m_db.row(QStringLiteral("SELECT * FROM gift_applications WHERE id = ? AND card_no = ?"), {id, cardNo});
    if (app.isEmpty())
        fail(NotFound, QStringLiteral("礼品申请不存在"), QStringLiteral("Gift application not found"));
    if (app.value(QStringLiteral("apply_status")).toInt() != 0)
        fail(Refused, QStringLiteral("只能取消待处理的礼品申请"), QStringLiteral("Only a pending application can be cancelled"));
    const double score = app.value(QStringLiteral("score")).toDouble();
    const QString reason = p.value(QStringLiteral("cancel_reason"));
    // Status 4 marks the application as cancelled; the row is kept and stays in
    // listGiftApplications(). The reason goes into note.
    m_db.exec(QStringLiteral("UPDATE gift_applications SET apply_status = 4, note = ? WHERE id = ?"),
              {reason.isEmpty() ? QVariant() : QVariant(reason), id});
    m_db.exec(QStringLiteral("UPDATE cards SET card_score = card_score + ? WHERE card_no = ?"), {score, cardNo});
    // score_type 5 marks a return and 1 an exchange. The score is positive here, so an exchange
    // and its cancel add up to 0.
    m_db.exec(QStringLiteral("INSERT INTO score_logs(hotel_id, card_type_id, card_no, log_type, score_type, log_date, log_time, "
                             "deposit_money, score, operator_id, note) VALUES(NULL,?,?,0,5,?,?,0,?,'WEB',?)"),
              {card.value(QStringLiteral("card_type_id")).toString(), cardNo, dayText(today()), now(), score,
               QStringLiteral("取消礼品申请：%1").arg(app.value(QStringLiteral("gift_name")).toString())});
    tx.commit();
    return QJsonObject{};
}

// Stores one review per stay, with a rating from 1 to 5 for each review type. The ratings are
// checked before the transaction opens; the stay is checked inside it.
QJsonObject GatewayHandlers::addReview(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("card_no")), p.value(QStringLiteral("card_type_id")));
    const int historyId = needInt(p, QStringLiteral("history_id"), 1, INT_MAX);
    const QString content = p.value(QStringLiteral("content"));
    // review_rates[i].review_type_id / review_rates[i].rate; indexes may have gaps.
    static const QRegularExpression key(QStringLiteral("^review_rates\\[(\\d{1,2})\\]\\.(review_type_id|rate)$"));
    // Keyed by the index in the parameter name: first is the review type, second the rating. The
    // two halves of a pair may arrive in any order, and a half that never arrives stays 0.
    QMap<int, QPair<int, int>> rates;
    for (const QString &k : p.keys()) {
        const auto m = key.match(k);
        // The handler's other parameters come through this loop as well and are passed over.
        if (!m.hasMatch())
            continue;
        const int index = m.captured(1).toInt();
        // Both ranges start at 1, which keeps 0 free to mean "not given" in the test below.
        if (m.captured(2) == QStringLiteral("rate"))
            rates[index].second = intValue(k, p.value(k), 1, 5);
        else
            rates[index].first = intValue(k, p.value(k), 1, 99);
    }
    QSet<int> types;
    double sum = 0;
    for (auto it = rates.cbegin(); it != rates.cend(); ++it) {
        // Refuses half a pair, the same type rated twice and a type that does not exist. The cheap
        // tests stand before the query, so it runs only for a complete pair.
        if (it->first == 0 || it->second == 0 || types.contains(it->first)
            || !m_db.scalar(QStringLiteral("SELECT 1 FROM review_types WHERE review_type_id = ?"), {it->first}).isValid())
            invalid(QStringLiteral("review_rates[%1]").arg(it.key()));
        types.insert(it->first);
        sum += it->second;
    }
    // Also keeps the division by rates.size() below from meeting zero.
    if (rates.isEmpty())
        missing(QStringLiteral("review_rates"));
    const QString cardNo = card.value(QStringLiteral("card_no")).toString();
    Transaction tx(m_db);
    // The stay must belong to this card; someone else's stay is reported as not found.
    const QJsonObject stay = m_db.row(QStringLiteral("SELECT * FROM histories WHERE id = ? AND card_no = ?"), {historyId, cardNo});
    if (stay.isEmpty())
        fail(NotFound, QStringLiteral("入住记录不存在"), QStringLiteral("Stay not found"));
    // A NULL mms_review_id is left out of the row and reads as 0, meaning not reviewed yet.
    // Checked under the write lock, so two requests at once cannot both review the stay.
    if (stay.value(QStringLiteral("mms_review_id")).toInt() > 0)
        fail(Refused, QStringLiteral("该次入住已点评过"), QStringLiteral("This stay has already been reviewed"));
    // One decimal place: ratings 5, 4 and 4 give 13 / 3 = 4.33, then 43.3 rounded to 43, then 4.3.
    // The whole-number score stored beside it is 4.
    const double avg = std::round(sum / rates.size() * 10) / 10;
    // Hotel and dates are taken from the stored stay, not from the request, so a review cannot be
    // filed under another hotel.
    m_db.exec(QStringLiteral("INSERT INTO reviews(hotelgroup_id, card_id, card_no, user_name, review_hotel_id, review_pos_site_id, "
                             "check_in_date, check_out_date, locale, content, score, average_rate, created_at, history_id) "
                             "VALUES(?,?,?,?,?,2,?,?,?,?,?,?,?,?)"),
              {QString::fromLatin1(Seeder::groupId), cardNo.toLongLong(), cardNo, card.value(QStringLiteral("user_name")).toString(),
               stay.value(QStringLiteral("hotel_id")).toString(), stay.value(QStringLiteral("check_in_date")).toString(),
               stay.value(QStringLiteral("check_out_date")).toString(), m_english ? QStringLiteral("en") : QStringLiteral("zh_CN"),
               content, std::round(avg), avg, now(), historyId});
    // Needed for the rating rows and the stay below, so it is fetched before their statements run.
    const qint64 reviewId = m_db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    for (auto it = rates.cbegin(); it != rates.cend(); ++it)
        m_db.exec(QStringLiteral("INSERT INTO review_rates VALUES(?,?,?)"), {reviewId, it->first, it->second});
    // This mark is what makes a second review of the stay fail.
    m_db.exec(QStringLiteral("UPDATE histories SET mms_review_id = ? WHERE id = ?"), {reviewId, historyId});
    tx.commit();
    return QJsonObject{{QStringLiteral("review_id"), reviewId}};
}

// Called by handle() before the general length check, which would otherwise answer a long question
// with a message that does not mention it. Looks only at the four texts a guest types in.
void GatewayHandlers::checkQuestionText(const Params &p)
{
    for (const char *key : {"question.asker_name", "question.asker_mobile", "question.asker_email", "question.content"}) {
        const QString v = p.value(QLatin1String(key));
        // size() counts UTF-16 units, so a character outside the basic plane, such as most emoji,
        // counts as two.
        if (v.size() > kMaxQuestionLength)
            fail(InvalidParameter, QStringLiteral("留言内容过长，请不超过%1字").arg(kMaxQuestionLength),
                 QStringLiteral("The question is too long (at most %1 characters)").arg(kMaxQuestionLength));
        // Line breaks and tabs belong in a question; other control characters
        // would end up in whatever shows the question later.
        for (const QChar c : v)
            if (c.category() == QChar::Other_Control && c != QLatin1Char('\n') && c != QLatin1Char('\r')
                && c != QLatin1Char('\t'))
                fail(InvalidParameter, QStringLiteral("留言中含有无法识别的字符，请修改后再提交"),
                     QStringLiteral("The question holds characters that cannot be stored"));
    }
}

// Needs no member card. Only the content is required; name, mobile and e-mail are optional and
// stored as empty text when absent.
QJsonObject GatewayHandlers::addQuestion(const Params &p)
{
    const QString content = need(p, QStringLiteral("question.content"));
    const QString name = p.value(QStringLiteral("question.asker_name"));
    const QString mobile = p.value(QStringLiteral("question.asker_mobile"));
    const QString email = p.value(QStringLiteral("question.asker_email"));
    if (name.size() > 40)
        invalid(QStringLiteral("question.asker_name"));
    if (!email.isEmpty() && !validEmail(email))
        invalid(QStringLiteral("question.asker_email"));
    // Only the length is checked, so a landline or a foreign number is accepted as well.
    if (mobile.size() > 20)
        invalid(QStringLiteral("question.asker_mobile"));
    m_db.exec(QStringLiteral("INSERT INTO questions(asker_name, asker_mobile, asker_email, content, ip, is_private, created_at) "
                             "VALUES(?,?,?,?,?,?,?)"),
              {name, mobile, email, content, p.value(QStringLiteral("question.ip")),
               flagValue(p.value(QStringLiteral("question.is_private"))) ? 1 : 0, now()});
    // last_insert_rowid() belongs to the connection and gives the id of the question just
    // inserted.
    return QJsonObject{{QStringLiteral("question_id"), m_db.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong()}};
}

// Issues a voucher under a number chosen by the caller. Stock, the uniqueness of the number and
// the daily limit are all checked inside the transaction that also writes.
QJsonObject GatewayHandlers::sellVoucher(const Params &p)
{
    const QJsonObject card = requireCard(need(p, QStringLiteral("voucher.card_no")), p.value(QStringLiteral("voucher.card_type_id")));
    if (!card.value(QStringLiteral("is_actived")).toBool())
        fail(Refused, QStringLiteral("会员卡未激活"), QStringLiteral("The member card is not active"));
    const QString typeId = need(p, QStringLiteral("voucher.voucher_type_id"));
    const QString voucherNo = need(p, QStringLiteral("voucher.voucher_no"));
    // The number is 6 to 20 digits and is kept as text, so leading zeros survive.
    static const QRegularExpression noRe(QStringLiteral("^\\d{6,20}$"));
    if (!noRe.match(voucherNo).hasMatch())
        invalid(QStringLiteral("voucher.voucher_no"));
    // Without the lock, two requests could both take the last piece of stock or both pass the
    // daily limit.
    Transaction tx(m_db);
    const QJsonObject type = m_db.row(QStringLiteral("SELECT * FROM voucher_types WHERE voucher_type_id = ?"), {typeId});
    if (type.isEmpty())
        fail(NotFound, QStringLiteral("券种不存在"), QStringLiteral("Voucher type not found"));
    // Only exactly 0 means sold out. A negative stock passes this test and is left alone by the
    // UPDATE below, so it never runs out.
    if (type.value(QStringLiteral("stock")).toInt() == 0)
        fail(Refused, QStringLiteral("该券种已售罄"), QStringLiteral("This voucher type is sold out"));
    if (m_db.scalar(QStringLiteral("SELECT 1 FROM vouchers WHERE voucher_no = ?"), {voucherNo}).isValid())
        fail(Refused, QStringLiteral("券号已被使用"), QStringLiteral("This voucher number is already taken"));
    // The game on the device allows three tries a day; the server holds to that
    // whatever a device sends, so a changed app cannot win more often.
    const QDateTime at = QDateTime::currentDateTime();
    // The day comes from the same moment as sell_time. Asking the clock twice could put the two on
    // different days around midnight.
    const QDate from = at.date();
    // The first ten characters of sell_time are its day, so this counts today's vouchers of the
    // card over all voucher types.
    const int soldToday = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM vouchers WHERE card_no = ? AND substr(sell_time, 1, 10) = ?"),
                                      {card.value(QStringLiteral("card_no")).toString(), dayText(from)}).toInt();
    if (soldToday >= vouchersPerCardPerDay)
        fail(Refused, QStringLiteral("今日该会员卡的电子券已达上限"), QStringLiteral("This card has had its vouchers for today"));
    // Built once and used for both the answer and the insert, so the two cannot differ.
    const QJsonObject voucher{{QStringLiteral("voucher_no"), voucherNo},
                              {QStringLiteral("voucher_type_id"), typeId},
                              {QStringLiteral("voucher_type_name"), type.value(QStringLiteral("voucher_type_name"))},
                              {QStringLiteral("sell_time"), at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                              {QStringLiteral("effective_date"), dayText(from)},
                              {QStringLiteral("expire_date"), dayText(from.addDays(type.value(QStringLiteral("valid_days")).toInt()))},
                              {QStringLiteral("left_times"), type.value(QStringLiteral("left_times"))}};
    // No column list: the values must stand in the order of the vouchers table in
    // Database::createSchema(), and a new column there breaks this statement.
    m_db.exec(QStringLiteral("INSERT INTO vouchers VALUES(?,?,?,?,?,?,?,?,?)"),
              {voucherNo, card.value(QStringLiteral("card_no")).toString(), card.value(QStringLiteral("card_type_id")).toString(),
               typeId, voucher.value(QStringLiteral("voucher_type_name")).toString(), voucher.value(QStringLiteral("sell_time")).toString(),
               voucher.value(QStringLiteral("effective_date")).toString(), voucher.value(QStringLiteral("expire_date")).toString(),
               voucher.value(QStringLiteral("left_times")).toDouble()});
    // A type with 5 left goes to 4.
    m_db.exec(QStringLiteral("UPDATE voucher_types SET stock = stock - 1 WHERE voucher_type_id = ? AND stock > 0"), {typeId});
    tx.commit();
    return QJsonObject{{QStringLiteral("voucher"), voucher}};
}

// ---- content ----

QJsonObject GatewayHandlers::getSubHotelList(const Params &p)
{
    // The group wins if both are given: then all its hotels are listed and hotel_id is ignored.
    // With neither, all hotels are listed.
    const QString groupId = p.value(QStringLiteral("sob.hotelgroup_id"));
    const QString hotelId = p.value(QStringLiteral("sob.hotel_id"));
    // One list for the three queries, so the answer has the same fields whichever way the hotels
    // were chosen.
    const QString cols = QStringLiteral("hotel_id, name, brand, email, fax, phone, mobile, zip, city_code, address, traffic_guide, "
                                        "brief_intro, detail_intro, announce, logo, star, latitude, longitude, allow_anonymous");
    QJsonArray hotels;
    if (!groupId.isEmpty())
        hotels = m_db.rows(QStringLiteral("SELECT %1 FROM hotels WHERE hotelgroup_id = ? ORDER BY sort_order").arg(cols), {groupId});
    else if (!hotelId.isEmpty())
        hotels = m_db.rows(QStringLiteral("SELECT %1 FROM hotels WHERE hotel_id = ?").arg(cols), {hotelId});
    else
        hotels = m_db.rows(QStringLiteral("SELECT %1 FROM hotels ORDER BY sort_order").arg(cols));
    return QJsonObject{{QStringLiteral("hotels"), hotels}};
}

// Only rates of kind "promotion", the same kind whose minimum stay and advance booking
// rateOffered() enforces. Their terms go out with them.
QJsonObject GatewayHandlers::getPromotionRateTypes(const Params &)
{
    return QJsonObject{{QStringLiteral("rate_types"),
                        m_db.rows(QStringLiteral("SELECT rate_code, name, desc, min_days, advance_day FROM rates "
                                                 "WHERE kind = 'promotion' ORDER BY sort_order"))}};
}

// One page of news, with optional filters for type, group and mobile-only items.
QJsonObject GatewayHandlers::listNews(const Params &p)
{
    // Pages count from 1. A page past the end gives an empty list, not a failure.
    const int page = optInt(p, QStringLiteral("page"), 1, 1, 100000);
    const int perPage = optInt(p, QStringLiteral("per_page"), 15, 1, 1000);
    const bool onlyMobile = flagValue(p.value(QStringLiteral("only_mobile")));
    const QString type = p.value(QStringLiteral("news_type_name"));
    // A chain reads its own group's news; an app of one hotel, that hotel's group's.
    QString group = p.value(QStringLiteral("sob.hotelgroup_id"));
    // A group sent in the request wins; the hotel is only looked up without one.
    if (group.isEmpty() && !p.value(QStringLiteral("sob.hotel_id")).isEmpty())
        group = m_db.scalar(QStringLiteral("SELECT hotelgroup_id FROM hotels WHERE hotel_id = ?"),
                            {p.value(QStringLiteral("sob.hotel_id"))}).toString();
    // Each filter reads "(? = '' OR column = ?)", so an empty value switches it off and the SQL
    // text stays the same. That is why type and group are bound twice. Page 3 with 15 per page
    // skips (3 - 1) * 15 = 30 rows; the id at the end of the ORDER BY keeps equal items from
    // changing pages.
    const QJsonArray news = m_db.rows(
        QStringLiteral("SELECT %1 FROM news WHERE (? = 0 OR only_mobile = 1) AND (? = '' OR news_type_name = ?) "
                       "AND (? = '' OR hotelgroup_id = ?) "
                       "ORDER BY priority DESC, show_date DESC, id DESC LIMIT ? OFFSET ?").arg(QLatin1String(kNewsColumns)),
        {onlyMobile ? 1 : 0, type, type, group, group, perPage, qint64(page - 1) * perPage});
    return QJsonObject{{QStringLiteral("news_list"), news}};
}

QJsonObject GatewayHandlers::getNewsDetail(const Params &p)
{
    const int id = needInt(p, QStringLiteral("news_id"), 1, INT_MAX);
    const QJsonObject news = m_db.row(QStringLiteral("SELECT %1 FROM news WHERE id = ?").arg(QLatin1String(kNewsColumns)), {id});
    if (news.isEmpty())
        fail(NotFound, QStringLiteral("新闻不存在"), QStringLiteral("News item not found"));
    // The item itself is the answer, without a wrapping key as in listNews().
    return news;
}

QJsonObject GatewayHandlers::listHotelPhotos(const Params &p)
{
    const QString hotelId = need(p, QStringLiteral("hotel_id"));
    // Tells an unknown hotel from one without photos, which gives an empty list.
    if (!m_db.scalar(QStringLiteral("SELECT 1 FROM hotels WHERE hotel_id = ?"), {hotelId}).isValid())
        fail(NotFound, QStringLiteral("酒店不存在"), QStringLiteral("Hotel not found"));
    return QJsonObject{{QStringLiteral("photos"),
                        m_db.rows(QStringLiteral("SELECT * FROM photos WHERE hotel_id = ? ORDER BY priority DESC, id"), {hotelId})}};
}

// Gives one page of a hotel's reviews, newest first, each with its ratings by type.
QJsonObject GatewayHandlers::getHotelReviews(const Params &p)
{
    const QString hotelId = need(p, QStringLiteral("hotel_id"));
    if (!m_db.scalar(QStringLiteral("SELECT 1 FROM hotels WHERE hotel_id = ?"), {hotelId}).isValid())
        fail(NotFound, QStringLiteral("酒店不存在"), QStringLiteral("Hotel not found"));
    const int page = optInt(p, QStringLiteral("page"), 1, 1, 100000);
    const int perPage = optInt(p, QStringLiteral("per_page"), 15, 1, 1000);
    QJsonArray reviews = m_db.rows(
        QStringLiteral("SELECT id, hotelgroup_id, card_id, card_no, user_name, review_hotel_id, review_pos_site_id, check_in_date, "
                       "check_out_date, locale, content, score, average_rate, created_at, reply, reply_user_id FROM reviews "
                       "WHERE review_hotel_id = ? ORDER BY created_at DESC, id DESC LIMIT ? OFFSET ?"),
        {hotelId, perPage, qint64(page - 1) * perPage});
    // QJsonValueRef writes through to the array, so assigning to r at the end of the loop replaces
    // the review in place.
    for (QJsonValueRef r : reviews) {
        QJsonObject o = r.toObject();
        o.remove(QStringLiteral("card_no")); // members' card numbers stay private in public reviews
        // Runs one more query for each review on the page, so a large per_page costs that many
        // statements. The join drops ratings whose type no longer exists.
        o.insert(QStringLiteral("mms_review_rates"),
                 m_db.rows(QStringLiteral("SELECT r.review_type_id, t.name AS review_type_name, r.rate FROM review_rates r "
                                          "JOIN review_types t ON t.review_type_id = r.review_type_id WHERE r.review_id = ? "
                                          "ORDER BY r.review_type_id"),
                           {o.value(QStringLiteral("id")).toInteger()}));
        r = o;
    }
    return QJsonObject{{QStringLiteral("reviews"), reviews}};
}

// ---- rates and orders ----

namespace {

// One row of the rates table. factor multiplies the nightly price and extraBreakfast is added to
// the room type's own breakfasts.
struct Rate
{
    double factor = 1;
    int minDays = 0;
    int advanceDay = 0;
    QString kind;
    int extraBreakfast = 0;
};

// Loads all rates into a hash by code. Callers keep an iterator into it, so the hash must live as
// long as the iterator is used.
QHash<QString, Rate> loadRates(Database &db)
{
    QHash<QString, Rate> rates;
    QSqlQuery q = db.exec(QStringLiteral("SELECT rate_code, factor, min_days, advance_day, kind, extra_breakfast FROM rates"));
    while (q.next())
        rates.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toInt(), q.value(3).toInt(),
                                             q.value(4).toString(), q.value(5).toInt()});
    return rates;
}

// Whether a rate can be sold for this stay, booked today.
bool rateOffered(const Rate &r, const QDate &today, const QDate &in, int nights)
{
    // Minimum stay and advance booking bind promotions only; whether a member rate fits the card
    // is decided in placeOrder().
    if (r.kind != QStringLiteral("promotion"))
        return true;
    // With a minimum of 3 nights and 7 days in advance, a stay from 8 March booked on 1 March
    // passes the second test, since daysTo() gives 7, and needs 3 nights for the first.
    return nights >= std::max(1, r.minDays) && today.daysTo(in) >= r.advanceDay;
}

// 0 means too few rooms, 1 just a few left, 2 plenty. With 2 rooms left, asking for 1 gives 1 and
// asking for 3 gives 0.
int quantityStatus(int left, int wanted)
{
    if (left <= 0 || left < wanted)
        return 0;
    return left >= 3 ? 2 : 1;
}

} // namespace

// Finds hotels by the given conditions and reports price and availability for each room type and
// night. Hotels are chosen, ordered and cut to the page first; their room types, nights and
// reviews are then fetched in bulk and joined in memory through hashes.
QJsonObject GatewayHandlers::searchHotelRates(const Params &p)
{
    const QDate in = needDate(p, QStringLiteral("condition.check_in_date"));
    const QDate out = needDate(p, QStringLiteral("condition.check_out_date"));
    if (in < today())
        fail(InvalidParameter, QStringLiteral("入住日期不能早于今天"), QStringLiteral("The check-in date lies in the past"));
    // Counts nights, not days: from the 5th to the 7th is 2. Equal dates give 0 and reversed ones
    // a negative number, and both are refused below.
    const int nights = int(in.daysTo(out));
    if (nights < 1)
        fail(InvalidParameter, QStringLiteral("离店日期必须晚于入住日期"), QStringLiteral("The check-out date must follow the check-in date"));
    if (nights > kMaxNights)
        fail(InvalidParameter, QStringLiteral("单次预订最多%1晚").arg(kMaxNights), QStringLiteral("At most %1 nights per stay").arg(kMaxNights));
    const int rooms = optInt(p, QStringLiteral("condition.room_quantity"), 1, 1, 10);
    // 0 stands for all room types.
    const int roomTypeId = optInt(p, QStringLiteral("condition.room_type_id"), 0, 0, INT_MAX);
    // Bounds the answer and also the length of the IN lists built below.
    const int pageSize = optInt(p, QStringLiteral("condition.page_size"), 100, 1, 500);
    const QString hotelId = p.value(QStringLiteral("condition.hotel_id"));
    const QString groupId = p.value(QStringLiteral("condition.hotelgroup_id"));
    const QString brand = p.value(QStringLiteral("condition.brand"));
    const QString cityCode = p.value(QStringLiteral("condition.city_code"));
    const QString nameOrAddress = p.value(QStringLiteral("condition.name_or_address"));
    QString city = p.value(QStringLiteral("condition.city_name"));
    // "上海" and "上海市" name the same city.
    QString cityAlt = city.endsWith(QStringLiteral("市")) ? city.chopped(1) : city + QStringLiteral("市");
    bool latOk = false, lngOk = false;
    // An absent or unreadable coordinate leaves its flag false, which only switches sorting by
    // distance off; the search goes on.
    const double lat = p.value(QStringLiteral("condition.latitude")).toDouble(&latOk);
    const double lng = p.value(QStringLiteral("condition.longitude")).toDouble(&lngOk);
    const bool byDistance = latOk && lngOk && std::isfinite(lat) && std::isfinite(lng) && std::abs(lat) <= 90 && std::abs(lng) <= 180
        && (std::abs(lat) > 0.1 || std::abs(lng) > 0.1);

    // Only the first code of a comma-separated list is used: "A, B" is searched as "A".
    QString rateCode = p.value(QStringLiteral("condition.rate_codes")).section(QLatin1Char(','), 0, 0).trimmed();
    if (rateCode.isEmpty())
        rateCode = QStringLiteral("WEB");
    const QHash<QString, Rate> rates = loadRates(m_db);
    const auto rateIt = rates.constFind(rateCode);
    // An unknown rate, or one whose terms the stay does not meet, is no failure here. Hotels and
    // free rooms are still listed, just without prices.
    const bool priced = rateIt != rates.cend() && rateOffered(*rateIt, today(), in, nights);

    // An empty condition switches its filter off, hence the repeated binds, which must follow the
    // "?" marks one by one. instr() looks for the text as it is, so "%" and "_" in it are ordinary
    // characters, unlike with LIKE.
    QJsonArray hotels = m_db.rows(
        QStringLiteral("SELECT hotel_id, name, star, logo, phone, brief_intro, address, latitude, longitude, traffic_guide, "
                       "disabled_payment_ids FROM hotels "
                       "WHERE (? = '' OR hotel_id = ?) AND (? = '' OR hotelgroup_id = ?) AND (? = '' OR brand = ?) "
                       "AND (? = '' OR city_name = ? OR city_name = ?) AND (? = '' OR city_code = ?) "
                       "AND (? = '' OR instr(name, ?) > 0 OR instr(address, ?) > 0) ORDER BY sort_order"),
        {hotelId, hotelId, groupId, groupId, brand, brand, city, city, cityAlt, cityCode, cityCode, nameOrAddress,
         nameOrAddress, nameOrAddress});
    QList<QJsonObject> list;
    list.reserve(hotels.size());
    for (const QJsonValue &h : hotels)
        list.append(h.toObject());
    if (byDistance) {
        // The stable sort keeps sort_order among hotels at the same distance.
        std::stable_sort(list.begin(), list.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            return distanceKm(lat, lng, a.value(QStringLiteral("latitude")).toDouble(), a.value(QStringLiteral("longitude")).toDouble())
                < distanceKm(lat, lng, b.value(QStringLiteral("latitude")).toDouble(), b.value(QStringLiteral("longitude")).toDouble());
        });
    }
    // Cut only after sorting; the other way round, a near hotel late in sort_order could be lost.
    if (list.size() > pageSize)
        list.resize(pageSize);
    // No hotel left, so the bulk queries with their IN lists are skipped.
    if (list.isEmpty())
        return QJsonObject{{QStringLiteral("room_avail_records"), QJsonArray()}};

    // Bound first in each query below, because the IN list stands before the other "?" marks.
    QVariantList ids;
    for (const QJsonObject &h : list)
        ids << h.value(QStringLiteral("hotel_id")).toString();

    // Room types, availability and review figures of the page's hotels in three statements.
    struct Night
    {
        int left = 0;
        double price = 0;
    };
    // Filled in sort_order, which the lists keep.
    QHash<QString, QList<QJsonObject>> typesByHotel;
    QHash<int, int> breakfastOf;
    {
        QVariantList binds = ids;
        binds << roomTypeId << roomTypeId;
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT room_type_id, hotel_id, room_type_name, room_type_desc, logo, breakfast "
                                               "FROM room_types WHERE hotel_id IN (%1) AND (? = 0 OR room_type_id = ?) "
                                               "ORDER BY sort_order").arg(placeholders(ids.size())),
                                binds);
        while (q.next()) {
            typesByHotel[q.value(1).toString()].append(QJsonObject{{QStringLiteral("room_type_id"), q.value(0).toInt()},
                                                                   {QStringLiteral("room_type_name"), q.value(2).toString()},
                                                                   {QStringLiteral("room_type_desc"), q.value(3).toString()},
                                                                   {QStringLiteral("logo"), q.value(4).toString()}});
            // Kept apart from the JSON object, since the breakfast count goes out per night and
            // only together with a price.
            breakfastOf.insert(q.value(0).toInt(), q.value(5).toInt());
        }
    }
    QHash<int, QList<Night>> nightsOf;
    {
        QVariantList binds = ids;
        binds << dayText(in) << dayText(out);
        // The check-out day is left out, as no night begins on it: from the 5th to the 7th reads
        // the 5th and the 6th.
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT i.room_type_id, i.day, i.rooms_left, i.price FROM inventory i "
                                               "JOIN room_types r ON r.room_type_id = i.room_type_id "
                                               "WHERE r.hotel_id IN (%1) AND i.day >= ? AND i.day < ? ORDER BY i.room_type_id, i.day")
                                    .arg(placeholders(ids.size())),
                                binds);
        while (q.next())
            nightsOf[q.value(0).toInt()].append({q.value(2).toInt(), q.value(3).toDouble()});
    }
    QHash<QString, QPair<double, int>> reviewStats;
    {
        // Hotels without reviews have no row here and get 0 and 0 below. The average is rounded to
        // one decimal place, so 4.26 becomes 4.3.
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT review_hotel_id, AVG(average_rate), COUNT(*) FROM reviews "
                                               "WHERE review_hotel_id IN (%1) GROUP BY review_hotel_id").arg(placeholders(ids.size())),
                                ids);
        while (q.next())
            reviewStats.insert(q.value(0).toString(), {std::round(q.value(1).toDouble() * 10) / 10, q.value(2).toInt()});
    }

    QJsonArray records;
    for (const QJsonObject &h : list) {
        const QString id = h.value(QStringLiteral("hotel_id")).toString();
        QJsonArray statuses;
        // The column holds a JSON array as text. An empty or unreadable text gives an empty array,
        // so no payment mode is disabled.
        const QJsonArray disabled = QJsonDocument::fromJson(h.value(QStringLiteral("disabled_payment_ids")).toString().toUtf8()).array();
        // Taken by value, because fields are added to it below.
        for (QJsonObject rt : typesByHotel.value(id)) {
            const int rtId = rt.value(QStringLiteral("room_type_id")).toInt();
            const QList<Night> ns = nightsOf.value(rtId);
            QJsonArray prices, breakfasts, quantities;
            // Starts high so that the smallest count over the nights wins. A night without an
            // inventory row makes the list shorter than the stay: 2 rows for 3 nights start at 0,
            // and the room type cannot be booked.
            int left = ns.size() == nights ? INT_MAX : 0;
            for (const Night &n : ns) {
                // Rounded per night to whole units, the same way placeOrder() charges, so the
                // prices shown add up to the order's total for one room.
                if (priced)
                    prices.append(std::round(n.price * rateIt->factor));
                breakfasts.append(breakfastOf.value(rtId) + (priced ? rateIt->extraBreakfast : 0));
                quantities.append(n.left);
                left = std::min(left, n.left);
            }
            rt.insert(QStringLiteral("nights"), nights);
            rt.insert(QStringLiteral("room_quantity"), rooms);
            QJsonObject priceMap, breakfastMap;
            // Prices and breakfasts are objects keyed by the rate code. Without a usable rate they
            // stay empty, which tells a client that there is no price; quantities are filled in
            // either way.
            if (priced) {
                priceMap.insert(rateCode, prices);
                breakfastMap.insert(rateCode, breakfasts);
            }
            rt.insert(QStringLiteral("prices"), priceMap);
            rt.insert(QStringLiteral("breakfasts"), breakfastMap);
            rt.insert(QStringLiteral("quantities"), quantities);
            // The scarcest night decides: 5, 1 and 4 rooms left give 1, so a wish for 2 rooms gets
            // status 0.
            rt.insert(QStringLiteral("quantity_status"), quantityStatus(left == INT_MAX ? 0 : left, rooms));
            rt.insert(QStringLiteral("disabled_payment_ids"), disabled);
            statuses.append(rt);
        }
        const auto stats = reviewStats.value(id, {0.0, 0});
        records.append(QJsonObject{{QStringLiteral("hotel_id"), id},
                                   {QStringLiteral("hotel_name"), h.value(QStringLiteral("name"))},
                                   {QStringLiteral("star"), h.value(QStringLiteral("star"))},
                                   {QStringLiteral("logo"), h.value(QStringLiteral("logo"))},
                                   {QStringLiteral("hotel_phone"), h.value(QStringLiteral("phone"))},
                                   {QStringLiteral("hotel_intro"), h.value(QStringLiteral("brief_intro"))},
                                   {QStringLiteral("hotel_address"), h.value(QStringLiteral("address"))},
                                   {QStringLiteral("latitude"), h.value(QStringLiteral("latitude"))},
                                   {QStringLiteral("longitude"), h.value(QStringLiteral("longitude"))},
                                   {QStringLiteral("traffic_guide"), h.value(QStringLiteral("traffic_guide"))},
                                   {QStringLiteral("review_rate"), stats.first},
                                   {QStringLiteral("review_count"), stats.second},
                                   {QStringLiteral("check_in_date"), dayText(in)},
                                   {QStringLiteral("check_out_date"), dayText(out)},
                                   {QStringLiteral("room_type_statuses"), statuses}});
    }
    return QJsonObject{{QStringLiteral("room_avail_records"), records}};
}

QJsonObject GatewayHandlers::createOrder(const Params &p)
{
    return placeOrder(p, false);
}

QJsonObject GatewayHandlers::createCrsOrder(const Params &p)
{
    return placeOrder(p, true);
}

// Books rooms for both create methods. Parameters, hotel, room type, rate and card are checked
// first; then one transaction takes the rooms night by night and writes the order. crs lifts the
// members-only rule of a hotel and is recorded with the order.
QJsonObject GatewayHandlers::placeOrder(const Params &p, bool crs)
{
    const QString hotelId = need(p, QStringLiteral("order.hotel_id"));
    const int roomTypeId = needInt(p, QStringLiteral("order.room_type_id"), 1, INT_MAX);
    const int rooms = optInt(p, QStringLiteral("order.room_quantity"), 1, 1, 10);
    const QDate in = needDate(p, QStringLiteral("order.check_in_date"));
    const QDate out = needDate(p, QStringLiteral("order.check_out_date"));
    const int nights = int(in.daysTo(out));
    if (in < today())
        fail(InvalidParameter, QStringLiteral("入住日期不能早于今天"), QStringLiteral("The check-in date lies in the past"));
    if (nights < 1)
        fail(InvalidParameter, QStringLiteral("离店日期必须晚于入住日期"), QStringLiteral("The check-out date must follow the check-in date"));
    if (nights > kMaxNights)
        fail(InvalidParameter, QStringLiteral("单次预订最多%1晚").arg(kMaxNights), QStringLiteral("At most %1 nights per stay").arg(kMaxNights));
    const QString contacter = need(p, QStringLiteral("order.contacter"));
    if (contacter.size() > 40)
        invalid(QStringLiteral("order.contacter"));
    const QString mobile = p.value(QStringLiteral("order.mobile"));
    const QString email = p.value(QStringLiteral("order.email"));
    if (mobile.isEmpty() && email.isEmpty())
        fail(MissingParameter, QStringLiteral("请提供联系手机或电子邮箱"), QStringLiteral("A mobile number or an e-mail address is required"));
    // An optional "+", then a digit and 4 to 19 more digits, blanks or hyphens. Wider than
    // validMobile(), so landlines and foreign numbers pass.
    static const QRegularExpression phoneRe(QStringLiteral("^\\+?[0-9][0-9 -]{4,19}$"));
    if (!mobile.isEmpty() && !phoneRe.match(mobile).hasMatch())
        invalid(QStringLiteral("order.mobile"));
    if (!email.isEmpty() && !validEmail(email))
        invalid(QStringLiteral("order.email"));
    const int earliest = optInt(p, QStringLiteral("order.earliest_arrive"), 1200, 0, 2400);
    const int latest = optInt(p, QStringLiteral("order.latest_arrive"), 1800, 0, 2400);
    // Both are numbers such as 1830 for half past six in the evening, so comparing them as
    // integers compares the times. If only one is sent, it is compared with the other's default.
    if (earliest > latest)
        invalid(QStringLiteral("order.latest_arrive"));
    const int paymentMode = optInt(p, QStringLiteral("order.payment_mode_id"), 0, 0, 99);
    const int bizSource = optInt(p, QStringLiteral("order.biz_source_id"), 12, 0, 9999);
    QString rateCode = p.value(QStringLiteral("order.rate_code"));
    if (rateCode.isEmpty())
        rateCode = QStringLiteral("WEB");

    const QJsonObject hotel = m_db.row(QStringLiteral("SELECT hotel_id, name, allow_anonymous FROM hotels WHERE hotel_id = ?"), {hotelId});
    if (hotel.isEmpty())
        fail(NotFound, QStringLiteral("酒店不存在"), QStringLiteral("Hotel not found"));
    // Searching by hotel as well keeps a room type of one hotel from being booked under another.
    const QJsonObject roomType = m_db.row(QStringLiteral("SELECT room_type_code, room_type_name FROM room_types "
                                                         "WHERE room_type_id = ? AND hotel_id = ?"),
                                          {roomTypeId, hotelId});
    if (roomType.isEmpty())
        fail(NotFound, QStringLiteral("该酒店没有此房型"), QStringLiteral("The hotel has no such room type"));
    const QHash<QString, Rate> rates = loadRates(m_db);
    const auto rate = rates.constFind(rateCode);
    // Stricter than the search: there an unknown code only hides the prices, here it ends the
    // order.
    if (rate == rates.cend())
        invalid(QStringLiteral("order.rate_code"));
    // Checked again at booking time, since the search may have been made on an earlier day or not
    // at all.
    if (!rateOffered(*rate, today(), in, nights))
        fail(Refused, QStringLiteral("所选日期不符合该优惠价的预订条件"), QStringLiteral("These dates do not meet the promotion's terms"));

    // A card is optional, but one that is given must exist and be active; the order does not fall
    // back to an anonymous one.
    const QString cardNo = p.value(QStringLiteral("order.card_no"));
    QJsonObject card;
    if (!cardNo.isEmpty()) {
        card = requireCard(cardNo, p.value(QStringLiteral("order.card_type_id")));
        if (!card.value(QStringLiteral("is_actived")).toBool())
            fail(Refused, QStringLiteral("会员卡未激活"), QStringLiteral("The member card is not active"));
    }
    // From here an empty card means an anonymous order.
    if (card.isEmpty() && !crs && !hotel.value(QStringLiteral("allow_anonymous")).toBool())
        fail(Refused, QStringLiteral("该酒店仅接受会员预订，请先登录"), QStringLiteral("This hotel takes bookings from members only; please log in"));
    // Without a card the compared rate code is empty, so a member rate is refused for anonymous
    // orders too. searchHotelRates() does not check the card, so a price seen there can still be
    // refused here.
    if (rate->kind == QStringLiteral("member") && card.value(QStringLiteral("rate_code")).toString() != rateCode)
        fail(Refused, QStringLiteral("该价格仅限对应等级的会员预订"), QStringLiteral("This rate is for members of the matching card level only"));

    // The rooms left are read and reduced under one write lock, so two orders cannot both take the
    // last room.
    Transaction tx(m_db);
    double total = 0;
    for (int n = 0; n < nights; ++n) {
        const QString day = dayText(in.addDays(n));
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT rooms_left, price FROM inventory WHERE room_type_id = ? AND day = ?"),
                                {roomTypeId, day});
        // A missing inventory row counts as full. The throw rolls back the nights already reduced
        // in earlier turns of the loop.
        if (!q.next() || q.value(0).toInt() < rooms)
            fail(Refused, QStringLiteral("所选房型在%1已满房").arg(day), QStringLiteral("The room type is full on %1").arg(day));
        // Rounded per night and room before multiplying: 333 at factor 0.95 is 316.35, so 316, and
        // two rooms cost 632. Rounding the product instead would give 633 and disagree with the
        // prices shown in the search.
        total += std::round(q.value(1).toDouble() * rate->factor) * rooms;
        m_db.exec(QStringLiteral("UPDATE inventory SET rooms_left = rooms_left - ? WHERE room_type_id = ? AND day = ?"),
                  {rooms, roomTypeId, day});
    }
    const QString orderId = Seeder::nextOrderId(m_db, today());
    // Stores NULL for an optional text left empty; a plain empty QString would be bound as ''.
    auto orNull = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    // One adult is entered per room, which is why rooms is bound twice. The hotel and room names
    // are copied into the order, so later renames do not change it. latest / 100 is the hour: 1830
    // gives 18. The literals set the currency, the zero amounts and the waiting status.
    m_db.exec(QStringLiteral("INSERT INTO orders(room_order_id, hotel_id, hotel_name, currency_code, exchange_rate, room_type_id, "
                             "room_type_code, room_type_name, room_quantity, adult_quantity, child_quantity, check_in_date, "
                             "check_out_date, rate_code, discount, prepaid, total_order_money, contacter, mobile, email, note, "
                             "payment_mode_id, card_type_id, card_no, arrive_info, earliest_arrive, latest_arrive, reserve_hour, "
                             "guarantee_score, order_status, created_at, biz_source_id, is_crs) "
                             "VALUES(?,?,?,'CNY',1,?,?,?,?,?,0,?,?,?,0,0,?,?,?,?,?,?,?,?,?,?,?,?,0,0,?,?,?)"),
              {orderId, hotelId, hotel.value(QStringLiteral("name")).toString(), roomTypeId,
               roomType.value(QStringLiteral("room_type_code")).toString(), roomType.value(QStringLiteral("room_type_name")).toString(),
               rooms, rooms, dayText(in), dayText(out), rateCode, total, contacter, orNull(mobile), orNull(email),
               p.value(QStringLiteral("order.note")), paymentMode,
               card.isEmpty() ? QVariant() : card.value(QStringLiteral("card_type_id")).toVariant(), orNull(card.isEmpty() ? QString() : cardNo),
               orNull(p.value(QStringLiteral("order.arrive_info"))), earliest, latest, latest / 100, now(), bizSource, crs ? 1 : 0});
    tx.commit();
    return QJsonObject{{QStringLiteral("room_order_id"), orderId}, {QStringLiteral("total_order_money"), total}};
}

// Works on its own copy of the row and adds the status in words, next to the number.
QJsonObject GatewayHandlers::orderJson(QJsonObject order, bool english) const
{
    order.insert(QStringLiteral("status_desc"), statusText(order.value(QStringLiteral("order_status")).toInt(), english));
    return order;
}

// Gives an order only to someone who knows its number and the mobile or e-mail it was placed with.
QJsonObject GatewayHandlers::findOrder(const Params &p)
{
    const QString orderId = need(p, QStringLiteral("room_order_id"));
    const QString contact = need(p, QStringLiteral("mobile_or_email"));
    const QJsonObject order =
        m_db.row(QStringLiteral("SELECT %1 FROM orders WHERE room_order_id = ?").arg(QLatin1String(kOrderColumns)), {orderId});
    // The mobile must match exactly; the e-mail matches in any letter case. The contact is not
    // empty after need(), so an order without a mobile cannot match by a blank one.
    const bool matches = !order.isEmpty()
        && (order.value(QStringLiteral("mobile")).toString() == contact
            || (!order.value(QStringLiteral("email")).toString().isEmpty()
                && lower(order.value(QStringLiteral("email")).toString()) == lower(contact)));
    // One answer for both cases, so an order number alone tells nothing.
    if (!matches)
        fail(NotFound, QStringLiteral("订单不存在或联系方式不符"), QStringLiteral("No order matches this number and contact"));
    return order;
}

QJsonObject GatewayHandlers::getOrderDetail(const Params &p)
{
    return QJsonObject{{QStringLiteral("order"), orderJson(findOrder(p), m_english)}};
}

// Cancels an order that still awaits arrival and puts its rooms back on sale.
QJsonObject GatewayHandlers::cancelOrder(const Params &p)
{
    // Opened before the order is read: with the status checked under the write lock, two cancels
    // at once cannot both return the rooms.
    Transaction tx(m_db);
    const QJsonObject order = findOrder(p);
    const int status = order.value(QStringLiteral("order_status")).toInt();
    // Cancelled is tested on its own only to give a clearer message; the next test would refuse it
    // as well.
    if (status == Cancelled)
        fail(Refused, QStringLiteral("该订单已取消"), QStringLiteral("The order is already cancelled"));
    if (status != Waiting)
        fail(Refused, QStringLiteral("该订单当前状态不可取消"), QStringLiteral("The order cannot be cancelled in its current state"));
    const QString orderId = order.value(QStringLiteral("room_order_id")).toString();
    const QString reason = p.value(QStringLiteral("cancel_reason"));
    // The row stays in the table with its new status, so the order can still be looked up.
    m_db.exec(QStringLiteral("UPDATE orders SET order_status = ?, cancel_reason = ? WHERE room_order_id = ?"),
              {int(Cancelled), reason, orderId});
    const QDate in = QDate::fromString(order.value(QStringLiteral("check_in_date")).toString(), Qt::ISODate);
    const QDate out = QDate::fromString(order.value(QStringLiteral("check_out_date")).toString(), Qt::ISODate);
    // Walks the same nights placeOrder() took, without the check-out day. From the 5th to the 7th,
    // the 5th and 6th each get room_quantity rooms back. isValid() ends the loop at once if a
    // stored date cannot be read, and a day without an inventory row is simply not changed.
    for (QDate d = in; d.isValid() && d < out; d = d.addDays(1))
        m_db.exec(QStringLiteral("UPDATE inventory SET rooms_left = rooms_left + ? WHERE room_type_id = ? AND day = ?"),
                  {order.value(QStringLiteral("room_quantity")).toInt(), order.value(QStringLiteral("room_type_id")).toInt(), dayText(d)});
    tx.commit();
    return QJsonObject{{QStringLiteral("room_order_id"), orderId}, {QStringLiteral("order_status"), int(Cancelled)}};
}
