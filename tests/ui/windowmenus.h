#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QtTest>

// The main window's own menu bar shows only its titles until the pointer or
// the keyboard first reaches it; then it makes its menus. These helpers reach
// it the way a user does.

inline QQuickItem *windowMenuBar(QQuickWindow *window)
{
    return window->findChild<QQuickItem *>(QStringLiteral("windowMenuBar"));
}

// The bar's entries from the left: titles, or the menus' entries once made.
inline QList<QQuickItem *> windowMenuBarEntries(QQuickWindow *window)
{
    QList<QQuickItem *> entries;
    QQuickItem *bar = windowMenuBar(window);
    const int count = bar ? bar->property("count").toInt() : 0;
    for (int i = 0; i < count; ++i) {
        QQuickItem *entry = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem *, entry), Q_ARG(int, i));
        entries << entry;
    }
    return entries;
}

// Moves the pointer to the middle of the bar's entry at `index`, or of its
// free end past the last entry.
inline void pointAtWindowMenuBar(QQuickWindow *window, int index = -1)
{
    QQuickItem *bar = windowMenuBar(window);
    QVERIFY(bar);
    QQuickItem *entry = windowMenuBarEntries(window).value(index);
    const QPointF point = entry ? entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2))
                                : bar->mapToScene(QPointF(bar->width() - 2, bar->height() / 2));
    QTest::mouseMove(window, point.toPoint());
}

// Opens the bar's menu titled `title` with a click on the title. Where hover
// is off (a touch screen, the offscreen platform) nothing has reached the bar
// before, and the click on a bare title makes the menus. Null if no such
// title is in the bar or its menu does not open.
inline QObject *openWindowMenu(QQuickWindow *window, const QString &title)
{
    const QList<QQuickItem *> before = windowMenuBarEntries(window);
    int index = 0;
    while (index < before.size() && before.at(index)->property("text").toString() != title)
        ++index;
    if (index == before.size())
        return nullptr;
    auto menu = [window, index] {
        QQuickItem *now = windowMenuBarEntries(window).value(index);
        return now ? now->property("menu").value<QObject *>() : nullptr;
    };
    // The pointer comes onto the title first: while the bar is showing a
    // menu, that alone opens this one, and a click would close it again.
    // A menu closed under the pointer leaves the bar in that state with the
    // menu shut, and the first click only ends it, as it does for a user.
    pointAtWindowMenuBar(window, index);
    for (int click = 0; click < 2 && !(menu() && menu()->property("opened").toBool()); ++click) {
        QQuickItem *entry = windowMenuBarEntries(window).value(index);
        const QPoint centre
            = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2)).toPoint();
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    }
    if (!QTest::qWaitFor([&menu] { return menu() && menu()->property("opened").toBool(); }))
        return nullptr;
    return menu();
}
