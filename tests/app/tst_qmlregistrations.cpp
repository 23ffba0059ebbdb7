/*
 * Checks what QML can do with the registered types by compiling small snippets and looking at the
 * object or the error text that comes back. The application object is built in main before the
 * tests run, the common registrations are made once in initTestCase, and each test then starts a
 * fresh engine, which sees them because type registrations belong to the process. The snippets go
 * through create(), which returns null on failure.
 */
#include "app/gimbalcontroller.h"
#include "app/orvapplication.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <memory>

// What QML may do with the program's types: use the objects the controller
// hands out but never create one, and reach the controller as a singleton.
class TestQmlRegistrations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void uncreatableTypesSayReferenceOnly_data();
    void uncreatableTypesSayReferenceOnly();
    void controllerIsASingleton();
    void controllerCannotBeCreated();
    void paletteIsCreatable();

private:
    std::unique_ptr<QObject> create(QQmlEngine &engine, const QByteArray &qml,
                                    QString *errors = nullptr);
};

// Errors are read after create(), so they cover compiling as well as instantiating. They are
// appended one per line, so a caller that reuses the string clears it first. The component dies on
// return while the object lives on with the caller, who declares the engine earlier so that the
// object is destroyed before it.
std::unique_ptr<QObject> TestQmlRegistrations::create(QQmlEngine &engine, const QByteArray &qml,
                                                      QString *errors)
{
    QQmlComponent component(&engine);
    // The text is compiled from memory; the URL serves as the base address and as the file name in
    // error messages.
    component.setData(qml, QUrl(QStringLiteral("qrc:/snippet.qml")));
    std::unique_ptr<QObject> object(component.create());
    if (errors) {
        for (const QQmlError &error : component.errors())
            *errors += error.toString() + QLatin1Char('\n');
    }
    return object;
}

void TestQmlRegistrations::initTestCase()
{
    orvApp()->_initQmlCommon();
}

void TestQmlRegistrations::uncreatableTypesSayReferenceOnly_data()
{
    QTest::addColumn<QByteArray>("type");

    QTest::newRow("OrvGimbal") << QByteArray("OrvGimbal");
    QTest::newRow("UpgradeManager") << QByteArray("UpgradeManager");
    QTest::newRow("ParametersManager") << QByteArray("ParametersManager");
    QTest::newRow("SettingsManager") << QByteArray("SettingsManager");
    QTest::newRow("VisualDeviceManager") << QByteArray("VisualDeviceManager");
    QTest::newRow("OrvNetworkManager") << QByteArray("OrvNetworkManager");
    QTest::newRow("GimbalUpgradeBean") << QByteArray("GimbalUpgradeBean");
    QTest::newRow("QmlObjectListModel") << QByteArray("QmlObjectListModel");
    QTest::newRow("AppInfoBean") << QByteArray("AppInfoBean");
}

void TestQmlRegistrations::uncreatableTypesSayReferenceOnly()
{
    QFETCH(QByteArray, type);
    QQmlEngine engine;

    // The type is known: a property of it is fine.
    QString errors;
    auto holder = create(engine,
                         "import QtQml 2.0\nimport GimbalController 1.0\n"
                         "QtObject { property " + type + " held: null }",
                         &errors);
    QVERIFY2(holder, qPrintable(errors));

    errors.clear();
    auto created = create(engine, "import GimbalController 1.0\n" + type + " {}", &errors);
    QVERIFY(!created);
    // An unregistered type would also give a null object, so the message has to tell a refused
    // type from an unknown one.
    QVERIFY2(errors.contains(QStringLiteral("Reference only")), qPrintable(errors));
}

// Two objects from one engine must hold the very pointer that gimbalController() returns in C++,
// which shows that QML did not get an instance of its own.
void TestQmlRegistrations::controllerIsASingleton()
{
    QQmlEngine engine;
    QString errors;
    auto first = create(engine,
                        "import QtQml 2.0\nimport GimbalController 1.0\n"
                        "QtObject {\n"
                        "  property QtObject controller: GimbalController\n"
                        "  property bool userUi: GimbalController.isUserAppUI\n"
                        "  property int tag: GimbalController.getSystemTag()\n"
                        "  property QtObject gimbal: GimbalController.orvGimbal\n"
                        "  property QtObject settings: GimbalController.settingsManager\n"
                        "}",
                        &errors);
    QVERIFY2(first, qPrintable(errors));
    auto second = create(engine,
                         "import QtQml 2.0\nimport GimbalController 1.0\n"
                         "QtObject { property QtObject controller: GimbalController }");
    QVERIFY(second);

    auto *controller = qobject_cast<GimbalController *>(
        first->property("controller").value<QObject *>());
    QVERIFY(controller);
    QCOMPARE(controller, gimbalController());
    QCOMPARE(second->property("controller").value<QObject *>(), controller);
    // The expected true and 1 differ from the defaults false and 0 of these QML properties, so a
    // binding that assigned nothing cannot pass.
    QCOMPARE(first->property("userUi").toBool(), true);
    QCOMPARE(first->property("tag").toInt(), 1);
    QCOMPARE(first->property("gimbal").value<QObject *>(), controller->orvGimbal());
    QCOMPARE(first->property("settings").value<QObject *>(), controller->settingsManager());
}

void TestQmlRegistrations::controllerCannotBeCreated()
{
    QQmlEngine engine;
    QString errors;
    auto created = create(engine, "import GimbalController 1.0\nGimbalController {}", &errors);
    QVERIFY(!created);
    // The wording is left open here, unlike the fixed message of the reference-only types.
    QVERIFY(!errors.isEmpty());
}

void TestQmlRegistrations::paletteIsCreatable()
{
    QQmlEngine engine;
    QString errors;
    auto palette = create(engine, "import OrvScreenToolsController 1.0\nScreenPalette {}",
                          &errors);
    QVERIFY2(palette, qPrintable(errors));
}

// QTEST_MAIN would create a plain Qt application, while initTestCase goes through orvApp(), so
// main builds an OrvApplication itself. Declared first, it outlives the test object.
int main(int argc, char *argv[])
{
    OrvApplication application(argc, argv);
    TestQmlRegistrations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qmlregistrations.moc"
