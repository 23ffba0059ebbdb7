#include "app/admincommands.h"
#include "app/firstframeexit.h"
#include "app/orvapplication.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QStringList>
#include <QTextStream>


namespace {

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any GUI object exists: --help,
    // --version and the administrator's commands run without a window, so
    // they also work on a machine without a display.
    if (OrvAdmin::isAdminCommand(argumentList(argc, argv))) {
        QCoreApplication application(argc, argv);
        QCoreApplication::setApplicationVersion(OrvApplication::versionText());
        QFile in;
        if (!in.open(stdin, QIODevice::ReadOnly))
            return 1;
        QTextStream out(stdout);
        QTextStream err(stderr);
        return OrvAdmin::run(QCoreApplication::arguments(), in, out, err);
    }

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    OrvApplication application(argc, argv);
    application._initQmlCommon();

    int exitCode = -1;
    {
        // Destroyed before the application object: the engine takes the
        // controller and everything it owns with it.
        QQmlApplicationEngine engine;
        if (application._initQmlAppEngine(&engine)) {
            quitAfterFirstFrameIfRequested(engine);
            exitCode = application.exec();
        }
    }
    return exitCode;
}
