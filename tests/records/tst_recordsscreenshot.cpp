#include "imagedifference.h"
#include "recordsrig.h"

#include "app/orvapplication.h"
#include "app/theme/fontsubstitutions.h"

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>

// The records window drawn on a real (virtual) X display in English and in
// Japanese, compared with reference pictures: the registration tab with its
// history lines and the outbound query tab with a result. Its texts are
// Chinese in English, partly Japanese in Japanese, so boxes in place of CJK
// glyphs, a broken layout or a lost colour change far more pixels than the
// tolerance.
//
// To renew the references after an intended change of the look, run the
// test with ORV_SCREENSHOT_OUTPUT set to a directory, look at the pictures
// it writes there, and copy them to tests/ui/reference.
class TestRecordsScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabs_data();
    void tabs();
};

void TestRecordsScreenshot::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("screenshots are taken on an X display (run under xvfb-run)");
    installFontSubstitutions();
}

void TestRecordsScreenshot::tabs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("reference");
    QTest::newRow("registration, English") << "en" << 0 << "records_registration_en.png";
    QTest::newRow("registration, Japanese") << "ja_JP" << 0 << "records_registration_ja_JP.png";
    QTest::newRow("query, English") << "en" << 1 << "records_query_en.png";
    QTest::newRow("query, Japanese") << "ja_JP" << 1 << "records_query_ja_JP.png";
}

void TestRecordsScreenshot::tabs()
{
    QFETCH(QString, language);
    QFETCH(int, tab);
    QFETCH(QString, reference);
    orvApp()->setLanguage(language); // the form is translated when it is built

    RecordsRig rig;
    QString error;
    QVERIFY(rig.db.database().insertOneData(QStringLiteral("CF84H7799"), "Ka430", "Quillan",
                                            "消费者", 1588500000, "Lin", "日本", "箱 2",
                                            "PO-0999", error));
    BarcodeWindow &window = rig.open();
    rig.fillRegistration();
    for (const char *sn : {"CF84H7792", "CF84H7793", "CF84H7792", "CF84H7799"})
        rig.scan(QString::fromLatin1(sn));
    QTest::mouseClick(rig.widget<QPushButton>("clear_count"), Qt::LeftButton);
    QTest::keyClicks(rig.widget<QLineEdit>("barcodeEdit"), QStringLiteral("cf"));
    QTest::mouseClick(rig.widget<QPushButton>("query_condition_pushButton"), Qt::LeftButton);
    rig.widget<QLineEdit>("lineEdit_input_sn_number")->setText(QStringLiteral("CF84H7792"));
    QTest::mouseClick(rig.widget<QPushButton>("pushButton_search_product_create_date"),
                      Qt::LeftButton);

    rig.widget<QTabWidget>("tabWidget")->setCurrentIndex(tab);
    const QImage shot = grabShown(&window);
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), QSize(948, 564));
    const QString mismatch =
        screenshotMismatch(shot, QStringLiteral(ORV_REFERENCE_DIR), reference);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

int main(int argc, char **argv)
{
    OrvApplication application(argc, argv);
    TestRecordsScreenshot test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recordsscreenshot.moc"
