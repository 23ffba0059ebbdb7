// The device table: the facts the device, its firmware packages and the
// update server fix for each model, and the look-ups by type and by code.

#include "protocol/devicetable.h"

#include <QSet>
#include <QTest>

class TestDeviceTable : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void unknownTypesAndCodes_data();
    void unknownTypesAndCodes();
    void codeFitsOnlyItsOwnType();
    void typesAndCodesAreUnique();
};

void TestDeviceTable::rows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("modelName");
    QTest::addColumn<QString>("serverPath");
    QTest::addColumn<bool>("focusMotor");
    // In these three rows the last two digits of the code are the type in hexadecimal: 16 is 0x10
    // and goes with "1010".
    QTest::newRow("maker's gimbal") << 16 << "1010" << "420" << "/ka420" << false;
    QTest::newRow("partner's gimbal") << 17 << "1011" << "RK-M5" << "/rk-m5" << false;
    QTest::newRow("focus motor") << 18 << "1012" << "LP-7C" << "/focus" << true;
}

void TestDeviceTable::rows()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    QFETCH(QString, modelName);
    QFETCH(QString, serverPath);
    QFETCH(bool, focusMotor);

    const OrvDeviceModel *model = orvDeviceModel(type);
    // QVERIFY leaves the test on failure, so the null pointer is not followed below.
    QVERIFY(model);
    QCOMPARE(int(model->type), type);
    QCOMPARE(QString::fromLatin1(model->firmwareCode), code);
    QCOMPARE(QString::fromLatin1(model->modelName), modelName);
    QCOMPARE(QString::fromLatin1(model->serverPath), serverPath);
    QCOMPARE(model->focusMotor, focusMotor);

    // Compares addresses: both look-ups must return the same table entry, not an equal copy.
    QCOMPARE(orvDeviceModelByCode(code), model);
    QCOMPARE(firmwareCodeOf(type), code);
    QCOMPARE(isFocusMotorType(type), focusMotor);
    QVERIFY(firmwareCodeFitsType(type, code));
}

void TestDeviceTable::unknownTypesAndCodes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::newRow("nothing") << 0 << "";
    QTest::newRow("an earlier model") << 4 << "1009";
    QTest::newRow("past the table") << 19 << "1013";
    // "10100" starts with a known code and " 1010" below contains one after a blank, so a look-up
    // that matched prefixes or trimmed its input would fail here.
    QTest::newRow("byte range") << 255 << "10100";
    QTest::newRow("negative") << -16 << " 1010";
}

void TestDeviceTable::unknownTypesAndCodes()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    QCOMPARE(orvDeviceModel(type), nullptr);
    QCOMPARE(orvDeviceModelByCode(code), nullptr);
    QVERIFY(firmwareCodeOf(type).isEmpty());
    QVERIFY(!isFocusMotorType(type));
    QVERIFY(!firmwareCodeFitsType(type, code));
    // A known code does not make an unknown type fit, nor the reverse.
    QVERIFY(!firmwareCodeFitsType(type, QStringLiteral("1010")));
    // Unknown codes include the empty string, which is also what firmwareCodeOf returns for an
    // unknown type. Two unknowns must not count as a fit.
    QVERIFY(!firmwareCodeFitsType(kMakerGimbalType, code));
}

void TestDeviceTable::codeFitsOnlyItsOwnType()
{
    int count = 0;
    const OrvDeviceModel *models = orvDeviceModels(&count);
    QCOMPARE(count, 3);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            // Tries all nine pairs of type and code; only the three on the diagonal may fit.
            QCOMPARE(firmwareCodeFitsType(models[i].type, QLatin1String(models[j].firmwareCode)),
                     i == j);
        }
    }
}

void TestDeviceTable::typesAndCodesAreUnique()
{
    int count = 0;
    const OrvDeviceModel *models = orvDeviceModels(&count);
    // A set drops duplicates, so its size equals the row count only if the values all differ. A
    // repeated type or code would leave one row out of reach of a look-up that returns a single
    // entry.
    QSet<int> types;
    QSet<QString> codes;
    QSet<QString> paths;
    for (int i = 0; i < count; ++i) {
        types << models[i].type;
        codes << QLatin1String(models[i].firmwareCode);
        paths << QLatin1String(models[i].serverPath);
    }
    QCOMPARE(types.size(), count);
    QCOMPARE(codes.size(), count);
    QCOMPARE(paths.size(), count);
}

QTEST_APPLESS_MAIN(TestDeviceTable)
#include "tst_devicetable.moc"
