/*
 * Checks two separate things: that the shared mirror pointer follows the life of the Utils object,
 * and that a category and type number turn into the right product name. The name lookup is static
 * and needs no instance, so those tests create none.
 */
#include "protocol/utils.h"

#include <QtTest>

class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void mirrorIsTheInstanceAlive();
    void gimbalStyleName_data();
    void gimbalStyleName();
    void gimbalStyleNameWritesItsDebugLines();
};

void TestUtils::mirrorIsTheInstanceAlive()
{
    // This holds only if no other instance is alive in the process when the test starts.
    QCOMPARE(getPackInstance(), static_cast<Utils *>(nullptr));
    auto *mirror = new Utils;
    QCOMPARE(getPackInstance(), mirror);
    QCOMPARE(Utils::_utils, mirror);
    // With no parent nothing else deletes the object, so its owner has to.
    QVERIFY(!mirror->parent());
    delete mirror;
    QCOMPARE(getPackInstance(), static_cast<Utils *>(nullptr));
}

void TestUtils::gimbalStyleName_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");

    // In these rows categories 1 and 17 put Orv before the name, while 2 and 16 leave it out.
    QTest::newRow("Ka420 with brand") << 17 << 16 << "Orv420";
    QTest::newRow("Ka420, category 1") << 1 << 16 << "Orv420";
    QTest::newRow("RK-M5 without brand") << 16 << 17 << "RK-M5";
    QTest::newRow("LP-7C") << 2 << 18 << "LP-7C";
    QTest::newRow("Dovrel-K") << 2 << 1 << "Dovrel-K";
    QTest::newRow("Dovrel-R with brand") << 1 << 2 << "OrvDovrel-R";
    QTest::newRow("type 3") << 2 << 3 << "220";
    QTest::newRow("type 4") << 2 << 4 << "320";
    // The brand alone is enough for a name; without it an unknown type gives the placeholder.
    QTest::newRow("unknown type, brand only") << 17 << 9 << "Orv";
    QTest::newRow("unknown type, no brand") << 2 << 9 << "--.--.--";
    QTest::newRow("type 19") << 2 << 19 << "--.--.--";
    QTest::newRow("type 255") << 2 << 255 << "--.--.--";
    // A zero in either number gives the placeholder, even when the other one is known.
    QTest::newRow("type 0") << 17 << 0 << "--.--.--";
    QTest::newRow("category 0") << 0 << 16 << "--.--.--";
    QTest::newRow("category 0, type 0") << 0 << 0 << "--.--.--";
}

void TestUtils::gimbalStyleName()
{
    QFETCH(int, category);
    QFETCH(int, type);
    QFETCH(QString, name);

    QCOMPARE(Utils::gimbalStyleName(category, type), name);
}

void TestUtils::gimbalStyleNameWritesItsDebugLines()
{
    QTest::ignoreMessage(QtDebugMsg, "====产品类别===== 17 产品类型 16 ==== \"Orv420\"");
    QCOMPARE(Utils::gimbalStyleName(17, 16), QStringLiteral("Orv420"));

    // The first line still shows 420: the name is logged before the placeholder takes its place.
    QTest::ignoreMessage(QtDebugMsg, "====产品类别===== 0 产品类型 16 ==== \"420\"");
    QTest::ignoreMessage(QtDebugMsg, "跑到这里面来了");
    QCOMPARE(Utils::gimbalStyleName(0, 16), QStringLiteral("--.--.--"));
}

QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
