/*
 * Checks two functions that read a production time out of a serial number: decodeProductionTime()
 * does the arithmetic and formats text without judging it, while productionTimeOfSNNumber() gives
 * seconds since 1970 or invalidProductionTime when the fields form no real date. Strange input
 * therefore has an exact expected text in the first table and the invalid value in the second.
 */
#include "database/productiontime.h"

#include <QtTest>

#include <ctime>

// The production time that a serial number codes: the text the records
// window shows, and the seconds the production table stores.
class TestProductionTime : public QObject
{
    Q_OBJECT

private slots:
    void decodesText_data();
    void decodesText();
    void productionTime_data();
    void productionTime();
    void productionTimeIsLocal();
};

void TestProductionTime::decodesText_data()
{
    QTest::addColumn<QString>("snNumber");
    QTest::addColumn<QString>("text");

    // C is letter 2, so 2018 + 2 = 2020; F is letter 5, so month 5 + 1 = 6; the day is 99 - 84 =
    // 15; H is hour 7; then 99 - 77 = 22 and 99 - 92 = 07.
    QTest::newRow("one-digit month and hour") << "CF84H7792" << "2020/6/15 7:22:07";
    QTest::newRow("two-digit fields") << "DK79N5095" << "2021/11/20 13:49:04";
    QTest::newRow("earliest under the rule") << "AA98A9999" << "2018/1/1 0:00:00";
    QTest::newRow("latest under the rule") << "ZL68X4040" << "2043/12/31 23:59:59";
    QTest::newRow("minute pair 89 gives 10") << "AA98A8999" << "2018/1/1 0:10:00";
    QTest::newRow("minute pair 90 gives 09") << "AA98A9099" << "2018/1/1 0:09:00";
    QTest::newRow("second pair 89 gives 10") << "AA98A9989" << "2018/1/1 0:00:10";
    QTest::newRow("second pair 90 gives 09") << "AA98A9990" << "2018/1/1 0:00:09";
    // 99 - 60 = 39: the text shows an impossible day as it is.
    QTest::newRow("day pair 60 gives 39") << "AA60A9999" << "2018/1/39 0:00:00";
    QTest::newRow("day pair 69 gives 30") << "AA69A9999" << "2018/1/30 0:00:00";
    // Lower-case letters lie 32 above capitals, so a gives 18 + 32 = 50. Pairs without digits
    // count as 0 and give 99.
    QTest::newRow("outside the rule, same arithmetic") << "ab12cdefg" << "2050/34/87 34:99:99";
    // The character 0 is 17 below A. The year is "20" followed by 18 - 17 = 1, hence 201, and the
    // month is -17 + 1 = -16.
    QTest::newRow("negative fields keep their sign") << "0000000000" << "201/-16/99 -17:99:99";
    // The first byte, 0xC3, is -61 as a signed char, and 18 - 61 - 65 = -108. The rest still lines
    // up, as the letter counts as one character.
    QTest::newRow("non-ASCII takes the first UTF-8 byte")
        << QString::fromUtf8("\xC3\xA9" "A98A9999") << "20-108/1/1 0:00:00";
    QTest::newRow("short text reads no further than its end") << "CF8" << "2020/6/91 -65:99:99";
    // A missing letter counts as 0, which is 65 below A: 18 - 65 = -47 for the year, -64 for the
    // month, -65 for the hour.
    QTest::newRow("empty text") << "" << "20-47/-64/99 -65:99:99";
}

void TestProductionTime::decodesText()
{
    QFETCH(QString, snNumber);
    QFETCH(QString, text);
    QCOMPARE(decodeProductionTime(snNumber), text);
}

void TestProductionTime::productionTime_data()
{
    QTest::addColumn<QString>("snNumber");
    QTest::addColumn<quint32>("seconds");

    // The test runner pins TZ to UTC, so local time is UTC here.
    QTest::newRow("CF84H7792") << "CF84H7792" << 1592205727u;
    QTest::newRow("DK79N5095") << "DK79N5095" << 1637416144u;
    QTest::newRow("AA98A9999") << "AA98A9999" << 1514764800u;
    // Above 2147483647, so it fits only an unsigned 32-bit value.
    QTest::newRow("ZL68X4040") << "ZL68X4040" << 2335219199u;
    QTest::newRow("29 February of a leap year") << "CB70A9999" << 1582934400u;

    QTest::newRow("day 39") << "AA60A9999" << invalidProductionTime;
    QTest::newRow("day 0") << "AA99A9999" << invalidProductionTime;
    // 99 - 69 = 30. The day is in range on its own, so the month's length has to be checked too.
    QTest::newRow("30 February") << "CB69A9999" << invalidProductionTime;
    QTest::newRow("31 April") << "CD68A9999" << invalidProductionTime;
    QTest::newRow("29 February outside a leap year") << "BB70A9999" << invalidProductionTime;
    // Y is letter 24, one past the last hour; it must not roll over into the next day.
    QTest::newRow("hour 24") << "AA98Y9999" << invalidProductionTime;
    QTest::newRow("malformed text") << "ab12cdefg" << invalidProductionTime;
    QTest::newRow("year before 1970") << "0A98A9999" << invalidProductionTime;
    QTest::newRow("short text") << "CF8" << invalidProductionTime;
    QTest::newRow("empty text") << "" << invalidProductionTime;
}

void TestProductionTime::productionTime()
{
    QFETCH(QString, snNumber);
    QFETCH(quint32, seconds);
    QCOMPARE(productionTimeOfSNNumber(snNumber), seconds);
}

void TestProductionTime::productionTimeIsLocal()
{
    // 15 June 2020 07:22:07 in a zone eight hours east of UTC is 23:22:07 UTC
    // of the day before.
    const QByteArray previous = qgetenv("TZ");
    // In POSIX notation the sign is reversed: CST-8 is eight hours ahead of UTC. tzset() makes the
    // C library take up the new value.
    qputenv("TZ", "CST-8");
    tzset();
    const quint32 seconds = productionTimeOfSNNumber(QStringLiteral("CF84H7792"));
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the other zone in force.
    qputenv("TZ", previous);
    tzset();
    QCOMPARE(seconds, 1592205727u - 8u * 3600u);
}

// Needs no window system: this macro creates a QCoreApplication only.
QTEST_GUILESS_MAIN(TestProductionTime)
#include "tst_productiontime.moc"
