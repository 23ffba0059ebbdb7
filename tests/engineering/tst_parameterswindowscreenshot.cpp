#include "imagedifference.h"

#include "app/orvapplication.h"
#include "app/theme/fontsubstitutions.h"
#include "engineering/monitorreport.h"
#include "engineering/parameterswindow.h"
#include "link/orvgimbal.h"

#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QtTest>

#include <cstring>

// The telemetry window on a real (virtual) X display with one fixed monitor
// report and a serial number, compared with reference pictures: as shipped
// (telemetry only) in English and simplified Chinese, and the two command
// pages of the engineering edition. Boxes in place of CJK glyphs, a lost row
// colour or a shifted grid change far more pixels than the tolerance.
//
// To renew the references after an intended change of the look, run the test
// with ORV_SCREENSHOT_OUTPUT set to a directory, look at the pictures it
// writes there and copy them to tests/ui/reference.
class TestParametersWindowScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window_data();
    void window();
};

namespace {

Camera_Cmd_Message_Typedef message(u8 cmd, const QByteArray &payload)
{
    Camera_Cmd_Message_Typedef msg;
    std::memset(&msg, 0, sizeof msg);
    msg.cmd = cmd;
    msg.len = u16(payload.size());
    std::memcpy(msg.data, payload.constData(), size_t(payload.size()));
    msg.func = msg.data[0];
    return msg;
}

Imu_Monitor_Typedef fixedReport()
{
    Imu_Monitor_Typedef r;
    r.param_profile = 2;
    r.param_version = 0x1f4;
    r.temperature = 3187;
    r.acc = { 0.0123f, -0.0456f, 0.998f };
    r.gyro = { 0.25f, -0.125f, 0.0625f };
    r.acc_bias = { 0.003f, -0.0015f, 0.0021f };
    r.gyro_bias = { 0.0125f, -0.0075f, 0.005f };
    r.euler = { 152, -2375, 17999 };
    r.mec = { 164, -2383, 9000 };
    r.torque = { 120, -84, 40 };
    r.joystick = { 0, 512, -1024 };
    r.bat_level_gcu = 87;
    r.bat_level_ccu = 92;
    r.gimbal_state = 0x01;
    r.balance_ck = 0x24;
    r.status_flags = 0x00FF;
    return r;
}

} // namespace

void TestParametersWindowScreenshot::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("screenshots are taken on an X display (run under xvfb-run)");
    installFontSubstitutions();
}

void TestParametersWindowScreenshot::window_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page"); // -1: as shipped, tabs hidden
    QTest::addColumn<QString>("reference");
    QTest::newRow("as shipped, English") << "en" << -1 << "telemetry_en.png";
    QTest::newRow("as shipped, simplified Chinese") << "zh_CN" << -1 << "telemetry_zh_CN.png";
    QTest::newRow("parameter page, English") << "en" << 0 << "telemetry_parameter_en.png";
    QTest::newRow("calibration page, English") << "en" << 1 << "telemetry_calibration_en.png";
    QTest::newRow("calibration page, simplified Chinese") << "zh_CN" << 1
                                                          << "telemetry_calibration_zh_CN.png";
}

void TestParametersWindowScreenshot::window()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    QFETCH(QString, reference);
    orvApp()->setLanguage(language); // the form is translated when it is built

    OrvGimbal gimbal;
    ParametersWindow window(nullptr, &gimbal, page < 0, [](const QString &) {});
    window.receiveMsg(message(0x0B, MonitorReport::encode(fixedReport())));
    window.receiveMsg(message(0x14, QByteArray::fromHex("081405110e1e2d")));
    if (page >= 0)
        window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(page);
    const QImage shot = grabShown(&window);
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), QSize(825, 659));
    const QString mismatch =
        screenshotMismatch(shot, QStringLiteral(ORV_REFERENCE_DIR), reference);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

int main(int argc, char **argv)
{
    OrvApplication application(argc, argv);
    TestParametersWindowScreenshot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_parameterswindowscreenshot.moc"
