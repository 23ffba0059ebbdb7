/*
 * Runs a separate probe program under a controlled environment and checks its printed report of
 * registered font copies and resolved faces. The data rows pair a font set-up with the copies
 * expected to be registered. The second row points the probe at an empty fontconfig file written
 * beforehand into a temporary folder, while both rows demand the same list of faces.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The program carries copies of its font faces and registers a copy only
// where the platform lacks that face: whichever way, every face resolves.
class TestCarriedFonts : public QObject
{
    Q_OBJECT

private slots:
    void facesResolve_data();
    void facesResolve();
};

namespace {

const QStringList kFaces = {QStringLiteral("Open Sans/Regular"),
                            QStringLiteral("Open Sans/Semibold"),
                            QStringLiteral("Liberation Sans Narrow/Bold")};

// A fontconfig set-up that offers no fonts at all.
bool writeEmptyFontConfig(const QString &folder, QString *configFile)
{
    QDir(folder).mkpath(QStringLiteral("fonts"));
    *configFile = folder + QStringLiteral("/fonts.conf");
    QFile file(*configFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Both %1 places take the same folder, which keeps the font cache inside the temporary
    // directory too. The text is flushed when the file object closes on return, before the probe
    // starts.
    file.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                              "<fontconfig><dir>%1/fonts</dir><cachedir>%1/cache</cachedir>"
                              "</fontconfig>\n")
                   .arg(folder)
                   .toUtf8());
    return true;
}

} // namespace

void TestCarriedFonts::facesResolve_data()
{
    QTest::addColumn<bool>("platformHasFaces");
    QTest::addColumn<QStringList>("registered");
    // The build copies the faces from the system's font packages, so they
    // are installed wherever the program is built.
    QTest::newRow("platform has the faces") << true << QStringList();
    QTest::newRow("platform lacks them")
        << false
        << QStringList{QStringLiteral(":/fonts/opensans"),
                       QStringLiteral(":/fonts/opensans-demibold"),
                       QStringLiteral(":/fonts/HelveticaBold.ttf")};
}

void TestCarriedFonts::facesResolve()
{
    QFETCH(bool, platformHasFaces);
    QFETCH(QStringList, registered);

    // Declared before the probe, so the folder outlives the process that reads its configuration.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets the probe run without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!platformHasFaces) {
        QString configFile;
        QVERIFY(writeEmptyFontConfig(folder.path(), &configFile));
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), configFile);
    }

    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(CARRIED_FONTS_PROBE_PROGRAM), QStringList());
    // False also when the probe never started, not only after 60 seconds.
    QVERIFY(probe.waitForFinished(60000));
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0,
             probe.readAllStandardError().constData());
    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                Qt::SkipEmptyParts);

    QStringList registeredNow;
    QStringList found;
    // "registered " is 11 characters long. A face line loses 5 leading characters and the 6 of "
    // found": with "Open Sans/Regular" it has 28 characters, and 28 - 11 leaves the 17 of the
    // name.
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("registered ")))
            registeredNow << line.mid(11);
        else if (line.endsWith(QLatin1String(" found")))
            found << line.mid(5, line.size() - 11);
    }
    // Order and duplicates count in both comparisons, so the probe must report in the listed
    // order.
    QCOMPARE(registeredNow, registered);
    QCOMPARE(found, kFaces);
}

QTEST_GUILESS_MAIN(TestCarriedFonts)
#include "tst_carriedfonts.moc"
