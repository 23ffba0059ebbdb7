// The device model's meta-object, its disconnected state, the reset and its
// signals, the writers that carry the new value in their signal, the board
// version writer and the assign-and-emit helper.

#include "signalrecorder.h"

#include "link/orvgimbal.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// One property as the meta-object reports it. Types are compared as text, so uchar and int32_t
// have to be spelled here just as the property declares them.
struct PropertyRow
{
    const char *name;
    const char *type;
    const char *notify; // the notify signal's signature
};

// The 72 properties in meta-object order, as QML and the writers know them.
const PropertyRow kProperties[] = {
    {"gimbalStyle", "QString", "gimbalStyleChanged()"},
    {"snNumber", "QString", "snNumberChanged()"},
    {"gcuVersionSoft", "QString", "GcuVersionSoftChanged()"},
    {"imuVersionSoft", "QString", "ImuVersionSoftChanged()"},
    {"pitVersionSoft", "QString", "PitVersionSoftChanged()"},
    {"rollVersionSoft", "QString", "RollVersionSoftChanged()"},
    {"yawVersionSoft", "QString", "YawVersionSoftChanged()"},
    {"ccuVersionSoft", "QString", "CcuVersionSoftChanged()"},
    {"ffwVersionSoft", "QString", "FfwVersionSoftChanged()"},
    {"gcuVersionHard", "QString", "GcuVersionHardChanged()"},
    {"imuVersionHard", "QString", "ImuVersionHardChanged()"},
    {"pitVersionHard", "QString", "PitVersionHardChanged()"},
    {"rollVersionHard", "QString", "RollVersionHardChanged()"},
    {"yawVersionHard", "QString", "YawVersionHardChanged()"},
    {"ccuVersionHard", "QString", "CcuVersionHardChanged()"},
    {"ffwVersionHard", "QString", "FfwVersionHardChanged()"},
    {"gcuVersionFile", "QString", "GcuVersionFileChanged()"},
    {"imuVersionFile", "QString", "ImuVersionFileChanged()"},
    {"pitVersionFile", "QString", "PitVersionFileChanged()"},
    {"rollVersionFile", "QString", "RollVersionFileChanged()"},
    {"yawVersionFile", "QString", "YawVersionFileChanged()"},
    {"ccuVersionFile", "QString", "CcuVersionFileChanged()"},
    {"ffwVersionFile", "QString", "FfwVersionFileChanged()"},
    {"param_profile", "QString", "param_profileChanged()"},
    {"param_version", "QString", "param_versionChanged()"},
    {"temperature", "QString", "temperatureChanged()"},
    {"axisName_3", "QStringList", "axisName_3Changed()"},
    {"acc_3", "QStringList", "acc_3Changed()"},
    {"gyro_3", "QStringList", "gyro_3Changed()"},
    {"acc_bias_3", "QStringList", "acc_bias_3Changed()"},
    {"gyro_bias_3", "QStringList", "gyro_bias_3Changed()"},
    {"euler_3", "QStringList", "euler_3Changed()"},
    {"mec_3", "QStringList", "mec_3Changed()"},
    {"torque_3", "QStringList", "torque_3Changed()"},
    {"joystick_3", "QStringList", "joystick_3Changed()"},
    {"bat_level_gcu", "QString", "bat_level_gcuChanged()"},
    {"bat_level_ccu", "QString", "bat_level_ccuChanged()"},
    {"gimbal_state", "QString", "gimbal_stateChanged()"},
    {"balance_ck_rol", "QString", "balance_ck_rolChanged()"},
    {"balance_ck_yaw", "QString", "balance_ck_yawChanged()"},
    {"balance_ck_pit", "QString", "balance_ck_pitChanged()"},
    {"imu_ok", "QString", "imu_okChanged()"},
    {"acc_calied", "QString", "acc_caliedChanged()"},
    {"gyro_calied", "QString", "gyro_caliedChanged()"},
    {"motor_en", "QString", "motor_enChanged()"},
    {"rol_follow_en", "QString", "rol_follow_enChanged()"},
    {"pit_follow_en", "QString", "pit_follow_enChanged()"},
    {"yaw_follow_en", "QString", "yaw_follow_enChanged()"},
    {"flash_ok", "QString", "flash_okChanged()"},
    {"crazy_fg", "QString", "crazy_fgChanged()"},
    {"inception_fg", "QString", "inception_fgChanged()"},
    {"gimbalSerialPort", "QString", "gimbalSerialPortChanged()"},
    {"version", "QString", "versionChanged(QString)"},
    {"loadFirmwareVersion", "QString", "loadFirmwareVersionChanged(QString)"},
    {"loadFirmwareDate", "QString", "loadFirmwareDateChanged(QString)"},
    {"loadFirmwareStyle", "QString", "loadFirmwareStyleChanged(QString)"},
    {"isConnect", "bool", "isConnectChanged(bool)"},
    {"productTime", "QString", "productTimeChanged(QString)"},
    {"upgradeProgressValue", "int", "upgradeProgressValueChanged(int)"},
    {"inBootLoaderMode", "bool", "inBootLoaderModeChanged()"},
    {"deviceType", "uchar", "deviceTypeChanged()"},
    {"boardExistTag", "uchar", "boardExistTagChanged()"},
    {"fileExistTag", "uchar", "fileExistTagChanged()"},
    {"focusVersion", "uchar", "focusVersionChanged()"},
    {"focusSpeed", "uchar", "focusSpeedChanged()"},
    {"focusSmooth", "uchar", "focusSmoothChanged()"},
    {"focusStrokeCaliState", "bool", "focusStrokeCaliStateChanged()"},
    {"focus_AB_CaliState", "bool", "focus_AB_CaliStateChanged()"},
    {"focusBatPercent", "uchar", "focusBatPercentChanged()"},
    {"focusErrorCode", "uchar", "focusErrorCodeChanged()"},
    {"focusSNNumber", "QString", "focusSNNumberChanged()"},
    {"ffwControlData", "int32_t", "ffwControlDataChanged()"},
};
// Used beyond this table: the count of the model's own properties, the number of its signals and
// the size of the disconnected state are all checked against it.
constexpr int kPropertyCount = 72;
// Stops the build when a row is added or dropped without changing the count, so loops up to
// kPropertyCount can neither run past the table nor leave rows out.
static_assert(sizeof(kProperties) / sizeof(kProperties[0]) == kPropertyCount,
              "one row per property");

// The signals' declaration order, by property index: properties 0 to 50,
// the connection flag, the port and the five value-carrying texts, the
// progress, then properties 59 to 71.
QList<int> signalOrder()
{
    // Maps a signal's position to the index of its property: 51 + 8 + 13 = 72 entries, with each
    // index used once.
    QList<int> order;
    for (int i = 0; i <= 50; ++i)
        order << i;
    // The only stretch out of step. isConnect (56) takes position 51, which pushes the port (51)
    // and the texts 52 to 55 back by one; productTime (57) and upgradeProgressValue (58) are in
    // their own places again.
    order << 56 << 51 << 52 << 53 << 54 << 55 << 57 << 58;
    for (int i = 59; i <= 71; ++i)
        order << i;
    return order;
}

// Default of the port name, the version, the three loaded firmware texts and the production time.
// Board versions have a placeholder of their own, so the two are not interchangeable.
const QString kNoValue = QStringLiteral("--.--.--");
const QString kNoBoardVersion = QStringLiteral("V0.0.0");

// Default row of a telemetry list: the label and three blank values, four entries in all. The
// label is the untranslated source text, so it matches only while no translator is installed.
QStringList telemetryRow(const char *label)
{
    return {QString::fromLatin1(label), QString(), QString(), QString()};
}

// Every property in the disconnected state.
QVariantMap disconnectedState()
{
    // The keys are property names, so startState() can look each of them up. A repeated key would
    // overwrite its own entry and leave the map with fewer than 72.
    QVariantMap start;
    start["gimbalStyle"] = QStringLiteral("Pellor");
    start["snNumber"] = QString();
    // Seven boards times three kinds give 21 entries; gcu, for example, becomes gcuVersionSoft,
    // gcuVersionHard and gcuVersionFile.
    for (const char *board : {"gcu", "imu", "pit", "roll", "yaw", "ccu", "ffw"}) {
        for (const char *kind : {"Soft", "Hard", "File"})
            start[QString::fromLatin1(board) + "Version" + kind] = kNoBoardVersion;
    }
    // These start blank, without a placeholder. A reset clears the first 19 without sending their
    // signals and does not touch the last, focusSNNumber, so its blank describes a new object
    // only.
    for (const char *text : {"param_profile", "param_version", "temperature", "bat_level_gcu",
                             "bat_level_ccu", "gimbal_state", "balance_ck_rol", "balance_ck_yaw",
                             "balance_ck_pit", "imu_ok", "acc_calied", "gyro_calied", "motor_en",
                             "rol_follow_en", "pit_follow_en", "yaw_follow_en", "flash_ok",
                             "crazy_fg", "inception_fg", "focusSNNumber"})
        start[text] = QString();
    // Unlike the other lists, this one has fixed texts in its three value places, and a reset has
    // to restore them.
    start["axisName_3"] = QStringList{"Axis", "rol", "pit", "yaw"};
    start["acc_3"] = telemetryRow("Acc");
    start["gyro_3"] = telemetryRow("Gyro");
    start["acc_bias_3"] = telemetryRow("Acc offset");
    start["gyro_bias_3"] = telemetryRow("Gyro offset");
    start["euler_3"] = telemetryRow("Euler");
    start["mec_3"] = telemetryRow("Mechanical");
    start["torque_3"] = telemetryRow("Motor Torque");
    start["joystick_3"] = telemetryRow("Rocker");
    for (const char *text : {"gimbalSerialPort", "version", "loadFirmwareVersion",
                             "loadFirmwareDate", "loadFirmwareStyle", "productTime"})
        start[text] = kNoValue;
    start["isConnect"] = false;
    start["inBootLoaderMode"] = false;
    start["upgradeProgressValue"] = 0;
    // Stored as int although the properties are uchar or int32_t; startState() converts the values
    // before it compares them.
    for (const char *number : {"deviceType", "boardExistTag", "fileExistTag", "focusVersion",
                               "focusSpeed", "focusSmooth", "focusBatPercent", "focusErrorCode",
                               "ffwControlData"})
        start[number] = 0;
    start["focusStrokeCaliState"] = false;
    start["focus_AB_CaliState"] = false;
    return start;
}

// The 52 signals of a reset, in the order it emits them.
const QStringList kResetSignals = {
    "gimbalStyleChanged", "snNumberChanged",
    "GcuVersionSoftChanged", "ImuVersionSoftChanged", "PitVersionSoftChanged",
    "RollVersionSoftChanged", "YawVersionSoftChanged", "CcuVersionSoftChanged",
    "FfwVersionSoftChanged",
    "GcuVersionHardChanged", "ImuVersionHardChanged", "PitVersionHardChanged",
    "RollVersionHardChanged", "YawVersionHardChanged", "CcuVersionHardChanged",
    "FfwVersionHardChanged",
    "GcuVersionFileChanged", "ImuVersionFileChanged", "PitVersionFileChanged",
    "RollVersionFileChanged", "YawVersionFileChanged", "CcuVersionFileChanged",
    "FfwVersionFileChanged",
    "axisName_3Changed", "acc_3Changed", "gyro_3Changed", "acc_bias_3Changed",
    "gyro_bias_3Changed", "euler_3Changed", "mec_3Changed", "torque_3Changed",
    "joystick_3Changed",
    "inBootLoaderModeChanged", "isConnectChanged", "gimbalSerialPortChanged",
    "versionChanged", "loadFirmwareVersionChanged", "loadFirmwareDateChanged",
    "loadFirmwareStyleChanged", "productTimeChanged",
    "upgradeProgressValueChanged",
    "deviceTypeChanged", "boardExistTagChanged", "fileExistTagChanged", "focusVersionChanged",
    "focusSpeedChanged", "focusSmoothChanged", "focusStrokeCaliStateChanged",
    "focus_AB_CaliStateChanged", "focusBatPercentChanged", "focusErrorCodeChanged",
    "ffwControlDataChanged",
};

// A model as a connected, half-upgraded focus motor leaves it: every
// member away from its disconnected value.
void dirty(OrvGimbal &gimbal)
{
    // The writes go straight to the members and so send no signals. What a test records afterwards
    // comes from the reset alone.
    gimbal.m_gimbalStyle = "LP-7C";
    gimbal.m_snNumber = "BH68J8564";
    // 1.2.3 differs from each text default in use here: blank, --.--.-- and V0.0.0. A member that
    // the reset forgets therefore shows up in startState().
    for (QString *text : {&gimbal.m_gcuVersionSoft, &gimbal.m_imuVersionSoft,
                          &gimbal.m_pitVersionSoft, &gimbal.m_rollVersionSoft,
                          &gimbal.m_yawVersionSoft, &gimbal.m_ccuVersionSoft,
                          &gimbal.m_ffwVersionSoft, &gimbal.m_gcuVersionHard,
                          &gimbal.m_imuVersionHard, &gimbal.m_pitVersionHard,
                          &gimbal.m_rollVersionHard, &gimbal.m_yawVersionHard,
                          &gimbal.m_ccuVersionHard, &gimbal.m_ffwVersionHard,
                          &gimbal.m_gcuVersionFile, &gimbal.m_imuVersionFile,
                          &gimbal.m_pitVersionFile, &gimbal.m_rollVersionFile,
                          &gimbal.m_yawVersionFile, &gimbal.m_ccuVersionFile,
                          &gimbal.m_ffwVersionFile, &gimbal.m_param_profile,
                          &gimbal.m_param_version, &gimbal.m_temperature,
                          &gimbal.m_bat_level_gcu, &gimbal.m_bat_level_ccu,
                          &gimbal.m_gimbal_state, &gimbal.m_balance_ck_rol,
                          &gimbal.m_balance_ck_yaw, &gimbal.m_balance_ck_pit, &gimbal.m_imu_ok,
                          &gimbal.m_acc_calied, &gimbal.m_gyro_calied, &gimbal.m_motor_en,
                          &gimbal.m_rol_follow_en, &gimbal.m_pit_follow_en,
                          &gimbal.m_yaw_follow_en, &gimbal.m_flash_ok, &gimbal.m_crazy_fg,
                          &gimbal.m_inception_fg, &gimbal.m_gimbalSerialPort, &gimbal.m_version,
                          &gimbal.m_loadFirmwareVersion, &gimbal.m_loadFirmwareDate,
                          &gimbal.m_loadFirmwareStyle, &gimbal.m_productTime})
        *text = "1.2.3";
    // Five entries where the default has four, so a reset has to restore the length as well as the
    // contents.
    for (QStringList *list : {&gimbal.m_axisName_3, &gimbal.m_acc_3, &gimbal.m_gyro_3,
                              &gimbal.m_acc_bias_3, &gimbal.m_gyro_bias_3, &gimbal.m_euler_3,
                              &gimbal.m_mec_3, &gimbal.m_torque_3, &gimbal.m_joystick_3})
        *list = QStringList{"x", "1", "2", "3", "4"};
    gimbal.m_isConnect = true;
    gimbal.m_inBootLoaderMode = true;
    gimbal.m_upgradeProgressValue = 57;
    // The loop works through uchar pointers, so the int32_t member cannot join it and is set on
    // its own further down.
    for (uchar *number : {&gimbal.m_deviceType, &gimbal.m_boardExistTag, &gimbal.m_fileExistTag,
                          &gimbal.m_focusVersion, &gimbal.m_focusSpeed, &gimbal.m_focusSmooth,
                          &gimbal.m_focusBatPercent, &gimbal.m_focusErrorCode})
        *number = 18;
    gimbal.m_focusStrokeCaliState = true;
    gimbal.m_focus_AB_CaliState = true;
    // A reset leaves this member alone, so a test that expects the full disconnected state has to
    // clear it by hand.
    gimbal.m_focusSNNumber = "CK79L9575";
    // Negative and beyond the range of 16 bits, so the sign and the full width of the member are
    // in use before the reset.
    gimbal.m_ffwControlData = -70000;
}

// Marks every text of the model's own context, as a loaded language would.
class MarkingTranslator : public QTranslator
{
public:
    // The base class reports a translator without loaded data as empty; this one makes up its
    // texts and needs no file.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override
    {
        // A null string means that there is no translation here, and Qt goes on to the next
        // translator or the source text. Texts from other contexts thus stay unmarked.
        if (qstrcmp(context, "OrvGimbal") != 0)
            return QString();
        // Axis comes back in angle brackets, so a label shows at once whether it went through the
        // translator.
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
};

using TextWriter = void (OrvGimbal::*)(const QString &);

// The board ids' names, as the version properties spell them.
const char *const kBoardNames[] = {"gcu", "imu", "pit", "roll", "yaw", "ccu", "ffw"};

} // namespace

// QTest passes table values through the meta-type system, so a type that Qt does not know has to
// be declared before addColumn() and QFETCH can use it. The macro must stand outside any
// namespace, hence its place after the anonymous one has closed.
Q_DECLARE_METATYPE(TextWriter)
Q_DECLARE_METATYPE(OrvGimbal::VersionKind)

class TestOrvGimbal : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the slots in the order of their declaration. The meta-object tests come first
    // because later tests find properties and their signals by name and build on what is checked
    // here.
    void metaObjectProperty_data();
    void metaObjectProperty();
    void metaObjectMethods();

    void startState_data();
    void startState();
    void resetSignals_data();
    void resetSignals();
    void resetKeepsFocusSerialNumber();
    void resetUsesCurrentLanguage();

    void valueWriters_data();
    void valueWriters();
    void cleanAndReset_data();
    void cleanAndReset();

    void boardVersionWriter_data();
    void boardVersionWriter();
    void boardVersionWriterRefusesOtherBoards_data();
    void boardVersionWriterRefusesOtherBoards();
    void assignEmitsOnEveryWrite();
};

void TestOrvGimbal::metaObjectProperty_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("notify");

    // The strings become QByteArray values so that they compare by content and not by address. The
    // index goes along because the order of the properties is checked too.
    for (int i = 0; i < kPropertyCount; ++i) {
        const PropertyRow &row = kProperties[i];
        QTest::newRow(row.name) << i << QByteArray(row.name) << QByteArray(row.type)
                                << QByteArray(row.notify);
    }
}

void TestOrvGimbal::metaObjectProperty()
{
    QFETCH(int, index);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, notify);

    const QMetaObject &meta = OrvGimbal::staticMetaObject;
    // propertyOffset() skips what the base class declares, such as objectName. The count is
    // checked in each row, so an extra property is noticed although the table has no row for it.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), kPropertyCount);
    const QMetaProperty property = meta.property(meta.propertyOffset() + index);
    QCOMPARE(QByteArray(property.name()), name);
    QCOMPARE(QByteArray(property.typeName()), type);
    QVERIFY(property.isReadable());
    QVERIFY2(!property.isWritable(), "QML only reads the device model");
    QVERIFY(!property.isResettable());
    QVERIFY(!property.isConstant());
    QVERIFY(property.hasNotifySignal());
    // Compares the whole signature: if versionChanged(QString) lost its argument, the name alone
    // would not show it.
    QCOMPARE(property.notifySignal().methodSignature(), notify);

    // QML reaches the value through the meta-object; an unknown type name
    // would leave it unreadable.
    OrvGimbal gimbal;
    QVERIFY(property.read(&gimbal).isValid());
}

void TestOrvGimbal::metaObjectMethods()
{
    const QMetaObject &meta = OrvGimbal::staticMetaObject;
    const QList<int> order = signalOrder();
    // The model's own methods are the 72 signals and refreshGimbal(), 73 in total. A new signal,
    // slot or invokable method changes the count and has to be added here.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), kPropertyCount + 1);

    for (int i = 0; i < kPropertyCount; ++i) {
        // moc lists signals ahead of slots and invokable methods, so position i is the signal
        // declared at that place. At 51 the order gives property 56, and isConnectChanged(bool) is
        // expected.
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodType(), QMetaMethod::Signal);
        QCOMPARE(method.methodSignature(), QByteArray(kProperties[order.at(i)].notify));
    }
    const QMetaMethod refresh = meta.method(meta.methodOffset() + kPropertyCount);
    QCOMPARE(refresh.methodSignature(), QByteArray("refreshGimbal()"));
    // Method and not Slot: QML can call the function because it is declared invokable.
    QCOMPARE(refresh.methodType(), QMetaMethod::Method);
    QCOMPARE(refresh.access(), QMetaMethod::Public);
}

void TestOrvGimbal::startState_data()
{
    QTest::addColumn<bool>("dirtyFirst");

    // Both rows are compared with the same table, so a new object and one reset after use have to
    // look alike.
    QTest::newRow("new object") << false;
    QTest::newRow("reset after a session") << true;
}

void TestOrvGimbal::startState()
{
    QFETCH(bool, dirtyFirst);

    OrvGimbal gimbal;
    if (dirtyFirst) {
        dirty(gimbal);
        // refreshGimbal() keeps the focus motor's serial number. Without this line the text set by
        // dirty() would still be there and differ from the blank in the table.
        gimbal.m_focusSNNumber.clear();
        gimbal.refreshGimbal();
    }

    const QVariantMap start = disconnectedState();
    // The loop below visits only what the table holds, so a property left out of it would
    // otherwise go untested.
    QCOMPARE(start.size(), kPropertyCount);
    for (auto it = start.cbegin(); it != start.cend(); ++it) {
        const QVariant value = gimbal.property(qPrintable(it.key()));
        // QObject::property() gives an invalid value for a name that is not declared. A misspelled
        // key is caught here and cannot pass as a blank text.
        QVERIFY2(value.isValid(), qPrintable(it.key()));
        // Numbers compared as ints, so that uchar and int32_t values meet
        // the table's ints.
        if (it.value().type() == QVariant::Int)
            QVERIFY2(value.toInt() == it.value().toInt(), qPrintable(it.key()));
        else
            QVERIFY2(value == it.value(), qPrintable(it.key() + ": " + value.toString()));
    }
}

void TestOrvGimbal::resetSignals_data()
{
    QTest::addColumn<bool>("dirtyFirst");

    // A reset announces every property it resets, whether or not the value
    // was already the default.
    QTest::newRow("already reset") << false;
    QTest::newRow("after a session") << true;
}

void TestOrvGimbal::resetSignals()
{
    QFETCH(bool, dirtyFirst);

    OrvGimbal gimbal;
    if (dirtyFirst)
        dirty(gimbal);
    // Attached once the object exists, so signals sent during its construction are not in the
    // list.
    SignalRecorder recorder(&gimbal);
    QSignalSpy connectSpy(&gimbal, &OrvGimbal::isConnectChanged);
    QSignalSpy progressSpy(&gimbal, &OrvGimbal::upgradeProgressValueChanged);
    // A QSignalSpy is a QObject and cannot be copied, so the vector holds pointers to the spies.
    std::vector<std::unique_ptr<QSignalSpy>> textSpies;
    // The braced list needs one common type. These five signals share the same signature, while
    // the two with a bool and an int need the separate spies above.
    for (auto signal : {&OrvGimbal::versionChanged, &OrvGimbal::loadFirmwareVersionChanged,
                        &OrvGimbal::loadFirmwareDateChanged, &OrvGimbal::loadFirmwareStyleChanged,
                        &OrvGimbal::productTimeChanged})
        textSpies.push_back(std::make_unique<QSignalSpy>(&gimbal, signal));

    gimbal.refreshGimbal();

    // Both the names and their order have to match. The list is 20 short of the 72 properties: 19
    // texts, temperature among them, are cleared without a signal, and focusSNNumber is kept. A
    // page that shows one of those texts is not told of the reset.
    QCOMPARE(recorder.names, kResetSignals);
    QCOMPARE(connectSpy.size(), 1);
    // The signal has to carry the value after the reset, not the true that dirty() left behind.
    QCOMPARE(connectSpy.at(0).at(0).toBool(), false);
    QCOMPARE(progressSpy.size(), 1);
    QCOMPARE(progressSpy.at(0).at(0).toInt(), 0);
    for (const auto &spy : textSpies) {
        QCOMPARE(spy->size(), 1);
        QCOMPARE(spy->at(0).at(0).toString(), kNoValue);
    }
}

void TestOrvGimbal::resetKeepsFocusSerialNumber()
{
    OrvGimbal gimbal;
    // Blank in a new object, so the text found after the reset can only be the one written next.
    QVERIFY(gimbal.focusSNNumber().isEmpty());
    gimbal.m_focusSNNumber = "CK79L9575";
    QSignalSpy spy(&gimbal, &OrvGimbal::focusSNNumberChanged);

    gimbal.refreshGimbal();

    QCOMPARE(gimbal.focusSNNumber(), QString("CK79L9575"));
    // A value that is kept is not announced either, which is why this signal has no place in
    // kResetSignals.
    QCOMPARE(spy.size(), 0);
}

void TestOrvGimbal::resetUsesCurrentLanguage()
{
    // Built before the translator is installed, so its first labels are plain and marked ones can
    // come only from the reset.
    OrvGimbal gimbal;
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    gimbal.refreshGimbal();
    // Removed ahead of the checks, because a failing QCOMPARE returns at once and would skip the
    // call. The checks then also show that the labels are stored as translated and not looked up
    // on each read.
    QCoreApplication::removeTranslator(&translator);

    // Only the first entry is translated; rol, pit and yaw keep their spelling in any language.
    QCOMPARE(gimbal.axisName_3(), (QStringList{"<Axis>", "rol", "pit", "yaw"}));
    QCOMPARE(gimbal.acc_3(), (QStringList{"<Acc>", "", "", ""}));
    QCOMPARE(gimbal.acc_bias_3(), (QStringList{"<Acc offset>", "", "", ""}));
    QCOMPARE(gimbal.joystick_3(), (QStringList{"<Rocker>", "", "", ""}));

    // The labels follow the language only at the next reset.
    QCOMPARE(gimbal.torque_3().first(), QString("<Motor Torque>"));
    gimbal.refreshGimbal();
    QCOMPARE(gimbal.torque_3().first(), QString("Motor Torque"));
}

void TestOrvGimbal::valueWriters_data()
{
    // The column holds pointers to member functions, so a setter has to have exactly the signature
    // of TextWriter to fit in.
    QTest::addColumn<TextWriter>("writer");
    QTest::addColumn<QByteArray>("property");

    // Each row pairs a writer with the property it has to change, which lets one test body serve
    // all five.
    QTest::newRow("setVersion") << &OrvGimbal::setVersion << QByteArray("version");
    QTest::newRow("setLoadFirmwareVersion")
        << &OrvGimbal::setLoadFirmwareVersion << QByteArray("loadFirmwareVersion");
    QTest::newRow("setLoadFirmwareDate")
        << &OrvGimbal::setLoadFirmwareDate << QByteArray("loadFirmwareDate");
    QTest::newRow("setLoadFirmwareStyle")
        << &OrvGimbal::setLoadFirmwareStyle << QByteArray("loadFirmwareStyle");
    QTest::newRow("setProductTime") << &OrvGimbal::setProductTime << QByteArray("productTime");
}

void TestOrvGimbal::valueWriters()
{
    QFETCH(TextWriter, writer);
    QFETCH(QByteArray, property);

    OrvGimbal gimbal;
    // The notify signal is reached through the property's name. An unknown name gives an invalid
    // property and with it an invalid spy, which the check on isValid() reports.
    const QMetaProperty meta =
        gimbal.metaObject()->property(gimbal.metaObject()->indexOfProperty(property));
    QSignalSpy spy(&gimbal, meta.notifySignal());
    QVERIFY(spy.isValid());

    // The same text twice: a page showing it redraws both times.
    const QStringList writes{"V1.0.9", "V1.0.9", QString()};
    for (const QString &text : writes)
        (gimbal.*writer)(text);

    // Three writes have to give three signals, so the repeated V1.0.9 must not be filtered out as
    // unchanged.
    QCOMPARE(spy.size(), writes.size());
    // Signal and write are matched by position: the first two carry V1.0.9, the third an empty
    // text.
    for (int i = 0; i < writes.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toString(), writes.at(i));
    // The last write was a null string, so the property has to read blank and not fall back to the
    // --.--.-- placeholder.
    QCOMPARE(meta.read(&gimbal).toString(), QString());
}

void TestOrvGimbal::cleanAndReset_data()
{
    QTest::addColumn<QStringList>("before");

    // Lists of 0, 4 and 6 entries all have to end with the same four, so neither filling up nor
    // cutting off would be enough alone.
    QTest::newRow("empty") << QStringList();
    QTest::newRow("a filled row") << QStringList{"Acc", "0.1", "0.2", "0.3"};
    QTest::newRow("too long") << QStringList{"a", "b", "c", "d", "e", "f"};
}

void TestOrvGimbal::cleanAndReset()
{
    QFETCH(QStringList, before);

    QStringList list = before;
    // Called without an object: the function is static and works only on the list it is given.
    OrvGimbal::cleanAndReset("Euler", &list);
    QCOMPARE(list, (QStringList{"Euler", "", "", ""}));

    // A null pointer has to be accepted. There is nothing to compare; the test passes by coming
    // back from the call.
    OrvGimbal::cleanAndReset("Euler", nullptr);
}

void TestOrvGimbal::boardVersionWriter_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<OrvGimbal::VersionKind>("kind");
    QTest::addColumn<QByteArray>("property");

    // Keeps each kind next to the suffix of its property names, so the value and the text cannot
    // drift apart.
    const struct
    {
        OrvGimbal::VersionKind kind;
        const char *name;
    } kinds[] = {{OrvGimbal::VersionKind::Hard, "Hard"},
                 {OrvGimbal::VersionKind::Soft, "Soft"},
                 {OrvGimbal::VersionKind::File, "File"}};
    for (const auto &kind : kinds) {
        // The board number is also the index into kBoardNames, which has seven entries, so
        // kBoardCount must not grow without a new name there. Board 0 with Hard, for example,
        // makes the row gcuVersionHard.
        for (int board = 0; board < OrvGimbal::kBoardCount; ++board) {
            const QByteArray property = QByteArray(kBoardNames[board]) + "Version" + kind.name;
            QTest::newRow(property.constData()) << board << kind.kind << property;
        }
    }
}

void TestOrvGimbal::boardVersionWriter()
{
    QFETCH(int, board);
    QFETCH(OrvGimbal::VersionKind, kind);
    QFETCH(QByteArray, property);

    OrvGimbal gimbal;
    // The property is read through the meta-object, as QML does. This ties board number and kind
    // to the right property, which a check against boardVersion() alone would not do.
    const QMetaProperty meta =
        gimbal.metaObject()->property(gimbal.metaObject()->indexOfProperty(property));
    QVERIFY(meta.isValid());
    SignalRecorder recorder(&gimbal);

    // The same text twice: a page showing it redraws both times.
    QVERIFY(gimbal.setBoardVersion(board, kind, "V1.2.3"));
    QVERIFY(gimbal.setBoardVersion(board, kind, "V1.2.3"));

    // Taken from the meta-object because adding Changed to the property's name would not give it:
    // gcuVersionHard is announced by GcuVersionHardChanged, with a capital letter.
    const QString notify = QString::fromLatin1(meta.notifySignal().name());
    // Exactly two entries also prove that neither write sent the signal of another property.
    QCOMPARE(recorder.names, (QStringList{notify, notify}));
    QCOMPARE(meta.read(&gimbal).toString(), QString("V1.2.3"));
    QCOMPARE(gimbal.boardVersion(board, kind), QString("V1.2.3"));

    // No other board or kind moved.
    const QMetaObject *mo = gimbal.metaObject();
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QByteArray name = mo->property(i).name();
        // The check on the ending keeps out names such as loadFirmwareVersion and focusVersion.
        // That leaves the 21 board versions, of which the 20 not written must still hold their
        // default.
        const bool boardVersion = name.contains("Version")
            && (name.endsWith("Hard") || name.endsWith("Soft") || name.endsWith("File"));
        if (boardVersion && name != property)
            QVERIFY2(mo->property(i).read(&gimbal).toString() == "V0.0.0", name.constData());
    }
}

void TestOrvGimbal::boardVersionWriterRefusesOtherBoards_data()
{
    QTest::addColumn<int>("board");
    QTest::newRow("below") << -1;
    // Boards run from 0 to 6, so 7 is the first number past the end, where a bounds check that is
    // off by one would show.
    QTest::newRow("the focus motor's record index") << 7;
    QTest::newRow("far above") << 255;
}

void TestOrvGimbal::boardVersionWriterRefusesOtherBoards()
{
    QFETCH(int, board);

    OrvGimbal gimbal;
    SignalRecorder recorder(&gimbal);
    // A kind selects a different set of seven texts, so the bounds have to hold for each of the
    // three.
    for (const auto kind : {OrvGimbal::VersionKind::Hard, OrvGimbal::VersionKind::Soft,
                            OrvGimbal::VersionKind::File}) {
        QVERIFY(!gimbal.setBoardVersion(board, kind, "V9.9.9"));
        // isNull() is stricter than isEmpty(): an unknown board has to give a null string, which
        // sets it apart from a stored version that is merely blank.
        QVERIFY(gimbal.boardVersion(board, kind).isNull());
    }
    // A refused write must stay silent, or pages would redraw for a change that never took place.
    QVERIFY(recorder.names.isEmpty());
    // Samples from both ends of the range: gcu is the board next to -1 and ffw the one next to 7,
    // where a stray write would be most likely to land.
    QCOMPARE(gimbal.gcuVersionHard(), QString("V0.0.0"));
    QCOMPARE(gimbal.ffwVersionFile(), QString("V0.0.0"));
}

void TestOrvGimbal::assignEmitsOnEveryWrite()
{
    // deviceType is already 0 in a new object, so the first assign() below changes nothing and
    // still has to send its signal.
    OrvGimbal gimbal;
    SignalRecorder recorder(&gimbal);
    QSignalSpy connectSpy(&gimbal, &OrvGimbal::isConnectChanged);

    // A signal without a value: emitted even when the value stays.
    gimbal.assign(&OrvGimbal::m_deviceType, &OrvGimbal::deviceTypeChanged, uchar(0));
    // A signal with a value: it carries the value just written.
    gimbal.assign(&OrvGimbal::m_isConnect, &OrvGimbal::isConnectChanged, true);
    // Writing true and then false shows which value is sent: a signal that carried the old one
    // would leave false and then true in the spy.
    gimbal.assign(&OrvGimbal::m_isConnect, &OrvGimbal::isConnectChanged, false);

    // One entry for each call, in the order of the calls, so nothing is merged, dropped or sent
    // twice.
    QCOMPARE(recorder.names,
             (QStringList{"deviceTypeChanged", "isConnectChanged", "isConnectChanged"}));
    QCOMPARE(connectSpy.size(), 2);
    QCOMPARE(connectSpy.at(0).at(0).toBool(), true);
    QCOMPARE(connectSpy.at(1).at(0).toBool(), false);
    QCOMPARE(gimbal.isConnect(), false);
}

// No display is needed, but there has to be a core application, because resetUsesCurrentLanguage()
// installs its translator there.
QTEST_GUILESS_MAIN(TestOrvGimbal)
#include "tst_orvgimbal.moc"
