/*
 * Compares what ScreenToolsController reports with what Qt itself reports on the same machine, and
 * checks its platform flags against rows chosen at compile time. Each controller test builds its
 * own instance and shares no state. The font test needs no controller: it installs the
 * substitutions and then asks Qt which family a name leads to.
 */
#include "app/theme/fontsubstitutions.h"
#include "app/theme/screentoolscontroller.h"

#include <QCursor>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

// What the screen tools tell QML about this platform and the pointer, and
// the font names the QML and the toast ask for.
class TestScreenToolsController : public QObject
{
    Q_OBJECT

private slots:
    void platformFlags_data();
    void platformFlags();
    void fixedFontIsTheSystems();
    void mouseFollowsThePointer();
    void fontNamesResolve_data();
    void fontNamesResolve();
};

void TestScreenToolsController::platformFlags_data()
{
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<bool>("expected");

    QTest::newRow("isAndroid") << QByteArray("isAndroid") << false;
    QTest::newRow("isiOS") << QByteArray("isiOS") << false;
    QTest::newRow("isMobile") << QByteArray("isMobile") << false;
    QTest::newRow("isDebug") << QByteArray("isDebug") << false;
    QTest::newRow("isSerialAvailable") << QByteArray("isSerialAvailable") << true;
#if defined(Q_OS_MACOS)
    // Each branch expects exactly one of the three desktop flags to be true. On any other system
    // just the five rows above run.
    QTest::newRow("isMacOS") << QByteArray("isMacOS") << true;
    QTest::newRow("isLinux") << QByteArray("isLinux") << false;
    QTest::newRow("isWindows") << QByteArray("isWindows") << false;
#elif defined(Q_OS_LINUX)
    QTest::newRow("isMacOS") << QByteArray("isMacOS") << false;
    QTest::newRow("isLinux") << QByteArray("isLinux") << true;
    QTest::newRow("isWindows") << QByteArray("isWindows") << false;
#endif
}

void TestScreenToolsController::platformFlags()
{
    QFETCH(QByteArray, flag);
    QFETCH(bool, expected);

    ScreenToolsController controller;
    const int index = controller.metaObject()->indexOfProperty(flag.constData());
    // Needed before the value is compared: an unknown property reads as an invalid QVariant, whose
    // toBool() is false, so a misspelt flag would pass wherever false is expected.
    QVERIFY(index >= 0);
    // A constant property has no change signal to wait for, so QML may read it once.
    QVERIFY(controller.metaObject()->property(index).isConstant());
    QCOMPARE(controller.property(flag.constData()).toBool(), expected);
    QVERIFY(controller.iOSDevice().isEmpty());
}

void TestScreenToolsController::fixedFontIsTheSystems()
{
    ScreenToolsController controller;
    QCOMPARE(controller.fixedFontFamily(),
             QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    // Rules out the case where both sides of the comparison are empty.
    QVERIFY(!controller.fixedFontFamily().isEmpty());
}

void TestScreenToolsController::mouseFollowsThePointer()
{
    ScreenToolsController controller;
    QCursor::setPos(120, 80);
    // Compared with the position Qt reports and not with 120, 80, since the platform may place the
    // pointer elsewhere.
    QCOMPARE(controller.mouseX(), QCursor::pos().x());
    QCOMPARE(controller.mouseY(), QCursor::pos().y());
    const QPoint first(controller.mouseX(), controller.mouseY());

    QCursor::setPos(300, 200);
    QCOMPARE(controller.mouseX(), QCursor::pos().x());
    QCOMPARE(controller.mouseY(), QCursor::pos().y());
    // Without this, a pointer that never moved would satisfy the comparisons above.
    QVERIFY(QPoint(controller.mouseX(), controller.mouseY()) != first);
}

void TestScreenToolsController::fontNamesResolve_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("resolved");

    QTest::newRow("OrvText's face") << "opensans" << "Open Sans";
    QTest::newRow("the semibold face") << "opensans-demibold" << "Open Sans";
    QTest::newRow("the toast's face") << QStringLiteral("宋体") << "WenQuanYi Micro Hei";
}

void TestScreenToolsController::fontNamesResolve()
{
    QFETCH(QString, asked);
    QFETCH(QString, resolved);

    // Must run before the QFont below is resolved, because the names asked for are aliases and not
    // family names.
    installFontSubstitutions();
    if (!QFontDatabase().families().contains(resolved))
        QSKIP("the font is not installed on this machine");
    // The semibold face may report itself under its own family name.
    const QString family = QFontInfo(QFont(asked)).family();
    // A prefix match lets both "Open Sans" and "Open Sans Semibold" pass for the semibold row.
    QVERIFY2(family.startsWith(resolved), qPrintable(family));
}

QTEST_MAIN(TestScreenToolsController)
#include "tst_screentoolscontroller.moc"
