#include "protocol/crc32.h"

#include <QtTest>

#include <memory>
#include <random>
#include <vector>

namespace {

// CRC-32/MPEG-2, byte-wise and most significant bit first, as found in any
// CRC catalogue.
u32 crc32Mpeg2(const std::vector<u8> &bytes)
{
    u32 crc = 0xFFFFFFFFu;
    for (u8 byte : bytes) {
        crc ^= u32(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// The device's check value stated another way: CRC-32/MPEG-2 over the bytes
// with each group of four reversed, a short tail zero-padded to four first.
u32 referenceCheckValue(const std::vector<u8> &bytes)
{
    std::vector<u8> padded(bytes);
    while (padded.size() % 4 != 0)
        padded.push_back(0);
    for (std::size_t i = 0; i < padded.size(); i += 4) {
        std::swap(padded[i], padded[i + 3]);
        std::swap(padded[i + 1], padded[i + 2]);
    }
    return crc32Mpeg2(padded);
}

std::vector<u8> bytesOf(const QByteArray &hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return std::vector<u8>(raw.cbegin(), raw.cend());
}

} // namespace

class TestCrc32 : public QObject
{
    Q_OBJECT

private slots:
    void referenceIsCrc32Mpeg2();
    void workedValues_data();
    void workedValues();
    void checkBytes_data();
    void checkBytes();
    void paddingOfTheTailIsInvisible();
    void agreesWithReferenceOnRandomInput();
    void softCalcContinuesOverWholeWords();
};

void TestCrc32::referenceIsCrc32Mpeg2()
{
    // The catalogue's check value of CRC-32/MPEG-2 over "123456789".
    const QByteArray text("123456789");
    QCOMPARE(crc32Mpeg2(std::vector<u8>(text.cbegin(), text.cend())), 0x0376E6E7u);
}

void TestCrc32::workedValues_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<uint>("crc");

    QTest::newRow("connect command") << QByteArray("0002000001") << 0x5B95BC1Eu;
    QTest::newRow("abc") << QByteArray("616263") << 0xE1208697u;
    QTest::newRow("nothing") << QByteArray("") << 0xFFFFFFFFu;
    // Zero bytes that only fill the last group do not change the value.
    QTest::newRow("one zero") << QByteArray("00") << 0xC704DD7Bu;
    QTest::newRow("two zeros") << QByteArray("0000") << 0xC704DD7Bu;
    QTest::newRow("three zeros") << QByteArray("000000") << 0xC704DD7Bu;
    QTest::newRow("four zeros") << QByteArray("00000000") << 0xC704DD7Bu;
}

void TestCrc32::workedValues()
{
    QFETCH(QByteArray, hex);
    QFETCH(uint, crc);

    const std::vector<u8> bytes = bytesOf(hex);
    QCOMPARE(get_crc32(bytes.data(), u32(bytes.size())), u32(crc));
    QCOMPARE(referenceCheckValue(bytes), u32(crc));
}

void TestCrc32::checkBytes_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("checkByte");

    QTest::newRow("connect command") << QByteArray("0002000001") << 0x1E;
    QTest::newRow("boot-loader get info") << QByteArray("00010001") << 0x10;
    QTest::newRow("serial-number query") << QByteArray("14010008") << 0x01;
    QTest::newRow("focus-motor serial-number query") << QByteArray("1501000f") << 0xDD;
    QTest::newRow("mode switch to 0") << QByteArray("0002000000") << 0xA9;
}

void TestCrc32::checkBytes()
{
    QFETCH(QByteArray, hex);
    QFETCH(int, checkByte);

    const std::vector<u8> bytes = bytesOf(hex);
    QCOMPARE(int(get_crc32(bytes.data(), u32(bytes.size())) & 0xFF), checkByte);
}

void TestCrc32::paddingOfTheTailIsInvisible()
{
    const std::vector<u8> one = bytesOf("01"), onePadded = bytesOf("0100");
    QCOMPARE(get_crc32(one.data(), 1), get_crc32(onePadded.data(), 2));
    // ...while a non-zero byte in the padding's place does count.
    const std::vector<u8> oneThenOne = bytesOf("0101");
    QVERIFY(get_crc32(one.data(), 1) != get_crc32(oneThenOne.data(), 2));
}

void TestCrc32::agreesWithReferenceOnRandomInput()
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 4; ++round) {
        // Every length a frame's covered bytes can have, and then some.
        for (u32 length = 0; length <= 303; ++length) {
            std::vector<u8> bytes(length);
            for (u8 &b : bytes)
                b = u8(byte(random));
            // Exactly sized on the heap, so a read past the end shows.
            std::unique_ptr<u8[]> exact(new u8[length ? length : 1]);
            std::copy(bytes.cbegin(), bytes.cend(), exact.get());
            const u32 actual = get_crc32(exact.get(), length);
            const u32 expected = referenceCheckValue(bytes);
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("length %1: %2 instead of %3")
                                     .arg(length)
                                     .arg(actual, 8, 16, QLatin1Char('0'))
                                     .arg(expected, 8, 16, QLatin1Char('0'))));
        }
    }
}

void TestCrc32::softCalcContinuesOverWholeWords()
{
    QCOMPARE(CRC_Soft_Calc(0x12345678u, nullptr, 0), 0x12345678u);
    QCOMPARE(CRC_DW_Polynominal, 0x04C11DB7u);

    const std::vector<u8> bytes = bytesOf("0002000001aabbccddeeff1234");
    // Whole words in host order equal the little-endian groups of the bytes.
    u32 packed[3] = {};
    for (std::size_t i = 0; i < 12; ++i)
        packed[i / 4] |= u32(bytes[i]) << (8 * (i % 4));
    QCOMPARE(CRC_Soft_Calc(0xFFFFFFFFu, packed, 3), get_crc32(bytes.data(), 12));
    // Continuing from a partial result gives the whole result.
    QCOMPARE(CRC_Soft_Calc(CRC_Soft_Calc(0xFFFFFFFFu, packed, 1), packed + 1, 2),
             get_crc32(bytes.data(), 12));
}

QTEST_APPLESS_MAIN(TestCrc32)
#include "tst_crc32.moc"
