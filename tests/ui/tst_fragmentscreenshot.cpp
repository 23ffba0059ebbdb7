/*
 * Renders one QML fragment with a device emulator behind it and holds the result against a stored
 * picture. initTestCase() prepares what the picture depends on (fonts, dialog answers, the
 * emulated motor's values) before the engine exists. focusFragment() then loads the window, waits
 * for the link, asks for the motor's state and takes the picture only when the reply is visible on
 * the page.
 */
#include "imagedifference.h"
#include "quickitems.h"

#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "app/theme/fontsubstitutions.h"
#include "dialogs/dialogs.h"
#include "link/orvgimbal.h"

#include "emulatorfixture.h"
#include "focusmotorfamily.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The calibration fragment hosted in a window of its own, showing the
// emulated focus motor's state on a virtual X display, against its
// reference picture. To renew it, run with ORV_SCREENSHOT_OUTPUT set.
class TestFragmentScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void focusFragment();

private:
    EmulatorFixture m_emulators;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
};

void TestFragmentScreenshot::initTestCase()
{
    // A skip in initTestCase() makes QtTest skip the test functions as well, so focusFragment()
    // never meets a null engine.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("screenshots are taken on an X display (run under xvfb-run)");
    installFontSubstitutions();
    OrvDialogs::setResponder([](const OrvDialogs::Request &) { return OrvDialogs::Answer(); });
    EmulatorDevice &device = m_emulators.addDevice(QStringLiteral("lp7c"));
    device.identity().deviceType = 18;
    device.identity().category = 2;
    // Set before the device is plugged in, so the first query already reads these values. The 77
    // is what focusFragment() waits for as "77%".
    EmulatorFocusState &state = EmulatedFocusMotor::of(device)->state();
    state.version = 4;
    state.batPercent = 77;
    state.strokeCaliState = 1;
    state.abCaliState = 2;
    QVERIFY(device.plugIn(m_emulators.pathOf(QStringLiteral("lp7c"))));
    orvApp()->_initQmlCommon();
    m_engine = std::make_unique<QQmlApplicationEngine>();
}

void TestFragmentScreenshot::cleanupTestCase()
{
    // The engine and its window go first, while the responder is still in place.
    m_engine.reset();
    OrvDialogs::setResponder({});
}

void TestFragmentScreenshot::focusFragment()
{
    // The fixed window size matters: screenshotMismatch() rejects a shot whose size differs from
    // the reference before it compares pixels.
    m_engine->loadData("import QtQuick 2.9\nimport QtQuick.Window 2.2\n"
                       "import \"qrc:/qml/Controls\"\n"
                       "Window { width: 600; height: 460; visible: true; color: \"#333333\"\n"
                       "    DeviceCaliAndParamFragment {} }",
                       QUrl(QStringLiteral("qrc:/qml/hostedfragment.qml")));
    auto *window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    GimbalController *controller = gimbalController();
    QTRY_VERIFY_WITH_TIMEOUT(controller->orvGimbal()->isConnect(), 5000);
    controller->initParamManger();
    controller->paramManager()->sendFocusQueryInfo();
    QQuickItem *battery = findItem(window->contentItem(), QStringLiteral("focusBatteryText"));
    QVERIFY(battery);
    // The text proves that the reply came back and reached the page; a picture taken earlier could
    // show the fragment without its values.
    QTRY_COMPARE(battery->property("text").toString(), QStringLiteral("77%"));
    const QString mismatch = screenshotMismatch(grabSettled(window),
                                                QStringLiteral(ORV_REFERENCE_DIR),
                                                QStringLiteral("focus_fragment_en.png"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

int main(int argc, char **argv)
{
    // Has to precede the application object, which picks its platform and rendering from the
    // environment.
    prepareScreenshotRendering();
    OrvApplication application(argc, argv);
    TestFragmentScreenshot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fragmentscreenshot.moc"
