#include <QtEndian>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QRawFont>
#include <QResource>
#include <QtTest>

// The pictures, fonts and icon file that the program carries: each one is in
// the resource set under its exact name, loads, and has the shape the QML
// lays it out in, so that no page shows a gap or a squashed picture.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pictureSet();
    void picture_data();
    void picture();
    void pressedPair_data();
    void pressedPair();
    void plainPicture_data();
    void plainPicture();
    void fonts_data();
    void fonts();
    void macIcon();
};

namespace {

const QString pictureDir = QStringLiteral(":/images/Resource");

QString picturePath(const QString &name)
{
    return pictureDir + QLatin1Char('/') + name;
}

// Mean brightness of the visible pixels, 0..255, each weighted by its opacity.
double meanBrightness(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    double weight = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const double alpha = qAlpha(line[x]) / 255.0;
            sum += qGray(line[x]) * alpha;
            weight += alpha;
        }
    }
    return weight > 0 ? sum / weight : 0;
}

// Counts the pixels that are not fully transparent and the distinct colours,
// up to a small limit: a drawing that rendered empty, or as one flat blot,
// shows up here.
struct Coverage
{
    int visiblePixels = 0;
    int colours = 0;
};

Coverage coverage(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Coverage result;
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            ++result.visiblePixels;
            if (colours.size() < 16)
                colours.insert(line[x]);
        }
    }
    result.colours = colours.size();
    return result;
}

// "name@2x.png", the picture Qt Quick draws for "name.png" on a screen of
// twice the density.
QString twinOf(const QString &name)
{
    return name.left(name.size() - 4) + QStringLiteral("@2x.png");
}

} // namespace

void TestResources::pictureSet()
{
    // Exactly the pictures the QML and the program name: nothing missing,
    // nothing stray (a stray file hints at a misspelt name).
    QStringList expected = {
        // the reachable pages
        "usb_data_connect.png", "gimbal_product_430.png", "gimbal_product_420.png",
        "focus_motor_product.png", "laptop_welcome_connect.png", "orv_logo.png",
        "language_chinese.png", "language_english.png", "language_japanese.png",
        "connect_tag.png", "upgrade_tag.png", "upgrade_log_infolist.png",
        "upgrade_select_online_firmware.png", "upgrade_select_local_firmware.png",
        "upgrade_start_program.png",
        // hidden items of the main window
        "user_center.png", "app_settings.png", "shop_tmall_n.png", "shop_tmall_p.png",
        "shop_jd_n.png", "shop_jd_p.png", "shop_amazon_n.png", "shop_amazon_p.png",
        "email_n.png", "email_p.png", "tell_n.png", "tell_p.png",
        // components no page creates
        "calibration_gimbal430_standby.png", "usb_indicator.png",
        "upgrade_program_indicate.png", "calibration_indicate.png",
        // shipped, referred to by nothing
        "appiconsmac.icns", "orvaneicon.png", "bottom_bar_email.png",
        "bottom_bar_shopping_cart.png", "camera_gimbal_adjust_plus.png",
        "camera_gimbal_adjust_sub.png", "camera_return_home_p.png",
        "gimbal_welcome_connect.png", "toast_tag_error.png", "toast_tag_info.png",
        "toast_tag_ok.png", "usb_connect_indicate.png", "welcome_connect_tips.png",
    };
    QCOMPARE(expected.size(), 44);
    // Each picture comes with its twin for high-density screens.
    for (const QString &name : QStringList(expected)) {
        if (name.endsWith(QLatin1String(".png")))
            expected << twinOf(name);
    }
    QCOMPARE(expected.size(), 87);
    expected.sort();

    QStringList shipped = QDir(pictureDir).entryList(QDir::Files, QDir::Name);
    QCOMPARE(shipped, expected);

    // The welcome page's tab list names a fourth picture that is not shipped.
    QVERIFY(!QFile::exists(picturePath(QStringLiteral("parameter_adjust_indicate.png"))));
}

void TestResources::picture_data()
{
    // The aspect ratio the QML fixes (0 x 0 where it keeps the picture's own)
    // and the widest the QML shows it, which the picture must at least have
    // so that it is never blown up.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("aspectWidth");
    QTest::addColumn<int>("aspectHeight");
    QTest::addColumn<int>("shownWidth");

    struct Row { const char *name; int aspectWidth; int aspectHeight; int shownWidth; };
    const Row rows[] = {
        // welcome page: 80 x 80, 300 high at 2 : 3, 200 x 200
        {"usb_data_connect.png", 1, 1, 80},
        {"gimbal_product_430.png", 2, 3, 200},
        {"laptop_welcome_connect.png", 1, 1, 200},
        // header: 24 high, width height x 306 / 66
        {"orv_logo.png", 306, 66, 112},
        // language box: its height less 8 (22), width height x 128 / 85
        {"language_chinese.png", 128, 85, 34},
        {"language_english.png", 128, 85, 34},
        {"language_japanese.png", 128, 85, 34},
        // connection page: the product, aspect ratio kept
        {"gimbal_product_420.png", 0, 0, 0},
        {"focus_motor_product.png", 0, 0, 0},
        // upgrade page: tags of 30 x 30 and 20 x 30, square button faces
        {"connect_tag.png", 1, 1, 30},
        {"upgrade_tag.png", 2, 3, 20},
        {"upgrade_log_infolist.png", 1, 1, 30},
        {"upgrade_select_online_firmware.png", 1, 1, 40},
        {"upgrade_select_local_firmware.png", 1, 1, 40},
        {"upgrade_start_program.png", 1, 1, 40},
        // header and footer items: 30 x 30 circles, 28 wide square faces
        {"user_center.png", 1, 1, 30},
        {"app_settings.png", 1, 1, 30},
        {"shop_tmall_n.png", 1, 1, 28},
        {"shop_tmall_p.png", 1, 1, 28},
        {"shop_jd_n.png", 1, 1, 28},
        {"shop_jd_p.png", 1, 1, 28},
        {"shop_amazon_n.png", 1, 1, 28},
        {"shop_amazon_p.png", 1, 1, 28},
        {"email_n.png", 1, 1, 28},
        {"email_p.png", 1, 1, 28},
        {"tell_n.png", 1, 1, 28},
        {"tell_p.png", 1, 1, 28},
        // calibration fragment: width height x 1080 / 779; square tab pictures
        {"calibration_gimbal430_standby.png", 1080, 779, 0},
        {"usb_indicator.png", 1, 1, 0},
        {"upgrade_program_indicate.png", 1, 1, 0},
        {"calibration_indicate.png", 1, 1, 0},
        // referred to by nothing: the icon is square (its twin of 512 pixels
        // goes into the macOS icon set), the rest free
        {"orvaneicon.png", 1, 1, 256},
        {"bottom_bar_email.png", 0, 0, 0},
        {"bottom_bar_shopping_cart.png", 0, 0, 0},
        {"camera_gimbal_adjust_plus.png", 0, 0, 0},
        {"camera_gimbal_adjust_sub.png", 0, 0, 0},
        {"camera_return_home_p.png", 0, 0, 0},
        {"gimbal_welcome_connect.png", 0, 0, 0},
        {"toast_tag_error.png", 0, 0, 0},
        {"toast_tag_info.png", 0, 0, 0},
        {"toast_tag_ok.png", 0, 0, 0},
        {"usb_connect_indicate.png", 0, 0, 0},
        {"welcome_connect_tips.png", 0, 0, 0},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.aspectWidth
                                << row.aspectHeight << row.shownWidth;
    }
}

void TestResources::picture()
{
    QFETCH(QString, name);
    QFETCH(int, aspectWidth);
    QFETCH(int, aspectHeight);
    QFETCH(int, shownWidth);

    // The picture is drawn at about the size shown, its twin at twice that.
    const QImage image(picturePath(name));
    QVERIFY2(!image.isNull(), qPrintable(name + QStringLiteral(" does not load")));
    const QImage twin(picturePath(twinOf(name)));
    QVERIFY2(!twin.isNull(), qPrintable(twinOf(name) + QStringLiteral(" does not load")));
    QVERIFY2(qAbs(twin.width() - 2 * image.width()) <= 1
                 && qAbs(twin.height() - 2 * image.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2, twin %3 x %4")
                            .arg(image.width()).arg(image.height())
                            .arg(twin.width()).arg(twin.height())));

    for (const QImage &picture : {image, twin}) {
        const int scale = picture.width() > image.width() ? 2 : 1;
        // Halving an odd size rounds: a pixel off the exact ratio is allowed.
        if (aspectWidth > 0) {
            const double exactHeight = picture.width() * double(aspectHeight) / aspectWidth;
            QVERIFY2(qAbs(picture.height() - exactHeight) <= 1.0,
                     qPrintable(QStringLiteral("%1 x %2 is not %3 : %4")
                                    .arg(picture.width()).arg(picture.height())
                                    .arg(aspectWidth).arg(aspectHeight)));
        }
        QVERIFY2(picture.width() >= shownWidth * scale,
                 qPrintable(QStringLiteral("%1 px wide, shown at %2 at scale %3")
                                .arg(picture.width()).arg(shownWidth).arg(scale)));

        // Something was drawn: a good share of visible pixels in several colours.
        const Coverage drawn = coverage(picture);
        QVERIFY2(drawn.visiblePixels >= picture.width() * picture.height() / 20,
                 qPrintable(QStringLiteral("only %1 visible pixels").arg(drawn.visiblePixels)));
        QVERIFY2(drawn.colours > 2, qPrintable(QStringLiteral("%1 colours").arg(drawn.colours)));
    }
}

void TestResources::pressedPair_data()
{
    QTest::addColumn<QString>("stem");
    for (const char *stem : {"shop_tmall", "shop_jd", "shop_amazon", "email", "tell"})
        QTest::newRow(stem) << QString::fromLatin1(stem);
}

void TestResources::pressedPair()
{
    // The picture button swaps "_n." for "_p." while pressed: the two must
    // line up exactly, and the pressed face must read as pressed.
    QFETCH(QString, stem);
    const QImage normal(picturePath(stem + QStringLiteral("_n.png")));
    const QImage pressed(picturePath(stem + QStringLiteral("_p.png")));
    QVERIFY(!normal.isNull());
    QVERIFY(!pressed.isNull());
    QCOMPARE(pressed.size(), normal.size());
    QVERIFY(pressed.convertToFormat(QImage::Format_ARGB32)
            != normal.convertToFormat(QImage::Format_ARGB32));

    const double normalBrightness = meanBrightness(normal);
    const double pressedBrightness = meanBrightness(pressed);
    QVERIFY2(pressedBrightness < normalBrightness * 0.9,
             qPrintable(QStringLiteral("normal %1, pressed %2")
                            .arg(normalBrightness).arg(pressedBrightness)));
}

void TestResources::plainPicture_data()
{
    QTest::addColumn<QString>("name");
    for (const char *stem : {"usb_data_connect", "gimbal_product_430", "laptop_welcome_connect",
                             "orv_logo", "language_chinese", "language_english",
                             "language_japanese"}) {
        const QString name = QString::fromLatin1(stem) + QStringLiteral(".png");
        for (const QString &picture : {name, twinOf(name)})
            QTest::newRow(qPrintable(picture)) << picture;
    }
}

void TestResources::plainPicture()
{
    // The first frame's pictures are re-encoded to decode quickly: the
    // pixels must be exactly those drawn, and the resource set must keep the
    // file as it is, or decoding starts with inflating it again.
    QFETCH(QString, name);
    const QImage stored(picturePath(name));
    const QImage drawn(QStringLiteral(ORV_DRAWN_PICTURE_DIR "/") + name + QStringLiteral(".drawn"));
    QVERIFY2(!stored.isNull() && !drawn.isNull(), qPrintable(name));
    QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32),
             drawn.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(QResource(picturePath(name)).compressionAlgorithm(), QResource::NoCompression);
}

void TestResources::fonts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::newRow("opensans") << ":/fonts/opensans" << "Open Sans" << "Regular";
    QTest::newRow("opensans-demibold") << ":/fonts/opensans-demibold" << "Open Sans" << "Semibold";
    QTest::newRow("HelveticaBold.ttf") << ":/fonts/HelveticaBold.ttf"
                                       << "Liberation Sans Narrow" << "Bold";
}

void TestResources::fonts()
{
    QFETCH(QString, path);
    QFETCH(QString, family);
    QFETCH(QString, style);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    const int id = QFontDatabase::addApplicationFont(path);
    QVERIFY2(id >= 0, qPrintable(path + QStringLiteral(" does not register")));

    // The family names the QML's font substitutions have to map.
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    qInfo("%s registers %s", qPrintable(path), qPrintable(families.join(QStringLiteral(", "))));
    QVERIFY2(families.contains(family), qPrintable(families.join(QStringLiteral(", "))));

    // The regular and the semibold face share a family; their style tells
    // them apart.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QRawFont face(file.readAll(), 12);
    QVERIFY(face.isValid());
    QCOMPARE(face.familyName(), family);
    QCOMPARE(face.styleName(), style);
}

void TestResources::macIcon()
{
    // An icon file is "icns", its total length, then chunks of a type, a
    // length (header included) and, for these types, a whole PNG file.
    QFile file(picturePath(QStringLiteral("appiconsmac.icns")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray icns = file.readAll();
    QVERIFY(icns.size() > 8);
    QCOMPARE(icns.left(4), QByteArray("icns"));
    QCOMPARE(qFromBigEndian<quint32>(icns.constData() + 4), quint32(icns.size()));

    const QHash<QByteArray, int> edgeOfType = {
        {"ic07", 128}, {"ic08", 256}, {"ic09", 512}, {"ic10", 1024}};
    QSet<QByteArray> types;
    int offset = 8;
    while (offset < icns.size()) {
        QVERIFY2(offset + 8 <= icns.size(), "chunk header cut short");
        const QByteArray type = icns.mid(offset, 4);
        const quint32 length = qFromBigEndian<quint32>(icns.constData() + offset + 4);
        QVERIFY2(length > 8 && length <= quint32(icns.size() - offset),
                 qPrintable(QStringLiteral("chunk %1 of length %2")
                                .arg(QString::fromLatin1(type)).arg(length)));
        QVERIFY2(edgeOfType.contains(type), type.constData());

        const QImage picture = QImage::fromData(icns.mid(offset + 8, int(length) - 8), "PNG");
        QVERIFY2(!picture.isNull(), type.constData());
        QCOMPARE(picture.size(), QSize(edgeOfType.value(type), edgeOfType.value(type)));
        types.insert(type);
        offset += int(length);
    }
    QVERIFY(types.contains("ic07") || types.contains("ic08"));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
