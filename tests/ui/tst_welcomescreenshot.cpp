#include "imagedifference.h"

#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"
#include "app/settingsmanager.h"
#include "app/theme/fontsubstitutions.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The welcome page as it is drawn on a real (virtual) X display, compared
// with reference pictures: a missing picture, boxes in place of Chinese
// glyphs or a broken layout changes far more pixels than the tolerance.
//
// Run again at QT_SCALE_FACTOR=2 (tst_welcomescreenshot_2x), the page is
// compared with references of their own, "NAME@2x.png": the pictures drawn
// there are the @2x twins.
//
// To renew the references after an intended change of the look, run the
// test with ORV_SCREENSHOT_OUTPUT set to a directory, look at the pictures
// it writes there, and copy them to tests/ui/reference.
class TestWelcomeScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void welcomePage_data();
    void welcomePage();

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

void TestWelcomeScreenshot::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("screenshots are taken on an X display (run under xvfb-run)");

    installFontSubstitutions();
    orvApp()->_initQmlCommon();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(orvApp()->_initQmlAppEngine(m_engine.get()));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0));
    QVERIFY(m_window);
    m_window->resize(980, 640);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestWelcomeScreenshot::cleanupTestCase()
{
    m_engine.reset();
}

void TestWelcomeScreenshot::welcomePage_data()
{
    QTest::addColumn<int>("languageId");
    QTest::addColumn<QString>("reference");

    QTest::newRow("English") << int(SettingsManager::English) << "welcome_en.png";
    QTest::newRow("Chinese") << int(SettingsManager::SimplifiedChinese) << "welcome_zh_CN.png";
}

void TestWelcomeScreenshot::welcomePage()
{
    QFETCH(int, languageId);
    QFETCH(QString, reference);

    gimbalController()->orvGimbal()->refreshGimbal();
    // Picked in the header, as a user picks it.
    QObject *languageBox = m_window->findChild<QObject *>(QStringLiteral("selectLanguageCb"));
    QVERIFY(languageBox);
    languageBox->setProperty("currentIndex", languageId);
    QCOMPARE(int(gimbalController()->settingsManager()->languageId()), languageId);
    if (m_window->devicePixelRatio() > 1)
        reference.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
    const QString mismatch = screenshotMismatch(grabSettled(m_window),
                                                QStringLiteral(ORV_REFERENCE_DIR), reference);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

int main(int argc, char **argv)
{
    prepareScreenshotRendering();
    OrvApplication application(argc, argv);
    TestWelcomeScreenshot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_welcomescreenshot.moc"
