// Little-endian numbers and version texts, as frames and firmware packages
// carry them.

#include "protocol/byteorder.h"

#include <QTest>

class TestByteOrder : public QObject
{
    Q_OBJECT

private slots:
    void uint32_data();
    void uint32();
    void readsAtAnOffsetWithoutSignExtension();
    void versionText_data();
    void versionText();
};

void TestByteOrder::uint32_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("zero") << 0u << QByteArray::fromHex("00000000");
    QTest::newRow("low byte first") << 0x12345678u << QByteArray::fromHex("78563412");
    QTest::newRow("V1.2.3") << 1002003u << QByteArray::fromHex("134a0f00");
    QTest::newRow("top bit set") << 0x80000001u << QByteArray::fromHex("01000080");
    QTest::newRow("largest") << 0xFFFFFFFFu << QByteArray::fromHex("ffffffff");
}

void TestByteOrder::uint32()
{
    QFETCH(uint, value);
    QFETCH(QByteArray, bytes);
    QCOMPARE(uint32ToBytes(value), bytes);
    QCOMPARE(uint(uint32FromBytes(reinterpret_cast<const u8 *>(bytes.constData()))), value);
    QCOMPARE(uint(uint32FromBytes(bytes, 0)), value);
}

void TestByteOrder::readsAtAnOffsetWithoutSignExtension()
{
    // char is signed here: bytes of 0x80 and above must not spill into the
    // higher bytes.
    const QByteArray payload = QByteArray::fromHex("02ffff8180fe01");
    QCOMPARE(uint32FromBytes(payload, 2), 0xFE8081FFu);
    QCOMPARE(uint32FromBytes(payload, 3), 0x01FE8081u);
}

void TestByteOrder::versionText_data()
{
    QTest::addColumn<uint>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("1002003") << 1002003u << "V1.2.3";
    QTest::newRow("2000001") << 2000001u << "V2.0.1";
    QTest::newRow("1002067") << 1002067u << "V1.2.67";
    QTest::newRow("0") << 0u << "V0.0.0";
    QTest::newRow("largest") << 0xFFFFFFFFu << "V4294.967.295";
}

void TestByteOrder::versionText()
{
    QFETCH(uint, version);
    QFETCH(QString, text);
    QCOMPARE(formatVersionStr(version), text);
}

QTEST_APPLESS_MAIN(TestByteOrder)
#include "tst_byteorder.moc"
