// Which listed ports the link tries, and how ORV_EXTRA_SERIAL_PORTS is read.

#include "link/declaredserialports.h"
#include "link/serialportfilter.h"

#include <QTest>

// Lets the platform be a test column. Since it is passed in as a value, the macOS and Linux rules
// are both tested on whichever system runs the test.
Q_DECLARE_METATYPE(SerialPlatform)

namespace {

// The ids count only as pairs: maker with maker, Silicon Labs with CP210x. The rows called
// "crossed ids" mix the two pairs and must be refused.
constexpr quint16 kMakerVendor = 0x04D9;
constexpr quint16 kMakerProduct = 0xB534;
constexpr quint16 kSiliconLabsVendor = 0x10C4;
constexpr quint16 kCp210xProduct = 0xEA60;

} // namespace

class TestSerialPortFilter : public QObject
{
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void parseDeclared_data();
    void parseDeclared();
};

// Rows mostly come in near pairs that differ in one respect, so a failure points at the rule
// concerned. The last column is the expected answer.
void TestSerialPortFilter::filter_data()
{
    QTest::addColumn<SerialPlatform>("platform");
    QTest::addColumn<QString>("name");
    // Whether an id is present is kept apart from its value, as a port may report no id at all.
    QTest::addColumn<bool>("hasVendor");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<bool>("hasProduct");
    QTest::addColumn<int>("product");
    QTest::addColumn<bool>("declared");
    QTest::addColumn<bool>("supported");

    const auto onMac = SerialPlatform::MacOS;
    const auto onLinux = SerialPlatform::Linux;

    // macOS: only the call-out twin, and the maker's name rule is looser
    // than the bridge's.
    QTest::newRow("mac maker cu.usbmodem") << onMac << "cu.usbmodem1421" << true << int(kMakerVendor)
                                           << true << int(kMakerProduct) << false << true;
    QTest::newRow("mac maker cu.usbserial") << onMac << "cu.usbserial-0001" << true
                                            << int(kMakerVendor) << true << int(kMakerProduct)
                                            << false << true;
    // macOS lists a USB serial device twice, as cu.* and tty.*. Refusing the tty.* name keeps one
    // device from being tried under both.
    QTest::newRow("mac maker dial-in twin") << onMac << "tty.usbmodem1421" << true
                                            << int(kMakerVendor) << true << int(kMakerProduct)
                                            << false << false;
    QTest::newRow("mac bridge cu.usbserial") << onMac << "cu.usbserial-0001" << true
                                             << int(kSiliconLabsVendor) << true
                                             << int(kCp210xProduct) << false << true;
    // The same name passes with the maker's ids above; only the bridge is bound to usbserial.
    QTest::newRow("mac bridge needs usbserial") << onMac << "cu.usbmodem1421" << true
                                                << int(kSiliconLabsVendor) << true
                                                << int(kCp210xProduct) << false << false;
    QTest::newRow("mac bridge dial-in twin") << onMac << "tty.usbserial-0001" << true
                                             << int(kSiliconLabsVendor) << true
                                             << int(kCp210xProduct) << false << false;
    QTest::newRow("mac name case-sensitive") << onMac << "CU.USBMODEM1" << true << int(kMakerVendor)
                                             << true << int(kMakerProduct) << false << false;
    // The number still matches although the flag says it is absent, so a filter that looked at the
    // value alone would wrongly accept this port.
    QTest::newRow("mac no vendor id") << onMac << "cu.usbmodem1421" << false << int(kMakerVendor)
                                      << true << int(kMakerProduct) << false << false;
    QTest::newRow("mac no product id") << onMac << "cu.usbmodem1421" << true << int(kMakerVendor)
                                       << false << int(kMakerProduct) << false << false;
    QTest::newRow("mac crossed ids") << onMac << "cu.usbserial-0001" << true << int(kMakerVendor)
                                     << true << int(kCp210xProduct) << false << false;
    QTest::newRow("mac other device") << onMac << "cu.usbserial-0001" << true << 0x0403 << true
                                      << 0x6001 << false << false;
    // A Linux name gets no pass on macOS even with the right ids; "linux mac name" checks the
    // reverse.
    QTest::newRow("mac linux name") << onMac << "ttyUSB0" << true << int(kMakerVendor) << true
                                    << int(kMakerProduct) << false << false;

    // Linux: no twins, USB serial names begin ttyUSB or ttyACM.
    QTest::newRow("linux maker ttyACM") << onLinux << "ttyACM0" << true << int(kMakerVendor) << true
                                        << int(kMakerProduct) << false << true;
    QTest::newRow("linux maker ttyUSB") << onLinux << "ttyUSB3" << true << int(kMakerVendor) << true
                                        << int(kMakerProduct) << false << true;
    QTest::newRow("linux bridge ttyUSB") << onLinux << "ttyUSB0" << true
                                         << int(kSiliconLabsVendor) << true
                                         << int(kCp210xProduct) << false << true;
    QTest::newRow("linux bridge ttyACM") << onLinux << "ttyACM1" << true
                                         << int(kSiliconLabsVendor) << true
                                         << int(kCp210xProduct) << false << true;
    // The ids are right here, so the ttyS name alone must cause the refusal.
    QTest::newRow("linux on-board uart") << onLinux << "ttyS0" << true << int(kMakerVendor) << true
                                         << int(kMakerProduct) << false << false;
    QTest::newRow("linux mac name") << onLinux << "cu.usbmodem1421" << true << int(kMakerVendor)
                                    << true << int(kMakerProduct) << false << false;
    QTest::newRow("linux no vendor id") << onLinux << "ttyUSB0" << false << int(kMakerVendor)
                                        << true << int(kMakerProduct) << false << false;
    QTest::newRow("linux no product id") << onLinux << "ttyUSB0" << true << int(kMakerVendor)
                                         << false << int(kMakerProduct) << false << false;
    QTest::newRow("linux crossed ids") << onLinux << "ttyUSB0" << true << int(kSiliconLabsVendor)
                                       << true << int(kMakerProduct) << false << false;

    // Declared by the user: any name, but still both ids of a known pair.
    QTest::newRow("declared maker") << onLinux << "/tmp/emu/gimbal" << true << int(kMakerVendor)
                                    << true << int(kMakerProduct) << true << true;
    QTest::newRow("declared bridge on mac") << onMac << "/tmp/emu/gimbal" << true
                                            << int(kSiliconLabsVendor) << true
                                            << int(kCp210xProduct) << true << true;
    // The same port is refused in "mac maker dial-in twin"; the declaration alone turns the answer
    // round.
    QTest::newRow("declared tty name on mac") << onMac << "tty.usbmodem1421" << true
                                              << int(kMakerVendor) << true << int(kMakerProduct)
                                              << true << true;
    QTest::newRow("declared unknown ids") << onLinux << "/tmp/emu/gimbal" << true << 0x0403
                                          << true << 0x6001 << true << false;
    QTest::newRow("declared crossed ids") << onLinux << "/tmp/emu/gimbal" << true
                                          << int(kMakerVendor) << true << int(kCp210xProduct)
                                          << true << false;
    // Declaring a port lifts the name rule only, so a missing vendor id still refuses it.
    QTest::newRow("declared no vendor id") << onLinux << "/tmp/emu/gimbal" << false
                                           << int(kMakerVendor) << true << int(kMakerProduct)
                                           << true << false;
}

void TestSerialPortFilter::filter()
{
    QFETCH(SerialPlatform, platform);
    QFETCH(QString, name);
    QFETCH(bool, hasVendor);
    QFETCH(int, vendor);
    QFETCH(bool, hasProduct);
    QFETCH(int, product);
    QFETCH(bool, declared);
    QFETCH(bool, supported);

    // The identity is filled in by hand, so the test needs no device and opens no port.
    SerialPortIdentity port;
    port.portName = name;
    port.hasVendorIdentifier = hasVendor;
    // The column is an int because the rows cast to it; the ids used fit in 16 bits, so nothing is
    // lost on the way back.
    port.vendorIdentifier = quint16(vendor);
    port.hasProductIdentifier = hasProduct;
    port.productIdentifier = quint16(product);
    port.declaredByUser = declared;
    QCOMPARE(isSupportedSerialPort(port, platform), supported);
}

// An entry reads path=VVVV:PPPP with hexadecimal ids, and semicolons separate the entries.
void TestSerialPortFilter::parseDeclared_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<int>>("ids"); // vendor, product per path

    QTest::newRow("empty") << QString() << QStringList() << QList<int>();
    QTest::newRow("one") << "/tmp/emu/gimbal=04D9:B534" << QStringList{ "/tmp/emu/gimbal" }
                         << QList<int>{ 0x04D9, 0xB534 };
    // Covers spaces around an entry, lower-case digits and a closing semicolon, which must not
    // produce a third, empty entry.
    QTest::newRow("two, lower case, spaces")
        << " /tmp/a=04d9:b534 ; /tmp/b=10C4:EA60;" << QStringList{ "/tmp/a", "/tmp/b" }
        << QList<int>{ 0x04D9, 0xB534, 0x10C4, 0xEA60 };
    // The split has to come at the last equals sign: the path is "/tmp/x=y", not "/tmp/x".
    QTest::newRow("path holding =") << "/tmp/x=y=04D9:B534" << QStringList{ "/tmp/x=y" }
                                    << QList<int>{ 0x04D9, 0xB534 };
    // In turn: no ids, three digits, a sign, a 0x prefix, no path and a third id. "+4D9" and
    // "0x4D" are four characters long and a lenient number parser would take them, so each
    // character has to be a hex digit. The good entry comes last, which shows that a bad one does
    // not end the parsing.
    QTest::newRow("bad entries skipped")
        << "/tmp/noids;/tmp/short=4D9:B534;/tmp/sign=+4D9:B534;/tmp/hex=0x4D:B534;"
           "=04D9:B534;/tmp/three=04D9:B534:0001;/tmp/good=04D9:B534"
        << QStringList{ "/tmp/good" } << QList<int>{ 0x04D9, 0xB534 };
}

void TestSerialPortFilter::parseDeclared()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paths);
    QFETCH(QList<int>, ids);

    const QList<DeclaredSerialPort> ports = parseDeclaredSerialPorts(text);
    // A mismatch leaves the test here, so the look-ups in the loop stay within the expected lists.
    QCOMPARE(ports.size(), paths.size());
    for (int i = 0; i < ports.size(); ++i) {
        QCOMPARE(ports.at(i).path, paths.at(i));
        // Path i owns the ids at 2i and 2i + 1: for the second path, "/tmp/b", those are entries 2
        // and 3, 0x10C4 and 0xEA60.
        QCOMPARE(int(ports.at(i).vendorIdentifier), ids.at(2 * i));
        QCOMPARE(int(ports.at(i).productIdentifier), ids.at(2 * i + 1));
    }
}

// The filter and the parser work on plain values, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSerialPortFilter)
#include "tst_serialportfilter.moc"
