/*
 * Pairs gateway method names with private member functions that share one signature, so a call by
 * name ends in a JSON answer. The handlers work on a database and settings owned elsewhere and
 * held by reference. Refusals are described by GatewayFailure and turned into JSON by
 * failureAnswer(), separately from the HTTP status.
 */
#pragma once

#include "Params.h"
#include "Settings.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QString>

class Database;

// A refused request; answered as exception_code with the text in the request's locale.
struct GatewayFailure
{
    // One of GatewayHandlers::Code when the server builds it, not an HTTP status.
    int code;
    QString zh;
    QString en;
};

// The gateway methods: each takes the decoded query and gives the JSON answer.
class GatewayHandlers
{
public:
    // These travel inside the JSON body. The server's simulated ServerError, for example, goes out
    // as code 9000 under HTTP status 200.
    enum Code {
        AccountRejected = 1001,
        MissingParameter = 1002,
        UnknownMethod = 1003,
        InvalidParameter = 1004,
        NotFound = 1005,
        Refused = 1006,
        ServerError = 9000,
    };

    // Both arguments must outlive this object.
    GatewayHandlers(Database &db, const GatewaySettings &settings);

    static QStringList methodNames();
    bool hasMethod(const QString &method) const;
    // Never throws: failures come back as exception_code answers.
    QJsonObject handle(const QString &method, const Params &params);
    // Static, so the server can build a failure answer without running a handler.
    static QJsonObject failureAnswer(const GatewayFailure &f, bool english);

    // The day the server takes as today; tests of the server run against the real clock.
    QDate today() const { return QDate::currentDate(); }

private:
    using Handler = QJsonObject (GatewayHandlers::*)(const Params &);
    // The entries are member function pointers, so the shared table holds no object state and each
    // call needs an instance.
    static const QHash<QString, Handler> &table();

    void checkAccount(const Params &p) const;
    QJsonObject requireCard(const QString &cardNo, const QString &cardTypeId);

    QJsonObject cardLogin(const Params &p);
    QJsonObject registerCard(const Params &p);
    QJsonObject modifyCardProfile(const Params &p);
    QJsonObject resetCardPassword(const Params &p);
    QJsonObject searchHotelRates(const Params &p);
    QJsonObject getSubHotelList(const Params &p);
    QJsonObject getPromotionRateTypes(const Params &p);
    QJsonObject createOrder(const Params &p);
    QJsonObject createCrsOrder(const Params &p);
    QJsonObject getOrderDetail(const Params &p);
    QJsonObject cancelOrder(const Params &p);
    QJsonObject getCardOrders(const Params &p);
    QJsonObject listCardCheckRecords(const Params &p);
    QJsonObject listCardScoreLogs(const Params &p);
    QJsonObject listGifts(const Params &p);
    QJsonObject getCardVouchers(const Params &p);
    QJsonObject listGiftApplications(const Params &p);
    QJsonObject listNews(const Params &p);
    QJsonObject getNewsDetail(const Params &p);
    QJsonObject listHotelPhotos(const Params &p);
    QJsonObject getHotelReviews(const Params &p);
    QJsonObject addReview(const Params &p);
    QJsonObject addQuestion(const Params &p);
    static void checkQuestionText(const Params &p);
    QJsonObject applyGift(const Params &p);
    QJsonObject cancelGiftApplication(const Params &p);
    QJsonObject sellVoucher(const Params &p);

    QJsonObject placeOrder(const Params &p, bool crs);
    QJsonObject findOrder(const Params &p);
    QJsonObject orderJson(QJsonObject order, bool english) const;

    Database &m_db;
    // A reference, so a later change by the owner, such as the port filled in after listening, is
    // visible here.
    const GatewaySettings &m_settings;
    bool m_english = false;
    // Starts as an invalid QDate, which equals no real day.
    QDate m_inventoryDay;
};
