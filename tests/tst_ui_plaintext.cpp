// Words of the server and of other guests are shown as typed: markup in them is
// never interpreted, so an image address in a text is never fetched.
#include "FakeGateway.h"
#include "ScreenDriver.h"
#include "model/Hotel.h"
#include "views/components/Phrases.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QRegularExpression>

class TestUiPlainText : public QObject
{
    Q_OBJECT
    FakeGateway gw;
    ScreenDriver ui;

    // An image on the fake itself: had the text been read as HTML, the request
    // for it would show among the fake's requests.
    QString markup(const char *tag) const
    {
        return QStringLiteral("<img src=\"%1/evil/%2.png\"><b>粗</b>&amp;<i>斜</i>")
            .arg(gw.host(), QLatin1String(tag));
    }
    int imageRequests() const
    {
        int n = 0;
        for (const auto &r : gw.requests())
            n += r.path.startsWith(QLatin1String("/evil/"));
        return n;
    }
    // Every text item of the window that shows `text`.
    QList<QQuickItem *> showing(const QString &text) const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *it : ui.visualItems(ui.win->contentItem()))
            // As a reader sees it: without the joiners that hold Chinese phrases together.
            if (it->inherits("QQuickText") && it->isVisible()
                && Phrases::plain(it->property("text").toString()).contains(text))
                out << it;
        return out;
    }
    QQuickItem *tab(int index) const
    {
        QQuickItem *bar = ui.item(QStringLiteral("actions"));
        QQuickItem *button = nullptr;
        if (bar)
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, button), Q_ARG(int, index));
        return button;
    }

private slots:
    void initTestCase()
    {
        gw.replyJson("get_sub_hotel_list",
                     QVariantMap{{"hotels", QVariantList{QVariantMap{{"hotel_id", "7001"},
                                                                     {"name", markup("hotelname")},
                                                                     {"city_code", "310100"}}}}});
        QString error;
        QVERIFY2(ui.start(gw.host(), &error), qPrintable(error));
        QTRY_COMPARE(ModelLocator::i()->hotelList()->count(), 1);
    }
    void init()
    {
        ui.closeDialogs();
        ViewControl::i()->popToFirst();
        ui.settle();
    }

    void serverTextsShownAsTyped_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("tags"); // the texts that must show, each as typed
        QTest::newRow("alert") << "alert" << QStringList{"alert"};
        QTest::newRow("hotel name in the results") << "results" << QStringList{"resultname"};
        QTest::newRow("hotel name as a title") << "detail" << QStringList{"hotelname"};
        QTest::newRow("review and reply") << "reviews" << QStringList{"review", "reply"};
    }
    void serverTextsShownAsTyped()
    {
        QFETCH(QString, where);
        QFETCH(QStringList, tags);
        gw.clear();
        gw.reply("search_hotel_rates", "{}");
        if (where == QLatin1String("alert")) {
            gw.replyJson("search_hotel_rates",
                         QVariantMap{{"exception_code", 9000}, {"exception_description", markup("alert")}});
            QVERIFY(ui.press(QStringLiteral("searchBtn")));
            QTRY_VERIFY(!ui.alertText().isEmpty());
            QCOMPARE(ui.alertText(), markup("alert"));
        } else if (where == QLatin1String("results")) {
            gw.replyJson("search_hotel_rates",
                         QVariantMap{{"room_avail_records",
                                      QVariantList{QVariantMap{{"hotel_id", "7001"}, {"hotel_name", markup("resultname")}}}}});
            QVERIFY(ui.press(QStringLiteral("searchBtn")));
            QVERIFY(ui.waitForScreen("qrc:/Solvane/views/booking/WinHotelSearchResult.qml"));
        } else {
            gw.replyJson("get_hotel_reviews",
                         QVariantMap{{"reviews", QVariantList{QVariantMap{{"id", 1},
                                                                          {"user_name", "王"},
                                                                          {"content", markup("review")},
                                                                          {"reply", markup("reply")},
                                                                          {"score", 5}}}}});
            QVERIFY(ui.open(ViewControl::WIN_HOTEL_DETAIL,
                            QVariant::fromValue<QObject *>(ModelLocator::i()->getHotel("7001"))));
            if (where == QLatin1String("reviews")) {
                QQuickItem *reviews = tab(2);
                QVERIFY(reviews);
                QCOMPARE(reviews->property("text").toString(), QStringLiteral("评论"));
                QTest::mouseClick(ui.win, Qt::LeftButton, {}, ui.centre(reviews));
                QTRY_COMPARE(gw.count("get_hotel_reviews"), 1);
            }
        }
        for (const QString &tag : tags)
            QTRY_VERIFY2(!showing(markup(tag.toLatin1())).isEmpty(), qPrintable(tag));
        ui.shoot(QStringLiteral("PlainText_") + where);
        // Give any image load time to reach the fake.
        QTest::qWait(300);
        QCOMPARE(imageRequests(), 0);
        // And the tags stand in the text as typed.
        for (const QString &tag : tags)
            for (QQuickItem *it : showing(markup(tag.toLatin1())))
                QCOMPARE(it->property("textFormat").toInt(), int(Qt::PlainText));
    }

    // Every text of every screen, the new ones too: server and guest words can
    // reach any of them, so none is left to guess the format.
    void everyTextOfTheAppIsPlain()
    {
        static const QRegularExpression textObject(
            QStringLiteral("^\\s*(?:(?:component\\s+\\w+|[\\w.]+)\\s*:\\s*)?(?:\\w+\\.)?(?:Text|Label)\\s*\\{"));
        QStringList missing;
        QDirIterator files(QStringLiteral(SOLVANE_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        int checked = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                if (!textObject.match(lines.at(i)).hasMatch())
                    continue;
                ++checked;
                // The object's own lines, up to its closing brace.
                int depth = 0;
                QString body;
                for (int j = i; j < lines.size(); ++j) {
                    body += lines.at(j) + QLatin1Char('\n');
                    depth += lines.at(j).count(QLatin1Char('{')) - lines.at(j).count(QLatin1Char('}'));
                    if (depth <= 0)
                        break;
                }
                if (!body.contains(QLatin1String("textFormat: Text.PlainText")))
                    missing << QStringLiteral("%1:%2").arg(QDir(QStringLiteral(SOLVANE_SOURCE_DIR)).relativeFilePath(path)).arg(i + 1);
            }
        }
        QVERIFY(checked > 50);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("Text without Text.PlainText: ") + missing.join(", ")));
    }
};

SOLVANE_SCREEN_TEST_MAIN(TestUiPlainText)
#include "tst_ui_plaintext.moc"
