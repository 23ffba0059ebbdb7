/*
 * Exercises ScreenPalette from four sides: its C++ getters and setters, its Qt properties read by
 * name, its paletteChanged signal, and a QML binding. Qt Test runs init() before each test
 * function and each data row, so a test may end on Light and the next still begins on Dark.
 * Written colours get no such reset, so the two tests that write one save the old value first and
 * put it back as their last step. The expected colours elsewhere depend on that.
 */
#include "app/theme/screenpalette.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The palette's colour table is shared by every instance and follows one
// global theme, so each test puts the theme back and keeps the table as the
// program starts with it.
class TestScreenPalette : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds this slot by its name and runs it as setup, not as a test; under another name
    // it would be run once as a test.
    void init();

    void colourTable_data();
    void colourTable();
    void newInstanceReadsDarkEnabled();
    void themeChangeSignalsEveryInstanceOnce();
    void colourGroupIsPerInstance();
    void writtenColourReachesEveryInstance();
    void laterInstanceKeepsWrittenColours();
    void qmlReadsAndFollowsThePalette();
};

void TestScreenPalette::init()
{
    // A temporary instance is enough, because the theme is not kept in the object: it stays in
    // force after this palette is destroyed.
    ScreenPalette palette;
    palette.setGlobalTheme(ScreenPalette::Dark);
}

void TestScreenPalette::colourTable_data()
{
    // Values in a row are streamed in the order of these columns. The name is a QByteArray because
    // property() takes a C string.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("lightDisabled");
    QTest::addColumn<QString>("lightEnabled");
    QTest::addColumn<QString>("darkDisabled");
    QTest::addColumn<QString>("darkEnabled");

    // Rows where the themes or the groups differ, and the plain ones at the
    // ends of the table.
    QTest::newRow("window") << QByteArray("window") << "#ffffff" << "#ffffff" << "#222222" << "#222222";
    // All four values differ here, so mixing up the theme or the group shows at once: Light and
    // disabled must give "#9d9d9d", Dark and enabled "#ffffff".
    QTest::newRow("text") << QByteArray("text") << "#9d9d9d" << "#000000" << "#707070" << "#ffffff";
    QTest::newRow("button") << QByteArray("button") << "#ffffff" << "#ffffff" << "#707070" << "#626270";
    QTest::newRow("buttonText") << QByteArray("buttonText") << "#9d9d9d" << "#000000" << "#202020" << "#ffffff";
    QTest::newRow("buttonHighlight") << QByteArray("buttonHighlight") << "#e4e4e4" << "#946120" << "#3a3a3a" << "#fff291";
    QTest::newRow("buttonHighlightText") << QByteArray("buttonHighlightText") << "#2c2c2c" << "#ffffff" << "#2c2c2c" << "#000000";
    QTest::newRow("textField") << QByteArray("textField") << "#ffffff" << "#ffffff" << "#707070" << "#ffffff";
    QTest::newRow("textFieldText") << QByteArray("textFieldText") << "#808080" << "#000000" << "#000000" << "#000000";
    QTest::newRow("mapIndicatorChild") << QByteArray("mapIndicatorChild") << "#585858" << "#766043" << "#585858" << "#766043";
    QTest::newRow("brandingPurple") << QByteArray("brandingPurple") << "#4a2c6d" << "#4a2c6d" << "#4a2c6d" << "#4a2c6d";
    // This row changes with the group but not with the theme; colorGreen below does the opposite.
    QTest::newRow("brandingBlue") << QByteArray("brandingBlue") << "#48d6ff" << "#6045c5" << "#48d6ff" << "#6045c5";
    QTest::newRow("colorGreen") << QByteArray("colorGreen") << "#009431" << "#009431" << "#00e04b" << "#00e04b";
    QTest::newRow("colorRed") << QByteArray("colorRed") << "#ed3939" << "#ed3939" << "#f32836" << "#f32836";
    QTest::newRow("alertText") << QByteArray("alertText") << "#000000" << "#000000" << "#000000" << "#000000";
    QTest::newRow("missionItemEditor") << QByteArray("missionItemEditor") << "#585858" << "#dbfef8" << "#585858" << "#585d83";
}

void TestScreenPalette::colourTable()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, lightDisabled);
    QFETCH(QString, lightEnabled);
    QFETCH(QString, darkDisabled);
    QFETCH(QString, darkEnabled);

    ScreenPalette palette;
    // Sets both selectors before reading, so no result depends on the call before it.
    // QColor::name() gives lower-case "#rrggbb" without alpha, which is the form the rows must
    // use.
    auto colourOf = [&](ScreenPalette::Theme theme, bool enabled) {
        palette.setGlobalTheme(theme);
        palette.setColorGroupEnabled(enabled);
        return palette.property(name.constData()).value<QColor>().name();
    };
    QCOMPARE(colourOf(ScreenPalette::Light, false), lightDisabled);
    QCOMPARE(colourOf(ScreenPalette::Light, true), lightEnabled);
    QCOMPARE(colourOf(ScreenPalette::Dark, false), darkDisabled);
    QCOMPARE(colourOf(ScreenPalette::Dark, true), darkEnabled);
}

void TestScreenPalette::newInstanceReadsDarkEnabled()
{
    ScreenPalette palette;
    // Dark comes from init(), while the enabled group is what a new instance starts with, since
    // nothing has set it here.
    QCOMPARE(palette.globalTheme(), ScreenPalette::Dark);
    QVERIFY(palette.colorGroupEnabled());
    QCOMPARE(palette.window(), QColor("#222222"));
    // Thirty colours, all of them filled.
    const QMetaObject *meta = palette.metaObject();
    int colours = 0;
    // Starting at propertyOffset() leaves out what QObject declares, such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.type() == QVariant::Color) {
            ++colours;
            // Reads the Dark, enabled entry of each colour; a default-constructed QColor is
            // invalid, so an entry left unset fails here under its property name.
            QVERIFY2(property.read(&palette).value<QColor>().isValid(), property.name());
        }
    }
    // Adding or removing a colour property means changing this number too.
    QCOMPARE(colours, 30);
}

void TestScreenPalette::themeChangeSignalsEveryInstanceOnce()
{
    ScreenPalette first;
    ScreenPalette second;
    QSignalSpy firstSpy(&first, &ScreenPalette::paletteChanged);
    QSignalSpy secondSpy(&second, &ScreenPalette::paletteChanged);

    // Only the first instance is told, yet both must signal once and the second must already read
    // the Light window colour.
    first.setGlobalTheme(ScreenPalette::Light);
    QCOMPARE(firstSpy.count(), 1);
    QCOMPARE(secondSpy.count(), 1);
    QCOMPARE(second.window(), QColor("#ffffff"));
    QCOMPARE(second.globalTheme(), ScreenPalette::Light);

    // The same theme again changes nothing.
    second.setGlobalTheme(ScreenPalette::Light);
    // The spies are not cleared, so a count still at 1 means the repeated call emitted nothing,
    // even though it came through the other instance.
    QCOMPARE(firstSpy.count(), 1);
    QCOMPARE(secondSpy.count(), 1);
}

void TestScreenPalette::colourGroupIsPerInstance()
{
    ScreenPalette disabled;
    ScreenPalette enabled;
    QSignalSpy disabledSpy(&disabled, &ScreenPalette::paletteChanged);
    QSignalSpy enabledSpy(&enabled, &ScreenPalette::paletteChanged);

    // Both instances start enabled, so from here they read different entries of the Dark theme:
    // "#707070" and "#ffffff", as in the text row of the table.
    disabled.setColorGroupEnabled(false);
    QCOMPARE(disabled.text(), QColor("#707070"));
    QCOMPARE(enabled.text(), QColor("#ffffff"));
    QCOMPARE(disabledSpy.count(), 1);
    QCOMPARE(enabledSpy.count(), 0);

    // Announced also when the value stays.
    disabled.setColorGroupEnabled(false);
    // Unlike setGlobalTheme(), this setter emits on each call, so a listener cannot take the
    // signal as proof that the value changed.
    QCOMPARE(disabledSpy.count(), 2);
}

void TestScreenPalette::writtenColourReachesEveryInstance()
{
    ScreenPalette writer;
    ScreenPalette reader;
    ScreenPalette disabledReader;
    // Done before the spies are attached, because this call emits paletteChanged itself and would
    // raise the count checked below from 1 to 2.
    disabledReader.setColorGroupEnabled(false);
    QSignalSpy readerSpy(&reader, &ScreenPalette::paletteChanged);
    QSignalSpy disabledSpy(&disabledReader, &ScreenPalette::paletteChanged);

    const QColor original = writer.text();
    // The write goes to the entry for the writer's own group, which is enabled. The reader shares
    // that group and sees the new colour.
    writer.setText(QColor("#123456"));
    QCOMPARE(reader.text(), QColor("#123456"));
    // Another colour group keeps its own entry but hears the change.
    QCOMPARE(disabledReader.text(), QColor("#707070"));
    QCOMPARE(readerSpy.count(), 1);
    QCOMPARE(disabledSpy.count(), 1);

    // Theme and group are the same as when the value was read, so it returns to the entry it came
    // from. Changing either of them before this line would put it into another one.
    writer.setText(original);
}

void TestScreenPalette::laterInstanceKeepsWrittenColours()
{
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto first = std::make_unique<ScreenPalette>();
    const QColor original = first->colorBlue();
    first->setColorBlue(QColor("#abcdef"));
    // No palette of this test is alive after this, so the colour can only survive outside the
    // instances.
    first.reset();

    // Constructing a palette must not fill the table with its starting values again, or the
    // written colour would be lost here.
    ScreenPalette later;
    QCOMPARE(later.colorBlue(), QColor("#abcdef"));
    later.setColorBlue(original);
}

void TestScreenPalette::qmlReadsAndFollowsThePalette()
{
    // Has to come before the component is compiled; the module name and version must match the
    // import line in the QML text.
    qmlRegisterType<ScreenPalette>("OrvScreenToolsController", 1, 0, "ScreenPalette");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.9\n"
                      "import OrvScreenToolsController 1.0\n"
                      "Item {\n"
                      "    property ScreenPalette palette: ScreenPalette {}\n"
                      "    property color shown: palette.window\n"
                      "}\n",
                      QUrl());
    // create() returns null when the QML fails to compile, and the caller owns the result.
    // Declared after the engine, the item is destroyed before it.
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    QCOMPARE(item->property("shown").value<QColor>(), QColor("#222222"));

    ScreenPalette elsewhere;
    // The change is made through a palette the QML knows nothing about. The item's own palette has
    // to announce it for the binding to run again, and the new value is expected without any event
    // processing in between.
    elsewhere.setGlobalTheme(ScreenPalette::Light);
    QCOMPARE(item->property("shown").value<QColor>(), QColor("#ffffff"));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestScreenPalette)
#include "tst_screenpalette.moc"
