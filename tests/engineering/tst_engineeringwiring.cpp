// The application controller's engineering wiring against the emulated
// Ka420: the calibration manager hears the link once however often the
// connection page asks, and every opening of the telemetry window starts a
// fresh one, leaving one window and no timer behind.

#include "controllerrig.h"

#include "app/gimbalcontroller.h"
#include "dialogscript.h"
#include "engineering/parameterswindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Scans the application's own list of top-level widgets instead of asking the controller, so a
// replaced window that was not deleted still counts.
QList<ParametersWindow *> telemetryWindows()
{
    QList<ParametersWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ParametersWindow *>(widget))
            windows << window;
    }
    return windows;
}

} // namespace

// init() builds a started rig for each test. The two raw pointers are borrowed from it and hold
// only until cleanup().
class TestEngineeringWiring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void initParamMangerConnectsOnce();
    void reopeningLeavesOneWindow();
    void windowFollowsTheLink();
    void controllerDeletesAnOpenWindow();

private:
    std::unique_ptr<ControllerRig> m_rig;
    EmulatorDevice *m_device = nullptr;
    GimbalController *m_controller = nullptr;
};

void TestEngineeringWiring::init()
{
    m_rig = std::make_unique<ControllerRig>();
    QVERIFY(m_rig->start());
    m_device = &m_rig->device;
    m_controller = m_rig->controller.get();
}

void TestEngineeringWiring::cleanup()
{
    // The borrowed pointers are cleared before the rig that owns both objects is destroyed.
    m_controller = nullptr;
    m_device = nullptr;
    m_rig.reset();
}

void TestEngineeringWiring::initParamMangerConnectsOnce()
{
    QVERIFY(m_controller->paramManager());
    QCOMPARE(m_controller->property("paramManager").value<QObject *>(),
             static_cast<QObject *>(m_controller->paramManager()));
    // The spy counts handled replies: with the manager connected twice, each reply would be
    // handled twice, and two replies would announce four values instead of two.
    QSignalSpy values(m_controller->orvGimbal(), &OrvGimbal::ffwControlDataChanged);
    m_controller->initParamManger();
    m_controller->initParamManger();
    // Payload 03 05 is function id 03 followed by the low byte of the value, so it reads as 5.
    m_device->sendReply(0x15, QByteArray::fromHex("0305"));
    QTRY_COMPARE(values.count(), 1);
    QCOMPARE(m_controller->orvGimbal()->ffwControlData(), 5);
    // A second reply proves no second, late announcement of the first.
    m_device->sendReply(0x15, QByteArray::fromHex("0306"));
    QTRY_COMPARE(m_controller->orvGimbal()->ffwControlData(), 6);
    QCOMPARE(values.count(), 2);

    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::Information, QStringLiteral("Calibration Success!"));
    // A real command to the emulated gimbal: its acknowledgement has to come back through the same
    // connection to open the box.
    m_controller->paramManager()->sendGimbalGyroCalibration();
    QVERIFY(dialogs.waitUntilDone());
}

void TestEngineeringWiring::reopeningLeavesOneWindow()
{
    QVERIFY(!m_controller->parametersWindow());
    m_controller->showCalibrationAndParamWindow();
    // A QPointer turns null when its object is deleted, which is how the test sees the first
    // window go.
    QPointer<ParametersWindow> first = m_controller->parametersWindow();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // With the opening above this makes 100. The check on first follows before the test waits for
    // anything, so a replaced window must already be deleted by then.
    for (int i = 0; i < 99; ++i)
        m_controller->showCalibrationAndParamWindow();
    QVERIFY(!first);
    QCOMPARE(telemetryWindows().size(), 1);
    ParametersWindow *window = m_controller->parametersWindow();
    QCOMPARE(telemetryWindows().first(), window);
    QVERIFY(window->isVisible());

    // Only the last opening switches the report on, once.
    QVERIFY(waitForFrame(*m_device, 0x0B, 0x00));
    QTRY_COMPARE(window->pendingSwitchOnTimer(), 0);
    // Asks the event dispatcher itself, so a timer the window no longer keeps track of would also
    // be found.
    QCOMPARE(QAbstractEventDispatcher::instance()->registeredTimers(window).size(), 0);
    QCOMPARE(countFrames(*m_device, 0x0B, 0x00), 1);
}

void TestEngineeringWiring::windowFollowsTheLink()
{
    m_controller->showCalibrationAndParamWindow();
    ParametersWindow *window = m_controller->parametersWindow();
    QVERIFY(waitForFrame(*m_device, 0x0B, 0x00));
    // The emulated gimbal streams; the window shows it and gets the acks.
    QTRY_VERIFY(window->monitor().bat_level_gcu != 0);
    // No calibration was requested; the toast follows from the reply 0A/02 alone.
    m_device->sendReply(0x0A, QByteArray::fromHex("02"));
    QTRY_COMPARE(window->lastToast(), QStringLiteral("陀螺仪校准成功"));

    // A reconnect switches the report on again.
    m_device->unplug();
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->orvGimbal()->isConnect(), 3000);
    // Without this the switch-on frame from the first opening would satisfy the last wait. It is
    // cleared after the disconnect is seen and before the device is plugged in again.
    m_device->clearReceivedFrames();
    QVERIFY(m_rig->plugIn());
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->orvGimbal()->isConnect(), 5000);
    QVERIFY(waitForFrame(*m_device, 0x0B, 0x00));
}

void TestEngineeringWiring::controllerDeletesAnOpenWindow()
{
    m_controller->showCalibrationAndParamWindow();
    QPointer<ParametersWindow> window = m_controller->parametersWindow();
    // Drops just the controller while the rest of the rig lives on, so the window's end can come
    // from nothing else. The borrowed pointer is cleared because it would now dangle.
    m_rig->controller.reset();
    m_controller = nullptr;
    QVERIFY(!window);
}

QTEST_MAIN(TestEngineeringWiring)
#include "tst_engineeringwiring.moc"
