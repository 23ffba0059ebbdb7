/*
 * Finds a device, performs the connect handshake and notices when the link is lost, driven by
 * timer events and by the port's readyRead and errorOccurred signals. One kind of timer normally
 * runs at a time: detection opens a candidate port, the time-out waits for its reply, and the
 * watch takes over once the reply is in. Time-outs and losses lead back to
 * startDetectDeviceTimer(), which closes the port and resets the device model. Incoming bytes pass
 * through one parser status and one message record that persist between reads, and complete frames
 * reach receiveAnyCmd() through receiveOneMsg. Outgoing frames pass through writeFrame().
 */
#include "link/connectserial.h"

#include "database/databasebarcode.h"
#include "link/linklogging.h"
#include "link/orvgimbal.h"
#include "link/serialportfilter.h"
#include "protocol/byteorder.h"
#include "protocol/cameracmd.h"
#include "protocol/commands.h"
#include "protocol/devicetable.h"
#include "protocol/framebuilder.h"
#include "protocol/frameparser.h"
#include "protocol/serialnumber.h"
#include "protocol/utils.h"

#include <QDebug>
#include <QMetaObject>
#include <QTime>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr u8 kConnectCommand = 0x00;
constexpr u8 kConnectFunction = 0x00;
// The connect handler reads data[1], data[2], data[3] and the four version bytes at data[4] to
// data[7], so 8 is the smallest length that covers them all.
constexpr u16 kConnectReplyLength = 8;
constexpr u8 kGimbalSerialCommand = 0x14;
// A frame with this function is handled exactly like the answer to a query: it carries a serial
// number in the same place.
constexpr u8 kGimbalSerialWritten = 0x07;
constexpr u8 kGimbalSerialQuery = 0x08;
constexpr u8 kFocusSerialCommand = 0x15;
constexpr u8 kFocusSerialQuery = 0x0F;
// Compared for equality with the reply's mode byte; any other value counts as not being in the
// boot loader.
constexpr uchar kBootLoaderMode = 1;

} // namespace

// Takes over the lister but does not delete the port, the gimbal or the database. The database may
// be null, while the port and the gimbal are used without a test. Nothing is searched for until
// startDetectDeviceTimer() is called.
ConnectSerial::ConnectSerial(QSerialPort *port, OrvGimbal *gimbal, DatabaseBarcode *database,
                             std::unique_ptr<SerialPortLister> lister)
    : m_port(port)
    , m_gimbal(gimbal)
    , m_database(database)
    , m_lister(lister ? std::move(lister) : std::make_unique<SystemSerialPortLister>())
    , m_incompleteFrameTimer(new QTimer(this))
{
    // The parser works on these two structures byte by byte, so they need a defined start before
    // the first readyRead.
    Camera_Cmd_Init_Message(&m_receiveRecord);
    Camera_Cmd_Init_Parse_Status(&m_parseStatus);
    m_incompleteFrameTimer->setSingleShot(true);
    connect(m_incompleteFrameTimer, &QTimer::timeout, this, &ConnectSerial::dropIncompleteFrame);
    connect(m_port, &QSerialPort::readyRead, this, &ConnectSerial::receiveData);
    // Sender and receiver are the same object, so the slot runs inside the emit and has finished
    // before receiveData() parses the next byte.
    connect(this, &ConnectSerial::receiveOneMsg, this, &ConnectSerial::receiveAnyCmd);
    connect(m_port, &QSerialPort::errorOccurred, this, &ConnectSerial::portErrorOccurred);
}

ConnectSerial::~ConnectSerial()
{
    qDebug() << QTime::currentTime() << "ConnectSerial::~ConnectSerial()";
}

// Returns a reference so that starting and stopping can change the stored id as well as read it.
// Watch leaves the switch and is served by the last return, which gives the function a result on
// every path.
int &ConnectSerial::timerId(TimerKind kind)
{
    switch (kind) {
    case TimerKind::Detection:
        return m_detectTimerId;
    case TimerKind::ConnectTimeout:
        return m_connectTimeoutTimerId;
    case TimerKind::Watch:
        break;
    }
    return m_watchTimerId;
}

// An id of 0 means the kind is not running, so stopping twice does nothing. Clearing the id
// matters: Qt may give a killed timer's number to a new timer, and isDetecting() and its siblings
// read the field.
void ConnectSerial::stopTimerOfKind(TimerKind kind)
{
    int &id = timerId(kind);
    if (id != 0) {
        killTimer(id);
        id = 0;
    }
}

void ConnectSerial::startTimerOfKind(TimerKind kind)
{
    // Without this the old id would be overwritten and its timer could no longer be killed.
    stopTimerOfKind(kind);
    int interval = kWatchIntervalMs;
    if (kind == TimerKind::Detection)
        interval = kDetectionIntervalMs;
    else if (kind == TimerKind::ConnectTimeout)
        interval = kConnectTimeoutMs;
    // These timers repeat, the connect time-out included, so a tick that must not come again has
    // to be ended with stopTimerOfKind(). A coarse timer may be about 5% off, so 400 ms can mean
    // 380 to 420 ms.
    timerId(kind) = startTimer(interval, Qt::CoarseTimer);
}

// The remaining candidates are kept on purpose of the time-out path: after a silent port the next
// detection tick takes the next one instead of listing again.
void ConnectSerial::startDetectDeviceTimer()
{
    // A restart ends whatever the link was doing: a time-out or watch tick
    // left running would otherwise close the port a new search has opened.
    stopTimerOfKind(TimerKind::ConnectTimeout);
    stopTimerOfKind(TimerKind::Watch);
    // Closing a port that is not open would set an error on it, hence the test.
    if (m_port->isOpen())
        m_port->close();
    // Reset after the port is closed, so slots that react to the lost connection already find it
    // closed.
    m_gimbal->refreshGimbal();
    startTimerOfKind(TimerKind::Detection);
}

// Ends detection only. An attempt already waiting for its reply goes on, and its time-out would
// start detection again.
void ConnectSerial::cancelDetectDeviceTimer()
{
    stopTimerOfKind(TimerKind::Detection);
}

// Sets 115200 baud with 8 data bits, no parity and one stop bit, which with the start bit makes
// the 10 bits a byte that the incomplete-frame time is computed from. The port must be closed on
// entry; on failure its error stays readable for reportOpenFailure().
bool ConnectSerial::open_port(const QString &name)
{
    // Begins without the last port's error, because portIsHeldOpen() takes a read or resource
    // error as a sign of loss.
    m_port->clearError();
    m_port->setPortName(name);
    m_port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    return m_port->open(QIODevice::ReadWrite);
}

bool ConnectSerial::openCandidate(const QString &name)
{
    if (m_port->isOpen())
        m_port->close();
    if (!open_port(name))
        return false;
    // Counted only after a successful open, so the number identifies one opened port.
    ++m_openCount;
    // Half a frame received before the last port went away must not be
    // completed by the first bytes of the new port's connect reply.
    resetParser();
    return true;
}

// Stops the timer along with the parser, since no frame is left for it to measure.
void ConnectSerial::resetParser()
{
    m_incompleteFrameTimer->stop();
    Camera_Cmd_Init_Message(&m_receiveRecord);
    Camera_Cmd_Init_Parse_Status(&m_parseStatus);
}

// After a complete frame the result is PARSE_OK, whatever the state says. Otherwise any state but
// WAIT_HEADER1 means that at least the first header byte has been accepted.
bool ConnectSerial::isAssemblingFrame() const
{
    return m_parseStatus.result != PARSE_OK && m_parseStatus.state != WAIT_HEADER1;
}

// Has to run before the next open_port(), which clears the error reported here.
void ConnectSerial::reportOpenFailure(const QString &name)
{
    qDebug() << "串口打开失败 (cannot open serial port)" << name << m_port->errorString();
    emit portOpenFailed(name, m_port->error(), m_port->errorString());
}

// Needs an open port. The write is only queued, so the time-out covers sending the command as well
// as waiting for the reply.
void ConnectSerial::start_connect_hw()
{
    CMD_Send_Connect();
    qDebug() << "发送连接指令";
    startTimerOfKind(TimerKind::ConnectTimeout);
}

// A stopped kind has id 0, which the second half of each test keeps from matching. The handlers
// change the stored ids, so the else chain makes sure that one event runs one handler.
void ConnectSerial::timerEvent(QTimerEvent *event)
{
    const int id = event->timerId();
    if (id == m_detectTimerId && id != 0)
        detectionTick();
    else if (id == m_connectTimeoutTimerId && id != 0)
        connectTimeoutTick();
    else if (id == m_watchTimerId && id != 0)
        watchTick();
}

// Lists the ports only when no candidates are left, then tries them until one opens. With ttyUSB0
// and ttyUSB1 listed, a silent ttyUSB0 costs one time-out and the next tick tries ttyUSB1 without
// a new listing. If none opens, the timer keeps running and the next tick lists again.
void ConnectSerial::detectionTick()
{
    if (m_candidatePorts.isEmpty()) {
        const SerialPlatform platform = currentSerialPlatform();
        const QList<SerialPortIdentity> ports = m_lister->availablePorts();
        for (const SerialPortIdentity &port : ports) {
            if (!isSupportedSerialPort(port, platform))
                continue;
            // The same name may come from the system and from the environment variable; the first
            // entry is kept so that a port is tried once per round.
            const bool listed = std::any_of(m_candidatePorts.cbegin(), m_candidatePorts.cend(),
                                            [&port](const SerialPortIdentity &candidate) {
                                                return candidate.portName == port.portName;
                                            });
            if (!listed)
                m_candidatePorts.append(port);
        }
    }
    while (!m_candidatePorts.isEmpty()) {
        qDebug() << "存储可用设备的个数" << m_candidatePorts.size();
        // Taken off the list before the attempt, so a port that fails is not retried in this round
        // and the loop ends.
        const QString name = m_candidatePorts.takeFirst().portName;
        if (openCandidate(name)) {
            qDebug() << "选出来的串口名称" << name;
            // Another detection tick would come after 200 ms, inside the 400 ms allowed for the
            // reply, and would close this port for the next candidate.
            stopTimerOfKind(TimerKind::Detection);
            start_connect_hw();
            return;
        }
        reportOpenFailure(name);
    }
}

void ConnectSerial::connectTimeoutTick()
{
    // No answer to the connect command: give up on this port and go on with
    // the remaining candidates.
    startDetectDeviceTimer();
}

bool ConnectSerial::portIsHeldOpen(const QString &name) const
{
    // We hold the port ourselves, so the lock file tells nothing: where none
    // can be written it would call the port free every 500 ms. What counts is
    // that our port is still open on that name and has not failed in a way
    // that means the device is gone.
    return m_port->isOpen() && m_port->portName() == name
        && m_port->error() != QSerialPort::ReadError
        && m_port->error() != QSerialPort::ResourceError;
}

// The link passes if the connected name is still listed and the port is still held. A name missing
// from the list, as after unplugging, falls through to the reset at the end.
void ConnectSerial::watchTick()
{
    const QString connectedName = m_gimbal->gimbalSerialPort();
    const QList<SerialPortIdentity> ports = m_lister->availablePorts();
    for (const SerialPortIdentity &port : ports) {
        if (port.portName != connectedName)
            continue;
        if (!portIsHeldOpen(port.portName))
            resetLinkAndSearch();
        return;
    }
    qDebug() << "====开启重新连接的timer====";
    resetLinkAndSearch();
}

// Shared by the two ways a loss is noticed, the watch tick and the queued port error.
void ConnectSerial::resetLinkAndSearch()
{
    startDetectDeviceTimer();
}

void ConnectSerial::portErrorOccurred(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    // The port keeps reporting the error until it is closed. Close it from
    // the event loop rather than inside the port's own notification.
    if (m_lossPending)
        return;
    m_lossPending = true;
    // Remembers which opened port failed, for the comparison when the queued call runs.
    const quint64 openCount = m_openCount;
    // Passing this as the context makes Qt discard the queued call if the object is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this, openCount] { lostPortAfterError(openCount); }, Qt::QueuedConnection);
}

void ConnectSerial::lostPortAfterError(quint64 openCount)
{
    // Cleared before the test below, so a reaction dropped as outdated does not block the next
    // error's.
    m_lossPending = false;
    // An error on the third opened port queues the number 3; if a fourth has been opened by then,
    // 3 differs from 4 and the new port is left alone.
    if (openCount != m_openCount || !m_port->isOpen())
        return;
    qDebug() << "串口出错，连接断开 (serial port failed, link lost)" << m_port->portName()
             << m_port->errorString();
    resetLinkAndSearch();
}

// One read may hold part of a frame or several frames. The parser status survives between calls,
// so a frame can be completed by a later read, and two complete frames in one read are emitted one
// after the other.
void ConnectSerial::receiveData()
{
    const QByteArray bytes = m_port->readAll();
    // Needed when a read ends one frame and begins another: the timer still runs for the old frame
    // and has to be restarted for the new one.
    bool frameStarted = false;
    for (const char byte : bytes) {
        Camera_Cmd_Parse_Char(u8(byte), &m_parseStatus, &m_receiveRecord);
        // A first header byte taken: a frame begins here.
        if (m_parseStatus.state == WAIT_HEADER2)
            frameStarted = true;
        if (m_parseStatus.result == PARSE_OK) {
            qCDebug(lcLinkFrames) << "解到串口完整的数据";
            // The next byte may change the record; the slot takes its message by value and is not
            // affected.
            emit receiveOneMsg(m_receiveRecord);
        }
    }
    watchIncompleteFrame(frameStarted);
}

// Later pieces of the same frame do not extend the time. A frame begun at 0 ms with more bytes at
// 100 and 200 ms still expires at about 277 ms, 27 for the wire and 250 of margin.
void ConnectSerial::watchIncompleteFrame(bool frameStarted)
{
    if (!isAssemblingFrame()) {
        m_incompleteFrameTimer->stop();
        return;
    }
    // The time runs from the first byte of the frame still incomplete.
    if (frameStarted || !m_incompleteFrameTimer->isActive())
        m_incompleteFrameTimer->start(kIncompleteFrameTimeoutMs);
}

void ConnectSerial::dropIncompleteFrame()
{
    if (!isAssemblingFrame())
        return;
    // Bytes read but not yet parsed are the rest of it.
    if (m_port->isOpen() && m_port->bytesAvailable() > 0) {
        // A busy event loop can deliver this expiry before readyRead, so receiveData() gets
        // another full period to fetch those bytes.
        m_incompleteFrameTimer->start(kIncompleteFrameTimeoutMs);
        return;
    }
    qDebug() << "帧不完整，丢弃 (incomplete frame dropped):" << m_parseStatus.count << "bytes of"
             << m_receiveRecord.len + CAMERA_CMD_FRAME_OVERHEAD << "after"
             << kIncompleteFrameTimeoutMs << "ms";
    resetParser();
}

// Either queues the whole frame or drops it; a dropped frame is not kept for later. The limit
// itself is allowed: an 8-byte frame still goes out with 4088 bytes waiting, but not with 4089.
void ConnectSerial::writeFrame(const QByteArray &frame)
{
    const qint64 waiting = m_port->bytesToWrite();
    if (waiting + frame.size() > kMaxPendingWriteBytes) {
        if (!m_droppingWrites) {
            qDebug() << "写缓冲已满，不再发送查询 (write buffer full, the link's queries are dropped "
                        "until the device reads again):"
                     << waiting << "bytes waiting";
        }
        m_droppingWrites = true;
        return;
    }
    // An accepted frame ends the episode, so the next drop is logged again.
    m_droppingWrites = false;
    m_port->write(frame);
}

// Only sends; the time-out for the reply is started by start_connect_hw().
void ConnectSerial::CMD_Send_Connect()
{
    Camera_Cmd_Message_Typedef msg;
    const u8 payload[2] = { kConnectFunction, guiMode };
    Cmd_00_Connect_Func0_Encode(&msg, payload);
    writeFrame(packCmdFrame(getPackInstance(), &msg));
}

// Chooses the command by the device type in the model, so that type must be set first. The answer
// comes back through receiveAnyCmd() to receiveSerialNumber().
void ConnectSerial::sendQuerySerialNumber()
{
    Camera_Cmd_Message_Typedef msg;
    if (isFocusMotorType(m_gimbal->deviceType())) {
        const u8 payload[1] = { kFocusSerialQuery };
        Cmd_15_Ffw_FuncF_Encode(&msg, payload);
    } else {
        const u8 payload[1] = { kGimbalSerialQuery };
        Cmd_14_Camera_Func8_Encode(&msg, payload);
    }
    writeFrame(packCmdFrame(getPackInstance(), &msg));
}

// Handles connect replies and serial-number frames; other frames are left to the other receivers
// of the signal. A connect reply is accepted at any time, and one that arrives on a running link
// restarts the watch and writes the identity again.
void ConnectSerial::receiveAnyCmd(Camera_Cmd_Message_Typedef msg)
{
    if (msg.cmd == kConnectCommand && msg.func == kConnectFunction) {
        // A shorter frame (an empty one above all) carries no identity; taking
        // it would mark the link connected with a zero device.
        if (msg.len < kConnectReplyLength) {
            qDebug() << "连接应答太短，忽略 (connect reply too short, ignored):" << msg.len;
            return;
        }
        qDebug() << "收到连接指令";
        // Must be stopped once the device has answered, or its next tick would close the port and
        // start a new search.
        stopTimerOfKind(TimerKind::ConnectTimeout);
        startTimerOfKind(TimerKind::Watch);
        orvGimbalConnected(msg);
        qDebug() << "Orvlog:OrvaneGimbalConnected==" << m_port->portName() << "==" << 0;
        return;
    }
    const bool gimbalSerial = msg.cmd == kGimbalSerialCommand
        && (msg.func == kGimbalSerialWritten || msg.func == kGimbalSerialQuery);
    const bool focusSerial = msg.cmd == kFocusSerialCommand && msg.func == kFocusSerialQuery;
    if (gimbalSerial || focusSerial)
        receiveSerialNumber(msg);
}

// Relies on the caller's check that at least 8 bytes arrived. Byte 1 gives the mode, bytes 2 and 3
// together the style, byte 3 alone the device type and bytes 4 to 7 the version.
void ConnectSerial::orvGimbalConnected(const Camera_Cmd_Message_Typedef &msg)
{
    OrvGimbal &gimbal = *m_gimbal;
    gimbal.m_isConnect = true;
    // Slots connected directly run here, before the port name, style, type and version below have
    // been written.
    emit gimbal.isConnectChanged(true);
    // watchTick() looks for this name in the list of ports.
    gimbal.m_gimbalSerialPort = m_port->portName();
    emit gimbal.gimbalSerialPortChanged();
    gimbal.m_inBootLoaderMode = msg.data[1] == kBootLoaderMode;
    emit gimbal.inBootLoaderModeChanged();
    gimbal.m_gimbalStyle = Utils::gimbalStyleName(msg.data[2], msg.data[3]);
    emit gimbal.gimbalStyleChanged();
    gimbal.m_deviceType = msg.data[3];
    emit gimbal.deviceTypeChanged();
    gimbal.setVersion(formatVersionStr(uint32FromBytes(&msg.data[4])));
    // Comes last because the query depends on the device type, and its answer is recorded together
    // with the version and style set above.
    sendQuerySerialNumber();
}

// Skips the first payload byte and reads six date bytes, hence the minimum of 7. A number that
// breaks the rule changes neither the model nor the database.
void ConnectSerial::receiveSerialNumber(const Camera_Cmd_Message_Typedef &msg)
{
    // A cut reply reads its missing date bytes as zeros, which can still
    // make a well-formed number (IL82A9999) that would be recorded.
    if (msg.len < 1 + 6)
        return;
    const QByteArray dateBytes(reinterpret_cast<const char *>(&msg.data[1]), 6);
    const QString serialNumber = snNumberFromBytes(dateBytes);
    if (!serialNumberSatisfiesRule(serialNumber))
        return;
    OrvGimbal &gimbal = *m_gimbal;
    // The command, not the stored device type, decides whose serial number this is.
    if (msg.cmd == kGimbalSerialCommand) {
        gimbal.m_snNumber = serialNumber;
        emit gimbal.snNumberChanged();
    } else {
        gimbal.m_focusSNNumber = serialNumber;
        emit gimbal.focusSNNumberChanged();
    }
    if (m_database)
        m_database->updateDeviceVersion(serialNumber, gimbal.version(), gimbal.gimbalStyle());
}
