// Two rigs of the real controller and an emulated Ka420 in one process, one
// after the other and side by side: each controller finds its own device and
// keeps it, whichever rig goes away first, and no box opens on the way (the
// port of the other rig is locked, and a locked port comes back from Qt as a
// permission error, which the controller reports in a box).

#include "controllerrig.h"

#include "dialogscript.h"
#include "link/connectserial.h"

#include <QApplication>
#include <QHash>
#include <QtTest>

#include <memory>

namespace {

// Counts the timer events every serial link of the process receives. A
// connected link runs only its port watch, so each counted event is one look
// at the port list.
class LinkTimerCounter : public QObject
{
public:
    LinkTimerCounter() { qApp->installEventFilter(this); }
    ~LinkTimerCounter() override { qApp->removeEventFilter(this); }

    void restart() { m_ticks.clear(); }

    // True once `links` links have each had `ticks` timer events since the
    // last restart.
    bool waitForTicks(int links, int ticks, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(
            [&] {
                int done = 0;
                for (const int seen : qAsConst(m_ticks))
                    done += seen >= ticks ? 1 : 0;
                return done >= links;
            },
            timeoutMs);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && qobject_cast<ConnectSerial *>(watched))
            ++m_ticks[watched];
        return false;
    }

private:
    // By link; a link that goes away gets no more events, and the next
    // restart forgets it.
    QHash<const QObject *, int> m_ticks;
};

// The rig's controller is on the rig's own port and hears the rig's own
// device: a value the device sends shows in that controller's model only.
void checkOwnDevice(ControllerRig &rig, int value)
{
    const OrvGimbal *gimbal = rig.controller->orvGimbal();
    QVERIFY(gimbal->isConnect());
    QCOMPARE(gimbal->gimbalSerialPort(), rig.emulators.pathOf(QStringLiteral("ka420")));
    rig.controller->initParamManger();
    rig.device.sendReply(0x15, QByteArray::fromHex("03") + char(value));
    QTRY_COMPARE(gimbal->ffwControlData(), value);
}

} // namespace

class TestControllerRigs : public QObject
{
    Q_OBJECT

private slots:
    void oneAfterTheOther();
    void sideBySide_data();
    void sideBySide();
};

void TestControllerRigs::oneAfterTheOther()
{
    DialogScript noBoxes;
    for (int round = 0; round < 2; ++round) {
        ControllerRig rig;
        QVERIFY2(rig.start(), qPrintable(QStringLiteral("round %1").arg(round)));
        checkOwnDevice(rig, 5 + round);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestControllerRigs::sideBySide_data()
{
    QTest::addColumn<bool>("oldestGoesFirst");

    QTest::newRow("newest rig goes first") << false;
    QTest::newRow("oldest rig goes first") << true;
}

void TestControllerRigs::sideBySide()
{
    QFETCH(bool, oldestGoesFirst);

    DialogScript noBoxes;
    LinkTimerCounter watch;
    auto oldest = std::make_unique<ControllerRig>();
    QVERIFY(oldest->start());
    QSignalSpy oldestLinkChanges(oldest->controller->orvGimbal(), &OrvGimbal::isConnectChanged);

    auto newest = std::make_unique<ControllerRig>();
    QVERIFY(newest->start());
    QSignalSpy newestLinkChanges(newest->controller->orvGimbal(), &OrvGimbal::isConnectChanged);
    // Both links have looked at the port list twice with both rigs' devices
    // declared; neither lost its device or took the other's.
    watch.restart();
    QVERIFY(watch.waitForTicks(2, 2));
    QCOMPARE(oldestLinkChanges.count(), 0);
    checkOwnDevice(*oldest, 7);
    if (QTest::currentTestFailed())
        return;
    checkOwnDevice(*newest, 8);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(oldest->controller->orvGimbal()->ffwControlData(), 7);

    // Either rig going away leaves the other's device declared and its link
    // up.
    std::unique_ptr<ControllerRig> &leaving = oldestGoesFirst ? oldest : newest;
    std::unique_ptr<ControllerRig> &staying = oldestGoesFirst ? newest : oldest;
    QSignalSpy &stayingLinkChanges = oldestGoesFirst ? newestLinkChanges : oldestLinkChanges;
    stayingLinkChanges.clear();
    leaving.reset();
    watch.restart();
    QVERIFY(watch.waitForTicks(1, 2));
    QCOMPARE(stayingLinkChanges.count(), 0);
    checkOwnDevice(*staying, 9);
}

QTEST_MAIN(TestControllerRigs)
#include "tst_controllerrigs.moc"
