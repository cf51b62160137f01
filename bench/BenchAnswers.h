#pragma once

// Gateway answers of a realistic size for the benchmarks, and a loopback fake
// that serves one of them to every GET.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace bench {

// One row of the goals table that scripts/bench prints: the figure's key, what was
// measured, the goal, and whether this run met it. Printed, and appended as a JSON
// line to $SOLVANE_BENCH_ROWS when set.
inline void row(const char *key, const QString &measured, const QString &goal, bool met)
{
    std::printf("%s: %s (goal: %s) %s\n", key, qPrintable(measured), qPrintable(goal), met ? "met" : "NOT MET");
    std::fflush(stdout);
    const QString path = qEnvironmentVariable("SOLVANE_BENCH_ROWS");
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::Append))
        return;
    f.write(QJsonDocument(QJsonObject{{"key", QString::fromLatin1(key)}, {"measured", measured}, {"goal", goal},
                                      {"met", met}})
                .toJson(QJsonDocument::Compact)
            + "\n");
}

// "get_sub_hotel_list" of a group with n hotels.
inline QByteArray hotelListAnswer(int n)
{
    QJsonArray hotels;
    for (int i = 0; i < n; ++i) {
        hotels.append(QJsonObject{
            {"hotel_id", 101 + i}, {"name", QStringLiteral("澜庭酒店%1店").arg(i)},
            {"brand", i % 3 ? "澜庭" : "澜庭精选"}, {"phone", "021-6288-0100"},
            {"city_code", "310100"}, {"address", QStringLiteral("上海市静安区南京西路%1号").arg(1600 + i)},
            {"brief_intro", QString(200, QChar(0x6f84))}, {"logo", QStringLiteral("hotel/%1.jpg").arg(i)},
            {"star", 4}, {"latitude", 31.22 + i * 0.001}, {"longitude", 121.45 + i * 0.001},
            {"allow_anonymous", true}});
    }
    return QJsonDocument(QJsonObject{{"hotels", hotels}}).toJson(QJsonDocument::Compact);
}

// "search_hotel_rates" with n hotels of r room types over 2 nights.
inline QByteArray rateSearchAnswer(int n, int r)
{
    QJsonArray records;
    for (int i = 0; i < n; ++i) {
        QJsonArray rooms;
        for (int k = 0; k < r; ++k)
            rooms.append(QJsonObject{
                {"room_type_id", 10 + k}, {"room_type_name", QStringLiteral("豪华大床房%1").arg(k)},
                {"room_type_desc", QString(80, QChar(0x623f))}, {"logo", QStringLiteral("room/%1.jpg").arg(k)},
                {"nights", 2}, {"room_quantity", 1}, {"prices", QJsonArray{388 + k, 368.5 + k}},
                {"breakfasts", QJsonArray{2, 2}}, {"quantities", QJsonArray{3, k % 2}}, {"quantity_status", 1}});
        records.append(QJsonObject{
            {"hotel_id", QString::number(101 + i)}, {"hotel_name", QStringLiteral("澜庭酒店%1店").arg(i)},
            {"star", 4}, {"logo", QStringLiteral("hotel/%1.jpg").arg(i)}, {"hotel_phone", "021-6288-0100"},
            {"hotel_address", QStringLiteral("上海市静安区南京西路%1号").arg(1600 + i)},
            {"latitude", 31.22}, {"longitude", 121.45}, {"review_rate", 4.6}, {"review_count", 120 + i},
            {"check_in_date", "2027-01-01"}, {"check_out_date", "2027-01-03"}, {"room_type_statuses", rooms}});
    }
    return QJsonDocument(QJsonObject{{"room_avail_records", records}}).toJson(QJsonDocument::Compact);
}

// Answers every gateway request on 127.0.0.1 with the same JSON body, and every
// other GET (pictures) with `picture`, or "not found" when that is empty.
class LoopbackFake : public QTcpServer
{
public:
    explicit LoopbackFake(QByteArray body, QByteArray picture = {})
        : m_body(std::move(body)), m_picture(std::move(picture))
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    m_pending[s] += s->readAll();
                    if (!m_pending[s].contains("\r\n\r\n"))
                        return;
                    const QByteArray request = m_pending.take(s);
                    // Only gateway calls get the answer; pictures are not found.
                    if (!request.startsWith("GET /gateway/")) {
                        ++pictureRequests;
                        if (m_picture.isEmpty())
                            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                        else
                            s->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: "
                                     + QByteArray::number(m_picture.size()) + "\r\n\r\n" + m_picture);
                        return;
                    }
                    ++requests;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                             + QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body);
                });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    int requests = 0;
    int pictureRequests = 0;

private:
    QByteArray m_body;
    QByteArray m_picture;
    QHash<QTcpSocket *, QByteArray> m_pending;
};

} // namespace bench
