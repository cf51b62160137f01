// Short Chinese messages wrap between phrases: at any width a line ends after a
// punctuation mark or at a space, unless a phrase is longer than the line.
#include "views/components/Phrases.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextLayout>
#include <QtTest>

class TestPhrases : public QObject
{
    Q_OBJECT

    // The lines of text laid out as a wrapped QML text lays it (wrap at word
    // boundaries, else anywhere), joiners left out.
    static QStringList lines(const QString &text, qreal width)
    {
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPixelSize(15);
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList out;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            out << Phrases::plain(text.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        return out;
    }

private slots:
    void keepsPhrasesWhole_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("phrases"); // what no line may cut
        QTest::newRow("retry") << QStringLiteral("未能查询 2027-01-02 至 2027-01-03 的房价：连接超时。点此重试")
                               << QStringList{"的房价：", "连接超时。", "点此重试"};
        QTest::newRow("try later") << QStringLiteral("服务器繁忙，请稍后再试。") << QStringList{"服务器繁忙，", "请稍后再试。"};
        QTest::newRow("login failed") << QStringLiteral("登录失败（连接超时），请稍后再试。")
                                      << QStringList{"登录失败", "（连接超时），", "请稍后再试。"};
        QTest::newRow("hotel list") << QStringLiteral("酒店信息加载失败，请稍后再试") << QStringList{"酒店信息加载失败，", "请稍后再试"};
    }
    void keepsPhrasesWhole()
    {
        QFETCH(QString, message);
        QFETCH(QStringList, phrases);
        const QString kept = Phrases::keep(message);
        QCOMPARE(Phrases::plain(kept), message);
        QCOMPARE(Phrases::keep(kept), kept); // once is enough
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPixelSize(15);
        const QFontMetricsF fm(font);
        for (qreal width = 60; width <= 320; width += 7) {
            const QStringList laid = lines(kept, width);
            QCOMPARE(laid.join(QString()), message);
            for (const QString &phrase : phrases) {
                if (fm.horizontalAdvance(phrase) > width)
                    continue; // too long for the line: it breaks where it must
                const qsizetype at = message.indexOf(phrase);
                // No line ends strictly inside the phrase.
                qsizetype end = 0;
                for (const QString &line : laid) {
                    end += line.size();
                    QVERIFY2(!(end > at && end < at + phrase.size()),
                             qPrintable(QStringLiteral("%1 at %2: %3").arg(phrase).arg(width).arg(laid.join(QStringLiteral(" | ")))));
                }
            }
        }
    }

    // Latin words and numbers around the Chinese are left as they are.
    void leavesOtherTextsAlone()
    {
        QCOMPARE(Phrases::keep(QStringLiteral("Room 1201, 2 nights")), QStringLiteral("Room 1201, 2 nights"));
        QCOMPARE(Phrases::keep(QString()), QString());
        QCOMPARE(Phrases::plain(Phrases::keep(QStringLiteral("点此重试"))), QStringLiteral("点此重试"));
    }
};

QTEST_MAIN(TestPhrases)
#include "tst_phrases.moc"
