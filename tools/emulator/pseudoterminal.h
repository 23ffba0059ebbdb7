#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A pseudo-terminal whose slave side stands in for a USB serial device.
// The application opens the slave through a symbolic link at a path of our
// choosing; we read and write the master. We hold a slave descriptor of our
// own for as long as the terminal exists: without it, reading the master
// fails with EIO whenever the application has the port closed. Closing the
// master is what the application sees as the device being pulled out.
class PseudoTerminal : public QObject
{
    Q_OBJECT

public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    // Creates the terminal and publishes it as a symbolic link at `linkPath`
    // (replacing whatever link is there, creating missing directories).
    // Returns false, with errorString() set, when any step fails.
    bool open(const QString &linkPath);
    // Removes the link and closes both descriptors.
    void close();

    bool isOpen() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }
    QString linkPath() const { return m_linkPath; }
    QString errorString() const { return m_error; }

    // Writes all bytes to the master; false when the terminal is closed or
    // the write fails.
    bool write(const QByteArray &bytes);

    // While not reading, what the application writes stays in the terminal
    // (and, once that is full, in the application): a device that has
    // stopped listening. Reading again takes everything that waited.
    void setReading(bool reading);
    bool isReading() const { return m_reading; }

signals:
    void bytesReceived(const QByteArray &bytes);

private:
    void readMaster();
    bool fail(const QString &what);

    int m_master = -1;
    int m_slave = -1;
    QSocketNotifier *m_notifier = nullptr;
    bool m_reading = true;
    QString m_slavePath;
    QString m_linkPath;
    QString m_error;
};
