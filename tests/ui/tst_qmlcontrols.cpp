/*
 * Loads each QML control by itself to check that it compiles and gives no warnings, then drives
 * single controls in small windows with synthetic mouse events. An interaction test passes a QML
 * snippet to show(), finds the parts by object name and compares their properties before, during
 * and after the input. The controls and their inner items are reached only through object names,
 * property names and invokable methods, so renaming one of these in the QML breaks the tests that
 * look it up. Each test builds its own engine or view, so no control state passes from one test to
 * the next.
 */
#include "quickitems.h"

#include "qmlwarnings.h"

#include "app/orvapplication.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The small controls the main window and its pages are built from, as the
// program carries them (compiled, under "qrc:/qml/Controls/ViewControls").
class TestQmlControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Qt Test runs a slot ending in "_data" before its namesake and then calls the namesake once
    // for each row, so the two names must stay in step.
    void everyControlLoads_data();
    void everyControlLoads();
    void controlsDirectoryIsComplete();

    void imageTextSwapsPictureWhileHeld_data();
    void imageTextSwapsPictureWhileHeld();
    void imageTextCaptionColours();
    void imageTextDisabledIsGreyAndSilent();
    void imageTextDisabledWhileHeld();
    void imageTextHover();

    void textSizesAndWrapping();
    void comboBoxShowsFlagAndPicksRow();
    void tipsDialogClosesWithItsButton();

private:
    // Shows `body` (QML using the controls) in a window of its own.
    std::unique_ptr<QQuickView> show(const QByteArray &body);
    static QQuickItem *child(QQuickView &view, const char *name);
};

namespace {

const QByteArray kImports = "import QtQuick 2.9\n"
                            "import QtQuick.Controls 2.5\n"
                            "import \"qrc:/qml/Controls/ViewControls\"\n";

// Until the pictures are part of the resources, their absence is not the
// controls' fault.
QStringList relevant(const QStringList &warnings)
{
    // Once the resource directory exists the list is returned unfiltered, and a single picture
    // that cannot be opened fails the test.
    if (QFileInfo(QStringLiteral(":/images/Resource")).isDir())
        return warnings;
    QStringList kept;
    for (const QString &warning : warnings) {
        // Only messages about pictures under this path are dropped; a type or binding error is
        // kept in either case.
        if (!warning.contains(QLatin1String("Cannot open: qrc:/images/")))
            kept << warning;
    }
    return kept;
}

// Gives window coordinates, which is what the QTest mouse calls expect. A 40 by 60 item at (100,
// 100) under the root gives (120, 130). The value is a snapshot, so the item must already have its
// final size and place.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

void TestQmlControls::initTestCase()
{
    // Qt Test calls this slot ahead of the test functions, so the common QML setup is done before
    // any of them creates an engine.
    orvApp()->_initQmlCommon();
}

// Failure is reported as a null pointer, because QVERIFY returns without a value and cannot be
// used in a function with a result. Callers therefore check the view before they look for items in
// it.
std::unique_ptr<QQuickView> TestQmlControls::show(const QByteArray &body)
{
    auto view = std::make_unique<QQuickView>();
    // The snippet is built with the view's own engine, so the engine lives as long as the items
    // shown. The component itself may go at the end of this function, since created objects do not
    // depend on it.
    QQmlComponent component(view->engine());
    // The source text comes from setData; the URL names the snippet in error messages and is the
    // base for relative paths.
    component.setData(kImports + body, QUrl(QStringLiteral("qrc:/tst_qmlcontrols/snippet.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    // Covers both a snippet that does not compile and one whose root is not a visual item; in the
    // second case the printed error text may be empty.
    if (!root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // The view takes ownership of the root item here and deletes it when the view is destroyed.
    view->setContent(QUrl(), nullptr, root);
    // Must follow setContent: by default a view takes the size of its root item, which would leave
    // a window of 40 by 60 for a lone button.
    view->resize(400, 300);
    view->show();
    // Mouse events and visibility checks need a window that is really on screen, so a view that is
    // never exposed counts as a failure.
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

QQuickItem *TestQmlControls::child(QQuickView &view, const char *name)
{
    // The search has to consider the root item too, because in several snippets the control named
    // "button" is the root itself.
    return findItem(view.rootObject(), QString::fromLatin1(name));
}

void TestQmlControls::everyControlLoads_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file : {"OrvText", "OrvButton", "OrvImage", "OrvImageText", "OrvComboBox",
                             "OrvColorImage", "OrvTextInput", "TipsDialog"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

void TestQmlControls::everyControlLoads()
{
    QFETCH(QString, file);
    // Created ahead of the engine and component so that messages given while the file loads are
    // collected as well.
    QmlWarningCollector warnings;
    QQmlEngine engine;
    QQmlComponent component(
        &engine, QUrl(QStringLiteral("qrc:/qml/Controls/ViewControls/%1.qml").arg(file)));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    const QStringList complaints = relevant(warnings.warnings());
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));
}

void TestQmlControls::controlsDirectoryIsComplete()
{
    const QStringList entries = QDir(QStringLiteral(":/qml/Controls/ViewControls")).entryList();
    const QStringList expected = {"OrvButton.qml",   "OrvColorImage.qml", "OrvComboBox.qml",
                                  "OrvImage.qml",    "OrvImageText.qml",  "OrvText.qml",
                                  "OrvTextInput.qml", "TipsDialog.qml",   "qmldir"};
    // Looks for missing names only; further entries in the directory do not fail the test.
    for (const QString &name : expected)
        QVERIFY2(entries.contains(name), qPrintable(name + " missing from " + entries.join(", ")));
}

void TestQmlControls::imageTextSwapsPictureWhileHeld_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("pressedPicture");

    QTest::newRow("picture pair") << "qrc:/images/Resource/shop_tmall_n.png"
                                  << "qrc:/images/Resource/shop_tmall_p.png";
    // Without "_n." in the name there is nothing to swap, so the same picture is expected while
    // the button is held.
    QTest::newRow("single picture") << "qrc:/images/Resource/upgrade_start_program.png"
                                    << "qrc:/images/Resource/upgrade_start_program.png";
    // Only the first "_n." is the pair's mark.
    QTest::newRow("first mark only") << "qrc:/images/Resource/a_n.b_n.png"
                                     << "qrc:/images/Resource/a_p.b_n.png";
}

void TestQmlControls::imageTextSwapsPictureWhileHeld()
{
    QFETCH(QString, picture);
    QFETCH(QString, pressedPicture);

    auto view = show("OrvImageText { objectName: 'button'; width: 40; height: 60; "
                     "sourceImg: '" + picture.toUtf8() + "' }");
    QVERIFY(view);
    QQuickItem *button = child(*view, "button");
    QQuickItem *img = child(*view, "img");
    QVERIFY(button && img);
    // The signal is declared in QML and has no C++ member pointer, so the spy needs the string
    // form. The same holds for the other click spies.
    QSignalSpy clicks(button, SIGNAL(click()));

    QCOMPARE(img->property("source").toUrl().toString(), picture);
    // Press and release are sent separately so that the held state can be read in between;
    // mouseClick would show only the end result.
    QTest::mousePress(view.get(), Qt::LeftButton, {}, centreOf(img));
    QCOMPARE(img->property("source").toUrl().toString(), pressedPicture);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, centreOf(img));
    QCOMPARE(img->property("source").toUrl().toString(), picture);
    QCOMPARE(clicks.count(), 1);
}

void TestQmlControls::imageTextCaptionColours()
{
    auto view = show("OrvImageText { objectName: 'button'; width: 40; height: 60; "
                     "textStr: 'Log'; hasShadow: true; "
                     "colorNormal: 'black'; colorPressed: '#555555' }");
    QVERIFY(view);
    QQuickItem *caption = child(*view, "tx");
    QQuickItem *shadow = child(*view, "shadowId");
    QQuickItem *img = child(*view, "img");
    QVERIFY(caption && shadow && img);

    // Compared as text, so the caption must hand on the colour exactly as the snippet spelled it;
    // "black" would not match "#000000".
    QCOMPARE(caption->property("colorText").toString(), QStringLiteral("black"));
    QVERIFY(shadow->isVisible());
    QTest::mousePress(view.get(), Qt::LeftButton, {}, centreOf(img));
    QCOMPARE(caption->property("colorText").toString(), QStringLiteral("#555555"));
    QVERIFY(!shadow->isVisible());
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, centreOf(img));
    QCOMPARE(caption->property("colorText").toString(), QStringLiteral("black"));
    QVERIFY(shadow->isVisible());
}

void TestQmlControls::imageTextDisabledIsGreyAndSilent()
{
    auto view = show("OrvImageText { objectName: 'button'; width: 40; height: 60; "
                     "enabled: false; textStr: 'Start Upgrade'; "
                     "sourceImg: 'qrc:/images/Resource/shop_jd_n.png' }");
    QVERIFY(view);
    QQuickItem *button = child(*view, "button");
    QQuickItem *caption = child(*view, "tx");
    QQuickItem *img = child(*view, "img");
    QVERIFY(button && caption && img);
    QSignalSpy clicks(button, SIGNAL(click()));

    // Parsed into a colour first, so any spelling of this grey is accepted: "#888" and "#888888"
    // both give 0x88 in each channel.
    QCOMPARE(QColor(caption->property("colorText").toString()), QColor(0x88, 0x88, 0x88));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(img));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(img->property("source").toUrl().toString(),
             QStringLiteral("qrc:/images/Resource/shop_jd_n.png"));
}

void TestQmlControls::imageTextDisabledWhileHeld()
{
    auto view = show("OrvImageText { objectName: 'button'; width: 40; height: 60; "
                     "sourceImg: 'qrc:/images/Resource/email_n.png' }");
    QVERIFY(view);
    QQuickItem *button = child(*view, "button");
    QQuickItem *caption = child(*view, "tx");
    QQuickItem *img = child(*view, "img");
    QVERIFY(button && caption && img);
    QSignalSpy clicks(button, SIGNAL(click()));

    QTest::mousePress(view.get(), Qt::LeftButton, {}, centreOf(img));
    // Disabling an item takes the mouse grab away from it and its children, so the release that
    // follows must not complete a click.
    button->setEnabled(false);
    QTest::mouseRelease(view.get(), Qt::LeftButton, {}, centreOf(img));
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(QColor(caption->property("colorText").toString()), QColor(0x88, 0x88, 0x88));
    // The held picture does not stay behind.
    QCOMPARE(img->property("source").toUrl().toString(),
             QStringLiteral("qrc:/images/Resource/email_n.png"));
}

void TestQmlControls::imageTextHover()
{
    auto view = show("Item { OrvImageText { objectName: 'button'; x: 100; y: 100; "
                     "width: 40; height: 60; hasRing: true } }");
    QVERIFY(view);
    QQuickItem *button = child(*view, "button");
    QQuickItem *overlay = child(*view, "hoverImgRect");
    QQuickItem *ring = child(*view, "ring");
    QVERIFY(button && overlay && ring);
    QVERIFY(ring->isVisible());

    QVERIFY(!overlay->isVisible());
    // Starts outside the button, which covers 100 to 140 across and 100 to 160 down, so that the
    // next move enters it.
    QTest::mouseMove(view.get(), QPoint(5, 5));
    QTest::mouseMove(view.get(), centreOf(button));
    QTRY_VERIFY(overlay->isVisible());
    QVERIFY(button->property("isHovered").toBool());

    // A click hides the overlay although the pointer stays.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(button));
    QVERIFY(!overlay->isVisible());
    QVERIFY(!button->property("isHovered").toBool());
}

void TestQmlControls::textSizesAndWrapping()
{
    auto view = show("Item { OrvText { objectName: 'short'; text: 'Version:' }\n"
                     "OrvText { objectName: 'long'; y: 40; fontPointSize: midFont; "
                     "text: 'Press and hold the Mode Button, press the Power Button with the "
                     "other hand to enter the Boot Mode.' } }");
    QVERIFY(view);
    QQuickItem *shortText = child(*view, "short");
    QQuickItem *longText = child(*view, "long");
    QVERIFY(shortText && longText);

    QCOMPARE(shortText->property("fontPointSize").toInt(), 9);
#ifdef Q_OS_MACOS
    QCOMPARE(longText->property("midFont").toInt(), 11);
#else
    QCOMPARE(longText->property("midFont").toInt(), 10);
#endif
    // The outer item is the box and "txContent" is the text inside it; the checks below compare
    // the two sizes.
    QQuickItem *inner = findItem(longText, QStringLiteral("txContent"));
    QVERIFY(inner);
    // The box is its text plus one pixel on every side.
    QCOMPARE(longText->width(), inner->width() + 2);
    QCOMPARE(longText->height(), inner->height() + 2);

    // Taken before a width is set, while the long text still stands on one line. More than twice
    // this height afterwards means at least three lines.
    const qreal oneLine = inner->height();
    // An untyped QML function takes its arguments as QVariant, so a plain int argument would not
    // match. A text width of 120 must give a box of 122.
    QVERIFY(QMetaObject::invokeMethod(longText, "setTextWith", Q_ARG(QVariant, 120)));
    QCOMPARE(inner->width(), 120.0);
    QVERIFY(inner->height() > oneLine * 2);
    QCOMPARE(longText->width(), 122.0);
}

void TestQmlControls::comboBoxShowsFlagAndPicksRow()
{
    // Both models list the languages in the same order, so one index stands for a name and its
    // flag. Rows 0 and 1 share a picture, so only a move to row 2 or 3 can show that the flag
    // follows the choice.
    auto view = show(
        "Item { OrvComboBox { objectName: 'box'; width: 120; height: 30;\n"
        "  model: ['简体中文', '繁體中文', 'English', '日本語']\n"
        "  itemModel: ListModel {\n"
        "    ListElement { languageText: '简体中文'; languageImg: 'qrc:/images/Resource/language_chinese.png' }\n"
        "    ListElement { languageText: '繁體中文'; languageImg: 'qrc:/images/Resource/language_chinese.png' }\n"
        "    ListElement { languageText: 'English'; languageImg: 'qrc:/images/Resource/language_english.png' }\n"
        "    ListElement { languageText: '日本語'; languageImg: 'qrc:/images/Resource/language_japanese.png' }\n"
        "  } } }");
    QVERIFY(view);
    QQuickItem *box = child(*view, "box");
    QVERIFY(box);
    QQuickItem *indicator = findItem(box, QStringLiteral("indicatorImage"));
    QVERIFY(indicator);

    // The box selects its first entry by itself.
    QCOMPARE(box->property("currentIndex").toInt(), 0);
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("简体中文"));
    QCOMPARE(indicator->property("source").toUrl().toString(),
             QStringLiteral("qrc:/images/Resource/language_chinese.png"));

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(box));
    // A popup is not a visual item of the box, so it is read from the property instead of being
    // searched for by findItem.
    QObject *popup = qvariant_cast<QObject *>(box->property("popup"));
    QVERIFY(popup);
    // The popup counts as opened only when its enter transition has ended; a click before that
    // could miss a row still in motion.
    QTRY_VERIFY(popup->property("opened").toBool());
    auto *list = qvariant_cast<QQuickItem *>(popup->property("contentItem"));
    QVERIFY(list);
    QTRY_COMPARE(list->property("count").toInt(), 4);
    QQuickItem *englishRow = nullptr;
    // Rows are created by the list and may appear later than its count, so the lookup is repeated
    // until it succeeds. Row names count from zero, which makes "lsItem2" the third entry.
    QTRY_VERIFY((englishRow = findItem(list, QStringLiteral("lsItem2"))));
    QCOMPARE(englishRow->height(), 30.0);

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(englishRow));
    QCOMPARE(box->property("currentIndex").toInt(), 2);
    QCOMPARE(box->property("displayText").toString(), QStringLiteral("English"));
    QCOMPARE(indicator->property("source").toUrl().toString(),
             QStringLiteral("qrc:/images/Resource/language_english.png"));
    // The popup stays visible until any exit transition is over, hence the wait.
    QTRY_VERIFY(!popup->property("visible").toBool());
}

void TestQmlControls::tipsDialogClosesWithItsButton()
{
    auto view = show("Item { width: 400; height: 300\n"
                     "TipsDialog { objectName: 'dialog'; dialogMessage: 'Unplug the cable' } }");
    QVERIFY(view);
    // A dialog is a plain object rather than a visual item, so it is found through the object tree
    // and not with child().
    QObject *dialog = view->rootObject()->findChild<QObject *>(QStringLiteral("dialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Tips"));
    QVERIFY(QMetaObject::invokeMethod(dialog, "open"));
    QTRY_VERIFY(dialog->property("opened").toBool());

    // The footer is the close button itself, so its centre can be clicked directly.
    auto *close = qvariant_cast<QQuickItem *>(dialog->property("footer"));
    QVERIFY(close);
    QCOMPARE(close->objectName(), QStringLiteral("closeDialog"));
    QCOMPARE(close->property("text").toString(), QStringLiteral("CLOSE"));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centreOf(close));
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

int main(int argc, char **argv)
{
    // Written out in place of the usual Qt Test macro because the tests need this application
    // class, and it must exist before any window or engine does.
    OrvApplication application(argc, argv);
    TestQmlControls test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qmlcontrols.moc"
