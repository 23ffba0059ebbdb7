#ifndef ORV_PROTOCOL_UTILS_H
#define ORV_PROTOCOL_UTILS_H

#include <QByteArray>
#include <QObject>
#include <QString>

// The outgoing-frame mirror: every frame a builder makes passes through
// sendCmdMessage before it is written, so the command console sees it. The
// application controller creates the one instance, without a parent, before
// anything that sends frames.
class Utils : public QObject
{
    Q_OBJECT

public:
    Utils();
    ~Utils() override;

    // The device's model name from the category and device type of its
    // connect reply, or "--.--.--" when they name none.
    static QString gimbalStyleName(int category, int type);

    // The last Utils constructed; null before it and after its destruction.
    static Utils *_utils;

signals:
    void sendCmdMessage(QByteArray cmdMsg);
};

// The one Utils, or null before the application controller has created it.
Utils *getPackInstance();

#endif // ORV_PROTOCOL_UTILS_H
