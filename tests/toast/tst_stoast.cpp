#include "toast/stoast.h"
#include "app/theme/fontsubstitutions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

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
    void everyMessageShowsWhole_data();
    void everyMessageShowsWhole();
    void neverTakesKeyboardFocus();

private:
    static QLabel *label(SToast *toast) { return toast->findChild<QLabel *>(); }
    SToast *m_toast = nullptr;
};

namespace {

// Time the fades may take beyond their nominal 300 ms on a loaded machine:
// the suite runs under the sanitizers with every core busy, so only the
// lower bounds are tight.
constexpr int kSlack = 3000;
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

// Notes, on `clock`, when the toast's next fade-out begins. Only the fade
// animation changes the opacity, so a toast is fully shown until then: a
// check against the time noted here holds however late a busy machine
// runs the test, where a look at the toast after a fixed wait does not.
class FadeOutWatch
{
public:
    FadeOutWatch(SToast *toast, const QElapsedTimer &clock)
    {
        auto *fade = toast->findChild<QPropertyAnimation *>();
        QVERIFY(fade);
        m_connection = QObject::connect(
            fade, &QAbstractAnimation::stateChanged, fade,
            [this, fade, &clock](QAbstractAnimation::State state) {
                if (state == QAbstractAnimation::Running && m_startedAt < 0
                    && fade->endValue().toReal() < kShown)
                    m_startedAt = clock.elapsed();
            });
    }
    ~FadeOutWatch() { QObject::disconnect(m_connection); }
    FadeOutWatch(const FadeOutWatch &) = delete;
    FadeOutWatch &operator=(const FadeOutWatch &) = delete;

    bool started() const { return m_startedAt >= 0; }
    qint64 startedAt() const { return m_startedAt; }

private:
    QMetaObject::Connection m_connection;
    qint64 m_startedAt = -1;
};

} // namespace

void TestSToast::initTestCase()
{
    // The offscreen platform cannot fade windows and says so on every
    // animation step; the opacity is still tracked by the widget.
    defaultHandler = qInstallMessageHandler(dropOffscreenNotices);
    // The toast's font as the program resolves it: the CJK face, whose
    // lines are taller than the platform's default face's.
    installFontSubstitutions();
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
    const FadeOutWatch fadeOut(m_toast, clock);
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
    QTRY_VERIFY_WITH_TIMEOUT(fadeOut.started(), expectedTime + kSlack);
    QVERIFY2(fadeOut.startedAt() >= expectedTime, qPrintable(QString::number(fadeOut.startedAt())));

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
    const FadeOutWatch fadeOut(m_toast, clock);
    m_toast->setMessageVDuration(QStringLiteral("second"), 2000);
    QCOMPARE(label(m_toast)->text(), QStringLiteral("second"));
    // It fades in again from transparent.
    QVERIFY(m_toast->windowOpacity() < 0.5);
    QTRY_VERIFY_WITH_TIMEOUT(fullyShown(m_toast), 300 + kSlack);

    // The first toast's time would end 1000 ms from now; the second keeps it.
    QTRY_VERIFY_WITH_TIMEOUT(fadeOut.started(), 2000 + kSlack);
    QVERIFY2(fadeOut.startedAt() >= 2000, qPrintable(QString::number(fadeOut.startedAt())));
    QTRY_VERIFY_WITH_TIMEOUT(!m_toast->isVisible(), 300 + kSlack);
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
    const FadeOutWatch fadeOut(m_toast, clock); // the old fade-out has begun: not noted
    m_toast->setMessageVDuration(QStringLiteral("coming"), 1500);
    QCOMPARE(label(m_toast)->text(), QStringLiteral("coming"));
    QTRY_VERIFY_WITH_TIMEOUT(fullyShown(m_toast), 300 + kSlack);

    // The old fade-out's close must not take the new toast away.
    QTRY_VERIFY_WITH_TIMEOUT(fadeOut.started() || !m_toast->isVisible(), 1500 + kSlack);
    QVERIFY(fadeOut.started());
    QVERIFY2(fadeOut.startedAt() >= 1500, qPrintable(QString::number(fadeOut.startedAt())));
    QTRY_VERIFY_WITH_TIMEOUT(!m_toast->isVisible(), 300 + kSlack);
    QVERIFY(clock.elapsed() >= 1500 + 250);
}

void TestSToast::everyMessageShowsWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("grows"); // the text needs more than 200 x 100

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("short") << QStringLiteral("OK") << false;
    QTest::newRow("long") << QStringLiteral("Only 'Normal Mode' can Open! ").repeated(4) << true;
    QTest::newRow("chinese") << QStringLiteral("只有在正常模式才能进入！") << false;
    QTest::newRow("file and reason")
        << QStringLiteral("Could not write the records database "
                          "/home/production-line-7/.local/share/orvane/records.sqlite: "
                          "attempt to write a readonly database")
        << true;
    QTest::newRow("one long word") << QStringLiteral("x").repeated(40) << true;

    // The program's own toasts, in every language it ships.
    struct Message {
        const char *context;
        const char *source;
        bool grows;
    };
    const Message messages[] = {
        { "main", "Only Normal Mode can Entering!", false },
        { "OrvNetworkManager", "Network Error!", false },
        { "GimbalController",
          "Could not write the records database %1: %2. The record is kept and written again "
          "later.",
          true },
    };
    for (const char *language : { "en", "ja_JP", "zh_CN", "zh_HK", "zh_TW" }) {
        QTranslator translator;
        QVERIFY(translator.load(
            QStringLiteral(":/languages/OrvaneToolsLanguage_%1.qm").arg(QLatin1String(language))));
        for (const Message &message : messages) {
            QString text = translator.translate(message.context, message.source);
            QVERIFY2(!text.isEmpty(), message.source);
            if (text.contains(QLatin1String("%2"))) {
                text = text.arg(QStringLiteral("/home/line-7/OrvaneTools/records.db"),
                                QStringLiteral("attempt to write a readonly database"));
            }
            QTest::addRow("%s %.30s", language, message.source) << text << message.grows;
        }
    }
    QTest::newRow("console") << QStringLiteral("请确认输入的数据是16进制") << false;
}

void TestSToast::everyMessageShowsWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, grows);

    m_toast->setMessageVDuration(text, 300);
    QVERIFY(m_toast->isVisible());
    QCoreApplication::processEvents();
    QLabel *shown = label(m_toast);
    QCOMPARE(shown->text(), text);

    // The label paints the text wrapped within its own contents; all of it
    // must fit there, and the label within the box.
    const QRect room = shown->contentsRect().marginsRemoved(
        QMargins(shown->margin(), shown->margin(), shown->margin(), shown->margin()));
    const QRect painted = QFontMetrics(shown->font())
                              .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    QVERIFY2(room.contains(painted, false) || text.isEmpty(),
             qPrintable(QStringLiteral("text needs %1 x %2, label gives %3 x %4")
                            .arg(painted.width()).arg(painted.height())
                            .arg(room.width()).arg(room.height())));
    QVERIFY(QRect(QPoint(), m_toast->size()).contains(shown->geometry()));

    // Short texts keep the usual box; a long one widens it within bounds.
    if (grows) {
        QVERIFY2(m_toast->width() > 200 || m_toast->height() > 100,
                 qPrintable(QStringLiteral("%1 x %2").arg(m_toast->width()).arg(m_toast->height())));
        QVERIFY(m_toast->width() <= 440 && m_toast->height() <= 300);
    } else {
        QCOMPARE(m_toast->size(), QSize(200, 100));
    }
    // Wherever its size, the box stays in the middle of the screen and the
    // label in the middle of the box.
    const QRect screen = m_toast->screen()->geometry();
    QVERIFY((m_toast->geometry().center() - screen.center()).manhattanLength() <= 1);
    QVERIFY(qAbs(shown->geometry().center().x() - m_toast->width() / 2) <= 1);
    QVERIFY(qAbs(shown->geometry().center().y() - m_toast->height() / 2) <= 1);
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
    // Proof that the window system has the toast on the screen before
    // looking at who holds the focus.
    QVERIFY(QTest::qWaitForWindowExposed(m_toast));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &records);
    QCOMPARE(QApplication::focusWidget(), scanner);

    // Whatever asks to activate it (a click on it, the window manager) is
    // refused: Qt itself declines the request and says why.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("WindowDoesNotAcceptFocus")));
    m_toast->activateWindow();
    // The X server handles requests in order: once the move asked for after
    // the activation has come back, the activation has been handled too.
    QSignalSpy moved(records.windowHandle(), &QWindow::xChanged);
    records.move(records.pos() + QPoint(7, 0));
    QVERIFY(moved.wait());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), &records);
    QCOMPARE(QApplication::focusWidget(), scanner);

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7C1"));
    QCOMPARE(scanner->text(), QStringLiteral("KA7C1"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_toast->isVisible(), 600 + 300 + kSlack);
    QCOMPARE(QApplication::focusWidget(), scanner);
}

QTEST_MAIN(TestSToast)
#include "tst_stoast.moc"
