#include "app/firstframeexit.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

void quitAfterFirstFrameIfRequested(QQmlApplicationEngine &engine)
{
    bool ok = false;
    const int delayMsec = qEnvironmentVariableIntValue("ORV_EXIT_AFTER_FIRST_FRAME", &ok);
    if (!ok || delayMsec <= 0)
        return;

    QQuickWindow *window = nullptr;
    for (QObject *root : engine.rootObjects()) {
        window = qobject_cast<QQuickWindow *>(root);
        if (window)
            break;
    }
    if (!window)
        return;

    // Reported where and when the frame was swapped, on the render thread
    // when there is one: a queued report would wait behind whatever the first
    // frame sets off on the GUI thread (the controller's deferred start-up)
    // and count it as part of the first frame. The quit is queued to the GUI
    // thread.
    auto reported = std::make_shared<std::atomic_bool>(false);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [reported, delayMsec] {
            if (reported->exchange(true))
                return;
            qInfo("First frame shown");
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [delayMsec] {
                    QTimer::singleShot(delayMsec, QCoreApplication::instance(),
                                       &QCoreApplication::quit);
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}
