#pragma once

#include <QDate>
#include <QString>

class Database;

// Fills a new data folder with the demo chain 澜庭酒店 and draws its pictures.
class Seeder
{
public:
    Seeder(Database &db, QString imageDir);

    // totalHotels above the demo chain's size adds generated hotels up to that count.
    void seed(const QDate &today, int totalHotels = 0);

    // Keeps prices and availability for `days` days from today; run on every start.
    static void topUpInventory(Database &db, const QDate &today, int days = 90);

    static QString nextOrderId(Database &db, const QDate &today);

    // The six review types under the names the app's review form gives them;
    // run on every start, so a data folder seeded with other names follows.
    static void nameReviewTypes(Database &db);

    // Gives a card what a returning guest has: two past stays without a review and
    // their points, 1000 welcome points, an order waiting for arrival and a voucher.
    // False for an unknown card.
    static bool makeReturningGuest(Database &db, const QString &cardNo, const QDate &today);

    static constexpr const char *groupId = "120";

private:
    void seedRates();
    void seedHotels(int totalHotels);
    void seedMembers(const QDate &today);
    void seedContent(const QDate &today);
    void seedGifts(const QDate &today);
    void drawImages(int totalHotels);

    Database &m_db;
    QString m_imageDir;
};
