/*
 * Answers the platform questions at compile time, so each build gives one fixed answer, while the
 * fixed-width font and the pointer position are asked of Qt at every call.
 */
#include "app/theme/screentoolscontroller.h"

#include <QCursor>
#include <QFont>
#include <QFontDatabase>

ScreenToolsController::ScreenToolsController(QQuickItem *parent)
    : QQuickItem(parent)
{
}

ScreenToolsController::~ScreenToolsController() = default;

bool ScreenToolsController::isMacOS() const
{
#ifdef Q_OS_MACOS
    return true;
#else
    return false;
#endif
}

bool ScreenToolsController::isLinux() const
{
#ifdef Q_OS_LINUX
    return true;
#else
    return false;
#endif
}

bool ScreenToolsController::isWindows() const
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

QString ScreenToolsController::fixedFontFamily() const
{
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

// Each coordinate takes its own reading, so the pointer may move between a call of mouseX() and
// one of mouseY().
int ScreenToolsController::mouseX() const
{
    return QCursor::pos().x();
}

int ScreenToolsController::mouseY() const
{
    return QCursor::pos().y();
}
