// The yardstick for the start-up benchmark: the smallest Qt Quick Controls 2
// program, built like the real one, that reports its first frame the same
// way (ORV_EXIT_AFTER_FIRST_FRAME, see src/app/firstframeexit.h).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/minimal/main.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;

    bool ok = false;
    const int delayMsec = qEnvironmentVariableIntValue("ORV_EXIT_AFTER_FIRST_FRAME", &ok);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    if (ok && delayMsec > 0 && window) {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &application,
            [delayMsec] {
                static bool reported = false;
                if (reported)
                    return;
                reported = true;
                qInfo("First frame shown");
                QTimer::singleShot(delayMsec, QCoreApplication::instance(),
                                   &QCoreApplication::quit);
            },
            Qt::QueuedConnection);
    }
    return application.exec();
}
