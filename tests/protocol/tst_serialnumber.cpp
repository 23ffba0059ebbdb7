/*
 * Checks how a date and time become a nine-character serial number, from six raw bytes and from a
 * string of twelve digits, and which numbers the rule accepts. Letters carry year, month and hour;
 * day, minute and second are written as 99 minus the value. The conversions also give a text for
 * fields outside the calendar, and it is the rule that then refuses it, so the conversion tests
 * check both results. A last group tests the rule alone.
 */
#include "protocol/serialnumber.h"

#include <QtTest>

class TestSerialNumber : public QObject
{
    Q_OBJECT

private slots:
    void fromBytes_data();
    void fromBytes();
    void fromDigitString_data();
    void fromDigitString();
    void bothFormsAgreeOverTheCalendar();
    void rule_data();
    void rule();
};

void TestSerialNumber::fromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<bool>("satisfiesRule");

    // Year 20 is two after 18, so C; month 5 is E; 99 - 17 = 82; hour 14 counted from A is O; 99 -
    // 30 = 69; 99 - 45 = 54. The explicit size is needed because other rows contain zero bytes,
    // which would end a plain C string.
    QTest::newRow("2020-05-17 14:30:45") << QByteArray("\x14\x05\x11\x0e\x1e\x2d", 6) << "CE82O6954" << true;
    QTest::newRow("earliest fields") << QByteArray("\x12\x01\x1f\x00\x3b\x3b", 6) << "AA68A4040" << true;
    QTest::newRow("latest fields") << QByteArray("\x2b\x0c\x01\x17\x00\x00", 6) << "ZL98X9999" << true;
    // Year 18 is A, so 17 lands on the character before it, the @ sign.
    QTest::newRow("year 17") << QByteArray("\x11\x05\x11\x0e\x1e\x2d", 6) << "@E82O6954" << false;
    QTest::newRow("month 13") << QByteArray("\x14\x0d\x11\x0e\x1e\x2d", 6) << "CM82O6954" << false;
    // 99 - 95 = 4 is written without padding, which leaves the number one character short.
    QTest::newRow("day 95, one digit") << QByteArray("\x14\x05\x5f\x0e\x1e\x2d", 6) << "CE4O6954" << false;
    // 99 - 60 = 39, and the rule wants minutes to start with 4 or more.
    QTest::newRow("minute 60") << QByteArray("\x14\x05\x11\x0e\x3c\x2d", 6) << "CE82O3954" << false;
    QTest::newRow("hour 24") << QByteArray("\x14\x05\x11\x18\x1e\x2d", 6) << "CE82Y6954" << false;
    // Bytes of 128 and more count as negative: the letters fall outside
    // ASCII, the numbers grow to three digits.
    QTest::newRow("year byte 200") << QByteArray("\xc8\x05\x11\x0e\x1e\x2d", 6) << "?E82O6954" << false;
    // 81 is positive, but 65 + 81 - 18 = 128 is the first code past ASCII.
    QTest::newRow("year byte 81, code 128") << QByteArray("\x51\x05\x11\x0e\x1e\x2d", 6) << "?E82O6954" << false;
    // Each byte counts as -1: the year gives 65 - 19 = 46, a full stop, and the numbers give 99 +
    // 1 = 100.
    QTest::newRow("all bytes 255") << QByteArray(6, '\xff') << ".?100@100100" << false;
    // The byte reads as -128, and 99 + 128 = 227.
    QTest::newRow("day byte 128") << QByteArray("\x14\x05\x80\x0e\x1e\x2d", 6) << "CE227O6954" << false;
    QTest::newRow("hour byte 63") << QByteArray("\x14\x05\x11\x3f\x1e\x2d", 6) << "CE82?6954" << false;
    QTest::newRow("month byte 64") << QByteArray("\x14\x40\x11\x0e\x1e\x2d", 6) << "C?82O6954" << false;
    // Only the first six bytes count.
    QTest::newRow("seven bytes") << QByteArray("\x14\x05\x11\x0e\x1e\x2d\x09", 7) << "CE82O6954" << true;
    // A missing second read as 0 would give 99 and pass the rule.
    QTest::newRow("five bytes") << QByteArray("\x14\x05\x11\x0e\x1e", 5) << "" << false;
    QTest::newRow("no bytes") << QByteArray() << "" << false;
}

void TestSerialNumber::fromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sn);
    QFETCH(bool, satisfiesRule);

    const QString actual = snNumberFromBytes(bytes);
    // The text is compared even where the rule refuses it, so a change to the out-of-range results
    // shows up too.
    QCOMPARE(actual, sn);
    QCOMPARE(serialNumberSatisfiesRule(actual), satisfiesRule);
}

void TestSerialNumber::fromDigitString_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("sn");
    QTest::addColumn<bool>("satisfiesRule");

    QTest::newRow("2020-05-17 14:30:45") << "200517143045" << "CE82O6954" << true;
    QTest::newRow("earliest fields") << "180131005959" << "AA68A4040" << true;
    QTest::newRow("latest fields") << "431201230000" << "ZL98X9999" << true;
    // A missing field counts as 0; callers needing twelve digits check the
    // length themselves.
    QTest::newRow("ten digits") << "2005171430" << "CE82O6999" << true;
    // Year 0 gives code 65 - 18 = 47, a slash, and month 0 gives the @ sign; the other fields are
    // legal at 0 except the day, whose 99 still fits the rule.
    QTest::newRow("twelve zeros") << "000000000000" << "/@99A9999" << false;
    // A month that is not a number counts as 0, while the fields around it are still read from
    // their own places.
    QTest::newRow("not a number") << "20xx17143045" << "C@82O6954" << false;
    QTest::newRow("empty") << "" << "/@99A9999" << false;
    QTest::newRow("day 95") << "200595143045" << "CE4O6954" << false;
}

void TestSerialNumber::fromDigitString()
{
    QFETCH(QString, digits);
    QFETCH(QString, sn);
    QFETCH(bool, satisfiesRule);

    const QString actual = snNumberFromDigitString(digits);
    QCOMPARE(actual, sn);
    QCOMPARE(serialNumberSatisfiesRule(actual), satisfiesRule);
}

void TestSerialNumber::bothFormsAgreeOverTheCalendar()
{
    // Every value of every field within its calendar range, the others held.
    const int low[6] = { 18, 1, 1, 0, 0, 0 };
    // Year 43 is the last because 18 to 43 use up the letters A to Z.
    const int high[6] = { 43, 12, 31, 23, 59, 59 };
    for (int field = 0; field < 6; ++field) {
        for (int value = low[field]; value <= high[field]; ++value) {
            int values[6] = { 24, 6, 15, 12, 30, 30 };
            values[field] = value;
            QByteArray bytes;
            QString digits;
            for (int v : values) {
                bytes.append(char(v));
                // Padded to two digits, so 9 becomes 09; a single digit would shift every later
                // field.
                digits += QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
            }
            const QString sn = snNumberFromBytes(bytes);
            QCOMPARE(snNumberFromDigitString(digits), sn);
            // Within these ranges 99 minus a value lies between 40 and 99, so it always has two
            // digits and the length is fixed.
            QCOMPARE(sn.size(), 9);
            QVERIFY2(serialNumberSatisfiesRule(sn), qPrintable(sn));
        }
    }
}

void TestSerialNumber::rule_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<bool>("satisfies");

    QTest::newRow("well formed") << "CE82O6954" << true;
    QTest::newRow("lower case") << "ce82o6954" << false;
    QTest::newRow("one lower-case letter") << "CE82o6954" << false;
    QTest::newRow("leading space") << " CE82O6954" << false;
    QTest::newRow("trailing character") << "CE82O69540" << false;
    QTest::newRow("eight characters") << "CE82O695" << false;
    // L is month 12, so M would be a thirteenth.
    QTest::newRow("month M") << "CM82O6954" << false;
    QTest::newRow("day 59") << "CE59O6954" << false;
    // X is hour 23, so Y would be hour 24.
    QTest::newRow("hour Y") << "CE82Y6954" << false;
    QTest::newRow("minute 39") << "CE82O3954" << false;
    QTest::newRow("second 39") << "CE82O6939" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("null") << QString() << false;
}

void TestSerialNumber::rule()
{
    QFETCH(QString, sn);
    QFETCH(bool, satisfies);

    QCOMPARE(serialNumberSatisfiesRule(sn), satisfies);
    // The pattern has no anchors. Refusing a leading space or an extra character therefore depends
    // on the function matching the whole string.
    QCOMPARE(QString::fromLatin1(kSerialNumberPattern),
             QStringLiteral("[A-Z][A-L][6-9][0-9][A-X][4-9][0-9][4-9][0-9]"));
}

QTEST_APPLESS_MAIN(TestSerialNumber)
#include "tst_serialnumber.moc"
