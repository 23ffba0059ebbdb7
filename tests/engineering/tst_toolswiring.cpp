// The application controller's tool windows with the emulated Ka420: made on
// first use and kept, fed by the link, deleted with the controller.

#include "controllerrig.h"

#include "app/gimbalcontroller.h"
#include "engineering/paramtoolsdialog.h"
#include "engineering/toolsdialog.h"
#include "parameterfamily.h"

#include <QPointer>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

// Drives the controller's tool windows through its show methods, then checks them through the
// dialogs' own state, their child widgets and the emulated device's count of answered queries.
// init() builds a new rig for each test and cleanup() destroys it, so no window or query count
// carries over. The rig owns both the device and the controller; m_device and m_controller only
// borrow them and are valid no longer than the rig's own objects.
class TestToolsWiring : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parameterToolsMadeOnceAndKept();
    void parameterToolsFollowTheLink();
    void commandToolsMadeOnceAndFedByTheLink();
    void controllerDeletesTheTools();

private:
    int queries() const;

    std::unique_ptr<ControllerRig> m_rig;
    EmulatorDevice *m_device = nullptr;
    GimbalController *m_controller = nullptr;
};

void TestToolsWiring::init()
{
    m_rig = std::make_unique<ControllerRig>();
    QVERIFY(m_rig->start());
    m_device = &m_rig->device;
    m_controller = m_rig->controller.get();
}

void TestToolsWiring::cleanup()
{
    // The borrowed pointers are cleared before the rig goes, so neither is left dangling between
    // tests.
    m_controller = nullptr;
    m_device = nullptr;
    m_rig.reset();
}

int TestToolsWiring::queries() const
{
    return EmulatedParameters::of(*m_device)->queriesAnswered();
}

void TestToolsWiring::parameterToolsMadeOnceAndKept()
{
    QVERIFY(!m_controller->paramToolsDialog());
    m_controller->showParameterTools();
    // A QPointer turns null if closing deletes the dialog, so the later comparison with data()
    // fails unless the same object survived.
    QPointer<ParamToolsDialog> dialog = m_controller->paramToolsDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The record arrives through the event loop some time after the window is shown, hence the
    // wait for its full length.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->params().bytes.size(), Params_Typedef::kRecordLength, 10000);
    dialog->close();
    m_controller->showParameterTools();
    QCOMPARE(m_controller->paramToolsDialog(), dialog.data());
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<QTableWidget *>("tableWidget")->item(4, 0)->text(),
             QStringLiteral("800"));
    // Shown again, it does not ask again.
    QCOMPARE(dialog->queryTimerId(), 0);
}

void TestToolsWiring::parameterToolsFollowTheLink()
{
    m_controller->showParameterTools();
    ParamToolsDialog *dialog = m_controller->paramToolsDialog();
    QTRY_VERIFY_WITH_TIMEOUT(queries() >= 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->queryTimerId(), 0, 10000);
    // Counted only once the query timer has stopped, so a higher count at the end comes from the
    // reconnection.
    const int before = queries();

    // A reconnection asks again, once answered.
    EmulatedParameters::of(*m_device)->setRecord(EmulatedParameters::defaultRecord(3));
    m_device->unplug();
    // Without waiting for the disconnect, the isConnect() wait after plugIn() could pass on the
    // old connection.
    QTRY_VERIFY_WITH_TIMEOUT(!m_controller->orvGimbal()->isConnect(), 3000);
    QVERIFY(m_rig->plugIn());
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->orvGimbal()->isConnect(), 5000);
    // The first cell shows the number given to defaultRecord(), so 3 there proves that the
    // replaced record was fetched.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->params().cellText(GeneralParamTable, 0, 0),
                              QStringLiteral("3"), 10000);
    QCOMPARE(dialog->queryTimerId(), 0);
    QVERIFY(queries() > before);
}

void TestToolsWiring::commandToolsMadeOnceAndFedByTheLink()
{
    QVERIFY(!m_controller->toolsDialog());
    m_controller->showCommandTools();
    QPointer<ToolsDialog> console = m_controller->toolsDialog();
    QVERIFY(console);
    QVERIFY(console->isVisible());
    QCOMPARE(console->windowTitle(), QStringLiteral("Command Debug"));
    console->close();
    m_controller->showCommandTools();
    QCOMPARE(m_controller->toolsDialog(), console.data());

    // The parameter dialog's query and the gimbal's record, both logged.
    m_controller->showParameterTools();
    auto *frames = console->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QTRY_VERIFY_WITH_TIMEOUT(frames->toPlainText().contains(QStringLiteral("收= AACC078C00")),
                             10000);
    // The query precedes its answer, so once the received line is logged this one needs no wait.
    QVERIFY(frames->toPlainText().contains(QStringLiteral("发= AABB07010000A2")));
    // The 12 bytes are one level byte, 0x01, shown as WARN, and the 11 characters of the text.
    m_device->sendReply(0xFF, QByteArray("\x01low battery", 12));
    auto *messages = console->findChild<QTextBrowser *>(QStringLiteral("textBrowser_debug_msg"));
    QTRY_VERIFY(messages->toPlainText().endsWith(QStringLiteral("WARN:low battery")));
}

void TestToolsWiring::controllerDeletesTheTools()
{
    m_controller->showParameterTools();
    m_controller->showCommandTools();
    QPointer<ParamToolsDialog> dialog = m_controller->paramToolsDialog();
    QPointer<ToolsDialog> console = m_controller->toolsDialog();
    // Only the controller is destroyed here while the rig lives on, so the windows' deletion can't
    // be put down to the rig's teardown.
    m_rig->controller.reset();
    m_controller = nullptr;
    QVERIFY(!dialog);
    QVERIFY(!console);
}

QTEST_MAIN(TestToolsWiring)
#include "tst_toolswiring.moc"
