/*
 * Checks that the packaged configuration loads without an error and that its home style has the
 * expected value.
 */
#include "AppConfig.h"
#include "model/RecordList.h"

#include <QtTest>

class TestSkeleton : public QObject
{
    Q_OBJECT
private slots:
    void packagedConfigReads()
    {
        QVERIFY2(AppConfig::i()->loadError().isEmpty(), qPrintable(AppConfig::i()->loadError()));
        QCOMPARE(AppConfig::i()->home_style(), QStringLiteral("g3"));
    }
};

QTEST_MAIN(TestSkeleton)
#include "tst_skeleton.moc"
