/*
 * Ends the program a chosen time after the main window's first frame, through a one-shot
 * connection to the window's frame signal.
 */
#include "app/firstframeexit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

void quitAfterFirstFrameIfRequested(QQmlApplicationEngine &engine)
{
    bool ok = false;
    const int delayMsec = qEnvironmentVariableIntValue("ORV_EXIT_AFTER_FIRST_FRAME", &ok);
    if (!ok || delayMsec <= 0)
        return;

    QQuickWindow *window = nullptr;
    // The engine must have loaded the window already; with no root window the function returns
    // without effect.
    for (QObject *root : engine.rootObjects()) {
        window = qobject_cast<QQuickWindow *>(root);
        if (window)
            break;
    }
    if (!window)
        return;

    // frameSwapped comes from the render thread when there is one: queued,
    // the report and the quit run on the GUI thread.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, QCoreApplication::instance(),
        [connection, delayMsec] {
            // More frames may be queued before the first call disconnects, and those calls still
            // arrive. The emptied handle, shared with the lambda, makes them return without
            // starting a second timer.
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = QMetaObject::Connection();
            qInfo("First frame shown");
            QTimer::singleShot(delayMsec, QCoreApplication::instance(), &QCoreApplication::quit);
        },
        Qt::QueuedConnection);
}
