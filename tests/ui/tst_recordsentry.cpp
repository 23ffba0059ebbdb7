/*
 * Loads the application's QML once and runs the tests against that one engine and window, with the
 * stored password cleared before each run. A test queues the boxes it expects in a DialogScript,
 * triggers the entry, waits for the script to finish and, where the outcome matters, checks
 * gimbalController()->barcodeWindow(). That pointer outlives a test: it is null until a right
 * password has been accepted, and closing the window does not reset it. The refusal tests
 * therefore have to stay declared before the one that succeeds, since Qt Test runs slots in
 * declaration order.
 */
#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "app/settingsmanager.h"
#include "config/configsettings.h"
#include "config/settingkeys.h"
#include "records/barcodewindow.h"

#include "dialogscript.h"
#include "windowmenus.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The way into the records window from the real main window: the "Product"
// menu's item and the Ctrl+Shift+R shortcut, both behind the records password.
class TestRecordsEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void unsetPasswordExplainsAndAsksNothing();
    void refusedEntries_data();
    void refusedEntries();
    void rightPasswordTwiceShowsOneWindowRaised();
    void shortcutOpensThePrompt();

private:
    QObject *object(const char *name) const;
    void triggerMenuItem();

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Owned by the engine as its first root object, so it dangles once m_engine is reset.
    QQuickWindow *m_window = nullptr;
};

namespace {

const QString kPasswordKey = QLatin1String(OrvSettingKeys::RecordsPassword);
// As the English translation shows them.
const QString kPrompt = QStringLiteral("Enter password:");
const QString kWrong
    = QStringLiteral("Wrong password! No access; ask the application developers for permission.");

} // namespace

void TestRecordsEntry::initTestCase()
{
    orvApp()->_initQmlCommon();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(orvApp()->_initQmlAppEngine(m_engine.get()));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // The expected box texts are the English ones, so the language is fixed before a test opens a
    // box.
    gimbalController()->settingsManager()->setLanguageId(SettingsManager::English);
}

void TestRecordsEntry::cleanupTestCase()
{
    m_engine.reset();
    QFile::remove(OrvConfig::filePath());
}

void TestRecordsEntry::init()
{
    // Runs before each data row too, so a password set by one row or test never reaches the next.
    OrvConfig::setSecret(kPasswordKey, QString());
}

QObject *TestRecordsEntry::object(const char *name) const
{
    return m_window->findChild<QObject *>(QLatin1String(name));
}

void TestRecordsEntry::triggerMenuItem()
{
    // The menu's items are made when the bar is first reached.
    QObject *menu = openWindowMenu(m_window, QStringLiteral("Product"));
    QVERIFY(menu);
    QObject *item = menu->findChild<QObject *>(QStringLiteral("productionRecordsItem"));
    QVERIFY(item);
    // Emits the item's signal by name, so the menu need not be opened; handlers in this thread run
    // inside the call, which is why callers queue their boxes first.
    QVERIFY(QMetaObject::invokeMethod(item, "triggered"));
}

void TestRecordsEntry::unsetPasswordExplainsAndAsksNothing()
{
    DialogScript dialogs;
    dialogs.expectContaining(OrvDialogs::Kind::Information,
                             QStringLiteral("--set-secret records-password"));
    triggerMenuItem();
    QVERIFY(dialogs.waitUntilDone());
    QVERIFY(!gimbalController()->barcodeWindow());
}

void TestRecordsEntry::refusedEntries_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    // The right password is typed here but goes unused, because a cancelled box returns no text:
    // cancelling alone must refuse.
    QTest::newRow("cancel") << true << QStringLiteral("s3cret-Pw");
    QTest::newRow("empty") << false << QString();
    // Differs from the stored password only in the case of one letter, and the next row only by a
    // trailing space, so a comparison that ignored case or trimmed its input would fail here.
    QTest::newRow("wrong") << false << QStringLiteral("s3cret-pw");
    QTest::newRow("longer") << false << QStringLiteral("s3cret-Pw ");
}

void TestRecordsEntry::refusedEntries()
{
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QVERIFY(OrvConfig::setSecret(kPasswordKey, QStringLiteral("s3cret-Pw")));
    QVERIFY(!gimbalController()->barcodeWindow());

    DialogScript dialogs;
    dialogs.setObserver([](const OrvDialogs::Request &r) {
        if (r.kind == OrvDialogs::Kind::TextInput) {
            // The title is expected in Chinese even with English chosen; only the prompt is
            // compared in English.
            QCOMPARE(r.title, QStringLiteral("密码"));
            QCOMPARE(r.echoMode, QLineEdit::Password);
            QVERIFY(r.initialText.isEmpty());
        }
    });
    dialogs.expect(OrvDialogs::Kind::TextInput, kPrompt,
                   cancel ? DialogScript::cancelled() : DialogScript::accepted(typed));
    // Cancelling ends with the prompt, while a refused password brings a second box: the "longer"
    // row expects two, the "cancel" row one.
    if (!cancel)
        dialogs.expect(OrvDialogs::Kind::Information, kWrong);
    triggerMenuItem();
    QVERIFY(dialogs.waitUntilDone());
    QVERIFY(!gimbalController()->barcodeWindow());
}

void TestRecordsEntry::rightPasswordTwiceShowsOneWindowRaised()
{
    QVERIFY(OrvConfig::setSecret(kPasswordKey, QStringLiteral("s3cret-Pw")));
    {
        DialogScript dialogs;
        dialogs.expect(OrvDialogs::Kind::TextInput, kPrompt,
                       DialogScript::accepted(QStringLiteral("s3cret-Pw")));
        triggerMenuItem();
        QVERIFY(dialogs.waitUntilDone());
    }
    // A QPointer turns null if the window is deleted, so a window destroyed on closing and made
    // anew would fail the comparison below.
    QPointer<BarcodeWindow> first = gimbalController()->barcodeWindow();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    // Closing only hides the window; the second entry must ask for the password again and show
    // this same object.
    first->close();
    QVERIFY(!first->isVisible());
    {
        DialogScript dialogs;
        dialogs.expect(OrvDialogs::Kind::TextInput, kPrompt,
                       DialogScript::accepted(QStringLiteral("s3cret-Pw")));
        triggerMenuItem();
        QVERIFY(dialogs.waitUntilDone());
    }
    QCOMPARE(gimbalController()->barcodeWindow(), first.data());
    QVERIFY(first->isVisible());
}

void TestRecordsEntry::shortcutOpensThePrompt()
{
    QVERIFY(OrvConfig::setSecret(kPasswordKey, QStringLiteral("s3cret-Pw")));
    DialogScript dialogs;
    dialogs.expect(OrvDialogs::Kind::TextInput, kPrompt, DialogScript::cancelled());
    m_window->requestActivate();
    // Shortcuts are matched against the active window, so the key press has to wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QTest::keyClick(m_window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(dialogs.waitUntilDone());
}

int main(int argc, char **argv)
{
    OrvApplication application(argc, argv);
    TestRecordsEntry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_recordsentry.moc"
