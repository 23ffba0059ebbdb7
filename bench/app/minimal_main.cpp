// The yardstick for the start-up benchmark: the smallest Qt Quick Controls 2
// program, built like the real one, that reports its first frame through the
// same hook (ORV_EXIT_AFTER_FIRST_FRAME, see src/app/firstframeexit.h).
#include "app/firstframeexit.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/minimal/main.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    quitAfterFirstFrameIfRequested(engine);
    return application.exec();
}
