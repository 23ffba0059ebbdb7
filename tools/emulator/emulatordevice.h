#pragma once

#include "emulatorcommandfamily.h"
#include "emulatorframe.h"
#include "emulatoridentity.h"
#include "hostframeparser.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class PseudoTerminal;
class QTimer;

// A gimbal or focus motor on the far end of a pseudo-terminal. It parses the
// application's frames, hands each to its command families and sends their
// replies, shaped by the faults that are switched on. plugIn publishes the
// terminal at a path (a symbolic link), unplug removes the path and closes the
// terminal, which the application sees as the cable being pulled.
class EmulatorDevice : public QObject
{
    Q_OBJECT

public:
    explicit EmulatorDevice(QObject *parent = nullptr);
    ~EmulatorDevice() override;

    EmulatorIdentity &identity() { return m_identity; }
    const EmulatorIdentity &identity() const { return m_identity; }
    EmulatorFaults &faults() { return m_faults; }

    // Families are offered frames in the order they were added.
    void addCommandFamily(std::unique_ptr<EmulatorCommandFamily> family);

    bool plugIn(const QString &path);
    void unplug();
    bool isPluggedIn() const;
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    // Every valid frame received since the last clear, in order.
    QList<EmulatorFrame> receivedFrames() const { return m_received; }
    void clearReceivedFrames()
    {
        m_received.clear();
        m_ignored.clear();
    }
    int rejectedFrames() const { return m_parser.rejectedFrames(); }

    // Sends one reply frame (AA CC ...) through the fault shaping.
    void sendReply(quint8 cmd, const QByteArray &payload);
    // Sends several reply frames in one write (after the same shaping).
    void sendRepliesTogether(const QList<QPair<quint8, QByteArray>> &replies);
    // Writes bytes as they are, bypassing every fault.
    bool writeRaw(const QByteArray &bytes);

    // A frame the device received and deliberately left unanswered (a boot
    // loader's or the other device's command, a wrong guard word): logged,
    // and kept for tests.
    void logIgnored(const EmulatorFrame &frame, const char *reason);
    QList<EmulatorFrame> ignoredFrames() const { return m_ignored; }

    // A device that stops reading what the application sends, and one that
    // starts again (taking everything that waited).
    void setReading(bool reading);

signals:
    void frameReceived(const EmulatorFrame &frame);
    void pluggedInChanged(bool pluggedIn);

private:
    struct PendingWrite {
        QByteArray bytes;
        int delayMs = 0;
    };

    void receiveBytes(const QByteArray &bytes);
    QByteArray shapeFrame(quint8 cmd, const QByteArray &payload);
    void queueWrite(QByteArray bytes);
    void startNextWrite();
    void writeDue();

    EmulatorIdentity m_identity;
    EmulatorFaults m_faults;
    std::vector<std::unique_ptr<EmulatorCommandFamily>> m_families;
    PseudoTerminal *m_terminal = nullptr;
    HostFrameParser m_parser;
    QList<EmulatorFrame> m_received;
    QList<EmulatorFrame> m_ignored;
    QList<PendingWrite> m_pendingWrites;
    QByteArray m_joined;
    QTimer *m_writeTimer = nullptr;
    QString m_path;
    QString m_error;
};
