#include "toast/stoast.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>
#include <QtTest>

// The toast's look, its timing (with tolerances: the display time is exact
// to a timer tick, the fades to an animation frame), and that it never
// takes the keyboard away from the window the user types into.
class TestSToast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void oneWindowForTheWholeProgram();
    void looksLikeAToast();
    void showsForItsTimeThenCloses_data();
    void showsForItsTimeThenCloses();
    void nextToastReplacesTextAndRestartsTime();
    void toastDuringFadeOutIsShownForItsWholeTime();
    void textsOfAnyLengthKeepTheBoxSize_data();
    void textsOfAnyLengthKeepTheBoxSize();
    void neverTakesKeyboardFocus();

private:
    static QLabel *label(SToast *toast) { return toast->findChild<QLabel *>(); }
    SToast *m_toast = nullptr;
};

namespace {

// Time the fades may take beyond their nominal 300 ms on a loaded machine.
constexpr int kSlack = 700;
constexpr qreal kShown = 0.8;

QtMessageHandler defaultHandler = nullptr;

void dropOffscreenNotices(QtMsgType type, const QMessageLogContext &context,
                          const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    defaultHandler(type, context, message);
}

bool fullyShown(const SToast *toast)
{
    return qAbs(toast->windowOpacity() - kShown) < 0.01;
}

} // namespace

void TestSToast::initTestCase()
{
    // The offscreen platform cannot fade windows and says so on every
    // animation step; the opacity is still tracked by the widget.
    defaultHandler = qInstallMessageHandler(dropOffscreenNotices);
}

void TestSToast::init()
{
    m_toast = SingleTonSToast::getInstance();
    // Each case starts from a closed toast.
    QTRY_VERIFY_WITH_TIMEOUT(!m_toast->isVisible(), 6000);
}

void TestSToast::oneWindowForTheWholeProgram()
{
    QCOMPARE(SingleTonSToast::getInstance(), m_toast);
    QVERIFY(m_toast->isWindow());
    QVERIFY(!m_toast->parentWidget());
    m_toast->setMessageVDuration(QStringLiteral("one"), 200);
    QCOMPARE(SingleTonSToast::getInstance(), m_toast);
    QCOMPARE(QApplication::topLevelWidgets().count(m_toast), 1);
}

void TestSToast::looksLikeAToast()
{
    const Qt::WindowFlags flags = m_toast->windowFlags();
    QCOMPARE(m_toast->windowType(), Qt::Tool);
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(m_toast->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(m_toast->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(m_toast->windowOpacity(), 0.0);
    QCOMPARE(m_toast->size(), QSize(200, 100));

    const QRect screen = m_toast->screen()->geometry();
    QCOMPARE(m_toast->pos(), QPoint(screen.x() + (screen.width() - 200) / 2,
                                    screen.y() + (screen.height() - 100) / 2));
    QVERIFY(label(m_toast)->wordWrap());
    QCOMPARE(label(m_toast)->alignment(), Qt::AlignCenter);
}

void TestSToast::showsForItsTimeThenCloses_data()
{
    QTest::addColumn<int>("displayTime"); // -1: the text alone
    QTest::addColumn<int>("expectedTime");

    QTest::newRow("2000 ms, as every caller asks") << 2000 << 2000;
    QTest::newRow("text alone") << -1 << 2500;
}

void TestSToast::showsForItsTimeThenCloses()
{
    QFETCH(int, displayTime);
    QFETCH(int, expectedTime);

    QElapsedTimer clock;
    clock.start();
    if (displayTime < 0)
        m_toast->setMessageVDuration(QStringLiteral("Saved"));
    else
        m_toast->setMessageVDuration(QStringLiteral("Saved"), displayTime);
    QVERIFY(m_toast->isVisible());
    QCOMPARE(label(m_toast)->text(), QStringLiteral("Saved"));
    QCOMPARE(m_toast->duration(), expectedTime);

    QTRY_VERIFY_WITH_TIMEOUT(fullyShown(m_toast), 300 + kSlack);
    QVERIFY(clock.elapsed() >= 250);

    // Fully shown until the display time is over...
    QTest::qWait(expectedTime - 200 - int(clock.elapsed()));
    QVERIFY(m_toast->isVisible());
    QVERIFY(fullyShown(m_toast));

    // ...then it fades out and closes.
    QTRY_VERIFY_WITH_TIMEOUT(!m_toast->isVisible(), 200 + 300 + kSlack);
    QVERIFY2(clock.elapsed() >= expectedTime + 250, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(m_toast->windowOpacity() < 0.01);
}

void TestSToast::nextToastReplacesTextAndRestartsTime()
{
    m_toast->setMessageVDuration(QStringLiteral("first"), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(fullyShown(m_toast), 300 + kSlack);
    QTest::qWait(1000);
    QVERIFY(m_toast->isVisible());

    QElapsedTimer clock;
    clock.start();
    m_toast->setMessageVDuration(QStringLiteral("second"), 2000);
    QCOMPARE(label(m_toast)->text(), QStringLiteral("second"));
    // It fades in again from transparent.
    QVERIFY(m_toast->windowOpacity() < 0.5);
    QTRY_VERIFY_WITH_TIMEOUT(fullyShown(m_toast), 300 + kSlack);

    // The first toast's time would end 1000 ms from now; the second keeps it.
    QTest::qWait(1700 - int(clock.elapsed()));
    QVERIFY(m_toast->isVisible());
    QVERIFY(fullyShown(m_toast));
    QTRY_VERIFY_WITH_TIMEOUT(!m_toast->isVisible(), 300 + 300 + kSlack);
    QVERIFY(clock.elapsed() >= 2000 + 250);
}

void TestSToast::toastDuringFadeOutIsShownForItsWholeTime()
{
    m_toast->setMessageVDuration(QStringLiteral("going"), 400);
    QTRY_VERIFY_WITH_TIMEOUT(fullyShown(m_toast), 300 + kSlack);
    // Wait until the fade-out is under way.
    QTRY_VERIFY_WITH_TIMEOUT(m_toast->windowOpacity() < 0.7, 400 + kSlack);
    QVERIFY(m_toast->isVisible());

    QElapsedTimer clock;
    clock.start();
    m_toast->setMessageVDuration(QStringLiteral("coming"), 1500);
    QCOMPARE(label(m_toast)->text(), QStringLiteral("coming"));
    QTRY_VERIFY_WITH_TIMEOUT(fullyShown(m_toast), 300 + kSlack);

    // The old fade-out's close must not take the new toast away.
    QTest::qWait(1300 - int(clock.elapsed()));
    QVERIFY(m_toast->isVisible());
    QVERIFY(fullyShown(m_toast));
    QTRY_VERIFY_WITH_TIMEOUT(!m_toast->isVisible(), 200 + 300 + kSlack);
    QVERIFY(clock.elapsed() >= 1500 + 250);
}

void TestSToast::textsOfAnyLengthKeepTheBoxSize_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("short") << QStringLiteral("OK");
    QTest::newRow("long") << QStringLiteral("Only 'Normal Mode' can Open! ").repeated(4);
    QTest::newRow("chinese") << QStringLiteral("只有在正常模式才能进入！");
}

void TestSToast::textsOfAnyLengthKeepTheBoxSize()
{
    QFETCH(QString, text);
    m_toast->setMessageVDuration(text, 300);
    QVERIFY(m_toast->isVisible());
    QCOMPARE(label(m_toast)->text(), text);
    QCoreApplication::processEvents();
    QCOMPARE(m_toast->size(), QSize(200, 100));
    QVERIFY(label(m_toast)->geometry().right() < 200);
    QVERIFY(label(m_toast)->geometry().left() >= 0);
}

void TestSToast::neverTakesKeyboardFocus()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("The offscreen platform activates every window it shows, whatever its flags");
    QWidget records;
    auto *scanner = new QLineEdit(&records);
    (new QVBoxLayout(&records))->addWidget(scanner);
    records.show();
    records.activateWindow();
    scanner->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&records));
    QCOMPARE(QApplication::focusWidget(), scanner);

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("KA"));
    m_toast->setMessageVDuration(QStringLiteral("scan stored"), 600);
    QCoreApplication::processEvents();
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &records);
    QCOMPARE(QApplication::focusWidget(), scanner);

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7C1"));
    QCOMPARE(scanner->text(), QStringLiteral("KA7C1"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_toast->isVisible(), 600 + 300 + kSlack);
    QCOMPARE(QApplication::focusWidget(), scanner);
}

QTEST_MAIN(TestSToast)
#include "tst_stoast.moc"
