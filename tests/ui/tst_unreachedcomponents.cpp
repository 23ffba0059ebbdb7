/*
 * Loads QML components in an engine of its own and drives the calibration fragment against an
 * emulated device, checking what it shows and which frames it sends. The set-up plugs the emulator
 * in, registers the common QML types and then makes the engine in which create() builds its
 * objects. The later tests share one fragment: fragmentShowsTheFocusMotor() waits for the
 * connection and creates it, and the slots declared after it click its buttons and compare what
 * the emulator received. Qt Test runs slots in declaration order, so that order matters here. The
 * last slot turns the device model into a gimbal and leaves it so.
 */
#include "qmlwarnings.h"
#include "quickitems.h"

#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "app/settingsmanager.h"
#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "dialogs/dialogs.h"
#include "link/orvgimbal.h"
#include "toast/stoast.h"

#include "emulatorfixture.h"
#include "focusmotorfamily.h"

#include <QLabel>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <memory>

// The QML components that no page creates: each loads without a warning but
// the missing picture the welcome tabs name; the calibration fragment drives
// the emulated LP-7C focus motor through the real controller and link; the
// screen tools follow the font-size setting.
class TestUnreachedComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loadsWithoutComplaints_data();
    void loadsWithoutComplaints();
    void screenToolsFollowTheFontSize();
    void fragmentShowsTheFocusMotor();
    void setupFields_data();
    void setupFields();
    void fragmentButtons_data();
    void fragmentButtons();
    void gimbalSection();

private:
    std::unique_ptr<QObject> create(const QByteArray &qml, QStringList *warnings = nullptr);
    QObject *fragmentObject(const char *name) const;

    EmulatorFixture m_emulators;
    // Refers to what m_emulators.addDevice() returned; it is not deleted here.
    EmulatorDevice *m_device = nullptr;
    std::unique_ptr<QQmlEngine> m_engine;
    // Created in m_engine and declared after it, so that it is destroyed first even if
    // cleanupTestCase() did not run.
    std::unique_ptr<QObject> m_fragment;
};

namespace {

// The text of the toast's first label, or an empty string while it has none.
QString toastText()
{
    const QList<QLabel *> labels = SingleTonSToast::getInstance()->findChildren<QLabel *>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}

} // namespace

// Null when the QML does not compile or cannot be created; the reason is then logged and the
// caller's QVERIFY fails. A list passed as `warnings` is overwritten, not appended to.
std::unique_ptr<QObject> TestUnreachedComponents::create(const QByteArray &qml,
                                                         QStringList *warnings)
{
    // Made before the component, so that warnings from compiling and from creating both fall into
    // its lifetime.
    QmlWarningCollector collector;
    QQmlComponent component(m_engine.get());
    // Nothing is loaded from this URL, as the text is handed over directly. It is the base for
    // relative names and the file name in error messages.
    component.setData(qml, QUrl(QStringLiteral("qrc:/qml/test.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning().noquote() << component.errorString();
    if (warnings)
        *warnings = collector.warnings();
    return object;
}

// Searches below the shared fragment's root. Without a fragment the cast gives null, so the tests
// check m_fragment first.
QObject *TestUnreachedComponents::fragmentObject(const char *name) const
{
    auto *root = qobject_cast<QQuickItem *>(m_fragment.get());
    return findItem(root, QString::fromLatin1(name));
}

void TestUnreachedComponents::initTestCase()
{
    // The guard word travels low byte first: 0x5AA5 becomes a5 5a in the payloads 01a55a and
    // 10a55a that fragmentButtons_data() expects.
    OrvConfig::setValue(QLatin1String(OrvSettingKeys::FocusGuardWord), QStringLiteral("0x5AA5"));
    // The focus motor acknowledges what the fragment sends; its boxes are
    // the manager's own tests' business and are answered here.
    OrvDialogs::setResponder([](const OrvDialogs::Request &) { return OrvDialogs::Answer(); });
    m_device = &m_emulators.addDevice(QStringLiteral("lp7c"));
    // The identity is filled in before plugIn(), so that no connection can be made with the
    // default one.
    m_device->identity().deviceType = 18;
    m_device->identity().category = 2;
    QVERIFY(m_device->plugIn(m_emulators.pathOf(QStringLiteral("lp7c"))));
    orvApp()->_initQmlCommon();
    // Puts the singleton into a module of its own, so that test QML reaches it with "import
    // TestScreenTools 1.0" alone.
    qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/qml/Controls/ScreenTools.qml")),
                             "TestScreenTools", 1, 0, "ScreenTools");
    m_engine = std::make_unique<QQmlEngine>();
}

void TestUnreachedComponents::cleanupTestCase()
{
    // QML objects must not outlive the engine that made them, so the fragment goes first.
    m_fragment.reset();
    m_engine.reset();
    OrvDialogs::setResponder({});
}

void TestUnreachedComponents::loadsWithoutComplaints_data()
{
    QTest::addColumn<QByteArray>("qml");
    QTest::addColumn<QStringList>("allowed"); // parts of the only warnings allowed

    const QByteArray head = "import QtQuick 2.9\nimport \"qrc:/qml/Controls\"\n";
    QTest::newRow("DeviceCaliAndParamFragment")
        << head + "Item { width: 600; height: 500; DeviceCaliAndParamFragment {} }"
        << QStringList();
    QTest::newRow("ParametersPage")
        << head + "Item { width: 800; height: 600; ParametersPage { anchors.fill: parent } }"
        << QStringList();
    QTest::newRow("WelcomeConnectPage")
        << head + "Item { width: 900; height: 600; WelcomeConnectPage { anchors.fill: parent } }"
        << QStringList{ QStringLiteral("parameter_adjust_indicate.png") };
    // A bare object is enough here: its binding reads the singleton, which makes the engine create
    // it.
    QTest::newRow("ScreenTools")
        << QByteArray("import QtQuick 2.9\nimport TestScreenTools 1.0\n"
                      "QtObject { property real size: ScreenTools.defaultFontPointSize }")
        << QStringList();
}

void TestUnreachedComponents::loadsWithoutComplaints()
{
    QFETCH(QByteArray, qml);
    QFETCH(QStringList, allowed);

    QStringList warnings;
    std::unique_ptr<QObject> object = create(qml, &warnings);
    QVERIFY(object);
    // Pictures load asynchronously: let them report.
    QTest::qWait(0);
    QStringList unexpected;
    // One matching part excuses a warning, and with an empty list none is excused. The rest are
    // gathered first, so that a failure prints them together.
    for (const QString &warning : warnings) {
        bool fine = false;
        for (const QString &part : allowed)
            fine = fine || warning.contains(part);
        if (!fine)
            unexpected << warning;
    }
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

void TestUnreachedComponents::screenToolsFollowTheFontSize()
{
    // Both properties are bindings, so this one object has to follow the setting as it changes,
    // without being created again.
    std::unique_ptr<QObject> object =
        create("import QtQuick 2.9\nimport TestScreenTools 1.0\n"
               "QtObject { property real size: ScreenTools.defaultFontPointSize\n"
               "           property real large: ScreenTools.largeFontPointSize }");
    QVERIFY(object);
    SettingsManager *settings = gimbalController()->settingsManager();
    settings->setAppFontSize(20);
    QCOMPARE(object->property("size").toReal(), 20.0);
    // The large size is one and a half times the default: 20 gives 30.
    QCOMPARE(object->property("large").toReal(), 30.0);
    // Outside 6 to 48 the setting is not a font size.
    settings->setAppFontSize(60);
    QCOMPARE(object->property("size").toReal(), 20.0);
    settings->setAppFontSize(10);
    QCOMPARE(object->property("size").toReal(), 10.0);
}

void TestUnreachedComponents::fragmentShowsTheFocusMotor()
{
    GimbalController *controller = gimbalController();
    QVERIFY(controller);
    // The link is set up in the background, so the test gives it up to five seconds before
    // anything is sent.
    QTRY_VERIFY_WITH_TIMEOUT(controller->orvGimbal()->isConnect(), 5000);
    controller->initParamManger();
    // Set before the fragment exists, so that the answer to its first query already carries 64.
    EmulatedFocusMotor::of(*m_device)->state().batPercent = 64;
    // Drops the frames of connecting, so that the 0x15 / 0x0B frame awaited below is one sent from
    // here on.
    m_device->clearReceivedFrames();
    m_fragment = create("import QtQuick 2.9\nimport \"qrc:/qml/Controls\"\n"
                        "Item { width: 600; height: 500; DeviceCaliAndParamFragment {} }");
    QVERIFY(m_fragment);
    QVERIFY(fragmentObject("calibrationFocusMotorRect")->property("visible").toBool());
    QVERIFY(!fragmentObject("calibrationGimbalRect")->property("visible").toBool());
    // Becoming visible asks for the state record.
    QVERIFY(waitForFrame(*m_device, 0x15, 0x0B));
    // The answer arrives through the event loop, so this comparison is retried until it holds. The
    // texts after it are compared once.
    QTRY_COMPARE(fragmentObject("focusBatteryText")->property("text").toString(),
                 QStringLiteral("64%"));
    QCOMPARE(fragmentObject("strokeCalibrationText")->property("text").toString(),
             QStringLiteral("Calibration OK"));
    QCOMPARE(fragmentObject("abCalibrationText")->property("text").toString(),
             QStringLiteral("NOT Calibration"));
    QCOMPARE(fragmentObject("focusVersionText")->property("text").toString(), QStringLiteral("3"));
    // The engineering rows stay hidden in this build.
    QVERIFY(!fragmentObject("elecDegreeButton")->property("visible").toBool());
}

void TestUnreachedComponents::setupFields_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sent"); // -1: nothing sent, -2: nothing sent and a message

    // Both fields get the same nine texts, which makes 18 rows with names such as "speed, zero".
    for (const char *kind : { "speed", "smooth" }) {
        // Wrapped in QByteArray so that the characters are compared and not two pointers.
        const QByteArray field = kind == QByteArray("speed") ? "focusMotorSpeedInput"
                                                            : "focusMotorSmoothInput";
        const QByteArray button = QByteArray(kind) + "SetupButton";
        auto row = [&](const char *name, const char *text, int sent) {
            QTest::newRow(QByteArray(kind).append(", ").append(name).constData())
                << field << button << QString::fromLatin1(text) << sent;
        };
        // Blanks around the number and text after its digits are tolerated, and 0 and 255 are the
        // ends of the range. An empty field is ignored without a message, unlike a text that gives
        // no number or one outside the range.
        row("35 between blanks", "  35 ", 35);
        row("leading digits", "12abc", 12);
        row("zero", "0", 0);
        row("255", "255", 255);
        row("empty", "", -1);
        row("no digits", "abc", -2);
        row("negative", "-5", -2);
        row("above a byte", "256", -2);
        // Too large for a 32-bit integer as well, so a conversion that wrapped around would show
        // here.
        row("far above", "99999999999", -2);
    }
}

void TestUnreachedComponents::setupFields()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, button);
    QFETCH(QString, text);
    QFETCH(int, sent);

    QVERIFY(m_fragment);
    // The function byte opens the payload: 0x09 sets the speed and 0x0A the smoothness.
    const quint8 function = field == "focusMotorSpeedInput" ? 0x09 : 0x0A;
    QObject *input = fragmentObject(field.constData());
    QVERIFY(input);
    input->setProperty("text", text);
    // Overwrites the message of an earlier row, which could otherwise pass for this row's.
    SingleTonSToast::getInstance()->setMessageVDuration(QStringLiteral("before"), 2000);
    m_device->clearReceivedFrames();
    // Emits the button's signal directly, so no pointer position or visible button is needed.
    QVERIFY(QMetaObject::invokeMethod(fragmentObject(button.constData()), "clicked"));
    // A query behind it proves the click was handled.
    gimbalController()->paramManager()->sendFocusQueryInfo();
    QVERIFY(waitForFrame(*m_device, 0x15, 0x0B));
    // The query was sent after the click, so once it has arrived a frame from the click must be
    // there too. That makes a count of 0 meaningful without waiting for a time-out.
    QCOMPARE(countFrames(*m_device, 0x15, function), sent >= 0 ? 1 : 0);
    if (sent >= 0) {
        // Function and value take one byte each: speed 35 is 09 23, and 255 is ff.
        const QByteArray payload = QByteArray(1, char(function)) + QByteArray(1, char(sent));
        QCOMPARE(m_device->receivedFrames().first().wire, hostFrameBytes(0x15, payload));
    }
    if (sent == -2)
        QCOMPARE(toastText(), QStringLiteral("Enter a whole number from 0 to 255."));
    // The text stays as typed.
    QCOMPARE(input->property("text").toString(), text);
}

void TestUnreachedComponents::fragmentButtons_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("payload");

    // The two commands with a guard word carry it after the function byte; the two queries are the
    // function byte alone.
    QTest::newRow("Calibration") << QByteArray("elecDegreeButton") << QByteArray::fromHex("01a55a");
    QTest::newRow("Query SN Number") << QByteArray("querySnNumberBtn") << QByteArray::fromHex("0f");
    QTest::newRow("Query Focus State") << QByteArray("queryFocusInfoBtn") << QByteArray::fromHex("0b");
    QTest::newRow("Focus Test MODE") << QByteArray("focusTestModeButton")
                                     << QByteArray::fromHex("10a55a");
}

void TestUnreachedComponents::fragmentButtons()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, payload);

    QVERIFY(m_fragment);
    m_device->clearReceivedFrames();
    QVERIFY(QMetaObject::invokeMethod(fragmentObject(button.constData()), "clicked"));
    // The first payload byte tells which frame to wait for; the comparison after it covers the
    // whole frame.
    QVERIFY(waitForFrame(*m_device, 0x15, quint8(payload.at(0))));
    QCOMPARE(m_device->receivedFrames().first().wire, hostFrameBytes(0x15, payload));
}

void TestUnreachedComponents::gimbalSection()
{
    QVERIFY(m_fragment);
    OrvGimbal *gimbal = gimbalController()->orvGimbal();
    // Changes the type in the model alone. The emulator stays the same device and still records
    // the frames, which is all this test needs from it.
    gimbal->assign(&OrvGimbal::m_deviceType, &OrvGimbal::deviceTypeChanged, uchar(16));
    QVERIFY(fragmentObject("calibrationGimbalRect")->property("visible").toBool());
    QVERIFY(!fragmentObject("calibrationFocusMotorRect")->property("visible").toBool());
    m_device->clearReceivedFrames();
    QVERIFY(QMetaObject::invokeMethod(fragmentObject("caliGimbalGyro"), "clicked"));
    QVERIFY(QMetaObject::invokeMethod(fragmentObject("caliGimbalAcc"), "clicked"));
    // The accelerometer's 00 was clicked last, so its arrival means that the gyro's 02 is in the
    // list as well.
    QVERIFY(waitForFrame(*m_device, 0x0A, 0x00));
    QList<QByteArray> wires;
    for (const EmulatorFrame &frame : m_device->receivedFrames())
        wires << frame.wire;
    // Comparing the whole list also fails on an extra frame or a changed order.
    QCOMPARE(wires, (QList<QByteArray>{ hostFrameBytes(0x0A, QByteArray::fromHex("02")),
                                        hostFrameBytes(0x0A, QByteArray::fromHex("00")) }));
}

int main(int argc, char **argv)
{
    // The application object comes first, because the tests reach the controller through it; the
    // test object is destroyed before it.
    OrvApplication application(argc, argv);
    TestUnreachedComponents test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unreachedcomponents.moc"
