#pragma once

#include <QQuickItem>
#include <QString>

// Tells QML which kind of platform the program runs on, which fixed-width
// font the system offers and where the mouse pointer is. QML reaches it as
// the singleton "ScreenToolsController".
class ScreenToolsController : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool isAndroid READ isAndroid CONSTANT)
    Q_PROPERTY(bool isiOS READ isiOS CONSTANT)
    Q_PROPERTY(bool isMobile READ isMobile CONSTANT)
    Q_PROPERTY(bool isDebug READ isDebug CONSTANT)
    Q_PROPERTY(bool isMacOS READ isMacOS CONSTANT)
    Q_PROPERTY(bool isLinux READ isLinux CONSTANT)
    Q_PROPERTY(bool isWindows READ isWindows CONSTANT)
    Q_PROPERTY(bool isSerialAvailable READ isSerialAvailable CONSTANT)
    Q_PROPERTY(QString iOSDevice READ iOSDevice CONSTANT)
    Q_PROPERTY(QString fixedFontFamily READ fixedFontFamily CONSTANT)

public:
    explicit ScreenToolsController(QQuickItem *parent = nullptr);
    ~ScreenToolsController() override;

    // The program is built for desktop systems only, each with serial ports.
    bool isAndroid() const { return false; }
    bool isiOS() const { return false; }
    bool isMobile() const { return false; }
    bool isDebug() const { return false; }
    bool isMacOS() const;
    bool isLinux() const;
    bool isWindows() const;
    bool isSerialAvailable() const { return true; }
    QString iOSDevice() const { return QString(); }

    // The family of the system's fixed-width font, asked anew at each read.
    QString fixedFontFamily() const;

    // The pointer's position in global screen coordinates, at each call.
    Q_INVOKABLE int mouseX() const;
    Q_INVOKABLE int mouseY() const;
};
