#include "engineering/parametersmanager.h"

#include "dialogs/dialogs.h"
#include "engineering/focusguardword.h"
#include "link/orvgimbal.h"
#include "protocol/byteorder.h"
#include "protocol/framebuilder.h"
#include "protocol/serialnumber.h"
#include "protocol/utils.h"

#include <QPointer>
#include <QSerialPort>

namespace {

constexpr u8 kFuncCaliElecDegree = 0x01;
constexpr u8 kFuncControlData = 0x03;
constexpr u8 kFuncSpeed = 0x09;
constexpr u8 kFuncSmoothness = 0x0A;
constexpr u8 kFuncQueryInfo = 0x0B;
constexpr u8 kFuncWriteSerial = 0x0E;
constexpr u8 kFuncQuerySerial = 0x0F;
constexpr u8 kFuncTestMode = 0x10;

constexpr u8 kFuncAccSingleSide = 0x00;
constexpr u8 kFuncGyro = 0x02;

// Function id and the seven bytes of the state record.
constexpr u16 kStateReplyLength = 8;
// Function id and the six date bytes.
constexpr u16 kSerialReplyLength = 7;
// A date byte of 100 or more would take three digits and shift every later
// field; such a reply carries no number.
constexpr u8 kFirstThreeDigitByte = 100;

} // namespace

ParametersManager::ParametersManager(QSerialPort *port, OrvGimbal *gimbal)
    : m_port(port)
    , m_gimbal(gimbal)
{
}

ParametersManager::~ParametersManager() = default;

void ParametersManager::send(Camera_Cmd_Encoder encode, const u8 *payload)
{
    Camera_Cmd_Message_Typedef msg;
    encode(&msg, payload);
    const QByteArray frame = packCmdFrame(getPackInstance(), &msg);
    // Without an open port the command goes nowhere, as it would on a
    // pulled cable; nothing waits for its reply.
    if (m_port && m_port->isOpen())
        m_port->write(frame);
}

void ParametersManager::sendGuarded(Camera_Cmd_Encoder encode, u8 function)
{
    quint16 word = 0;
    if (!FocusGuardWord::read(&word)) {
        showBoxOnce(tr("Message"),
                    tr("The focus motor's guard word is not set, or is not a hexadecimal "
                       "number of up to four digits. Set \"%1\" (for instance 0x1234) and "
                       "try again.")
                        .arg(FocusGuardWord::settingKey()));
        return;
    }
    const u8 payload[] = { function, u8(word & 0xFF), u8(word >> 8) };
    send(encode, payload);
}

void ParametersManager::sendFocusCaliElecDegree()
{
    sendGuarded(&Cmd_15_Ffw_Func1_Encode, kFuncCaliElecDegree);
}

void ParametersManager::sendFocusQueryInfo()
{
    const u8 payload[] = { kFuncQueryInfo };
    send(&Cmd_15_Ffw_FuncB_Encode, payload);
}

void ParametersManager::sendFocusControlSpeed(uchar speed)
{
    const u8 payload[] = { kFuncSpeed, speed };
    send(&Cmd_15_Ffw_Func9_Encode, payload);
}

void ParametersManager::sendFocusSmoothness(uchar smooth)
{
    const u8 payload[] = { kFuncSmoothness, smooth };
    send(&Cmd_15_Ffw_FuncA_Encode, payload);
}

void ParametersManager::sendFocusWriteSNNumber()
{
    const QDateTime now = m_clock();
    if (!SerialDate::isWritable(now)) {
        // The device would keep a number that no reader accepts.
        showBoxOnce(tr("Message"), SerialDate::clockRefusal(now));
        return;
    }
    const QByteArray date = SerialDate::bytesOf(now);
    u8 payload[1 + 6] = { kFuncWriteSerial };
    for (int i = 0; i < 6; ++i)
        payload[1 + i] = u8(date.at(i));
    send(&Cmd_15_Ffw_FuncE_Encode, payload);
}

void ParametersManager::sendFocusQuerySNNumber()
{
    const u8 payload[] = { kFuncQuerySerial };
    send(&Cmd_15_Ffw_FuncF_Encode, payload);
}

void ParametersManager::sendFocusEnterTestMode()
{
    sendGuarded(&Cmd_15_Ffw_Func10_Encode, kFuncTestMode);
}

void ParametersManager::sendGimbalGyroCalibration()
{
    const u8 payload[] = { kFuncGyro };
    send(&Cmd_0a_Sensor_Calib_Func2_Encode, payload);
}

void ParametersManager::sendGimbalAccCalibration()
{
    const u8 payload[] = { kFuncAccSingleSide };
    send(&Cmd_0a_Sensor_Calib_Func0_Encode, payload);
}

void ParametersManager::showBoxOnce(const QString &title, const QString &text)
{
    const QString key = title + QLatin1Char('\n') + text;
    if (m_boxesShown.contains(key))
        return;
    m_boxesShown.insert(key);
    OrvDialogs::Request request;
    request.kind = OrvDialogs::Kind::Information;
    request.title = title;
    request.text = text;
    QPointer<ParametersManager> self(this);
    OrvDialogs::askLater(request, [self, key](const OrvDialogs::Answer &) {
        if (self)
            self->m_boxesShown.remove(key);
    });
}

void ParametersManager::receiveCmdMsg(Camera_Cmd_Message_Typedef parseState)
{
    if (parseState.len < 1)
        return;
    if (parseState.cmd == CMD_SENSOR_CALIB) {
        const u8 function = parseState.data[0];
        if (function == kFuncAccSingleSide || function == kFuncGyro)
            showBoxOnce(tr("Message"), tr("Calibration Success!"));
        return;
    }
    if (parseState.cmd == CMD_FFW)
        receiveFocusReply(parseState);
}

void ParametersManager::receiveFocusReply(const Camera_Cmd_Message_Typedef &msg)
{
    switch (msg.data[0]) {
    case kFuncCaliElecDegree:
        showBoxOnce(tr("Message"), tr("Calibration Success!"));
        break;
    case kFuncControlData: {
        // A short reply counts its missing bytes as zero.
        u8 record[Cmd_15_Ffw_Func3_Decode_Size];
        Cmd_15_Ffw_Func3_Decode(&msg, record);
        m_gimbal->assign(&OrvGimbal::m_ffwControlData, &OrvGimbal::ffwControlDataChanged,
                         int32_t(uint32FromBytes(&record[1])));
        break;
    }
    case kFuncSpeed:
    case kFuncSmoothness:
        showBoxOnce(tr("Message"), tr("Setup Success!"));
        break;
    case kFuncQueryInfo:
        receiveFocusState(msg);
        break;
    case kFuncWriteSerial:
    case kFuncQuerySerial:
        receiveFocusSerialNumber(msg);
        break;
    case kFuncTestMode:
        showBoxOnce(tr("Message"), tr("Enter Focus Mode Success!"));
        break;
    default:
        break;
    }
}

void ParametersManager::receiveFocusState(const Camera_Cmd_Message_Typedef &msg)
{
    if (msg.len < kStateReplyLength)
        return;
    Ffw_Info_Typedef info;
    info.version = msg.data[1];
    info.speed = msg.data[2];
    info.smooth = msg.data[3];
    info.strokeCaliState = msg.data[4];
    info.abCaliState = msg.data[5];
    info.batPercent = msg.data[6];
    info.errorCode = msg.data[7];
    m_focusInformation = info;

    OrvGimbal *g = m_gimbal;
    g->assign(&OrvGimbal::m_focusVersion, &OrvGimbal::focusVersionChanged, uchar(info.version));
    g->assign(&OrvGimbal::m_focusSpeed, &OrvGimbal::focusSpeedChanged, uchar(info.speed));
    g->assign(&OrvGimbal::m_focusSmooth, &OrvGimbal::focusSmoothChanged, uchar(info.smooth));
    g->assign(&OrvGimbal::m_focusStrokeCaliState, &OrvGimbal::focusStrokeCaliStateChanged,
              info.strokeCaliState == 1);
    g->assign(&OrvGimbal::m_focus_AB_CaliState, &OrvGimbal::focus_AB_CaliStateChanged,
              info.abCaliState == 1);
    g->assign(&OrvGimbal::m_focusBatPercent, &OrvGimbal::focusBatPercentChanged,
              uchar(info.batPercent));
    g->assign(&OrvGimbal::m_focusErrorCode, &OrvGimbal::focusErrorCodeChanged,
              uchar(info.errorCode));
}

void ParametersManager::receiveFocusSerialNumber(const Camera_Cmd_Message_Typedef &msg)
{
    if (msg.len < kSerialReplyLength)
        return;
    QString digits;
    for (int i = 1; i <= 6; ++i) {
        if (msg.data[i] >= kFirstThreeDigitByte)
            return;
        digits += QStringLiteral("%1").arg(int(msg.data[i]), 2, 10, QLatin1Char('0'));
    }
    if (digits == QLatin1String("000000000000"))
        return;
    const QString serialNumber = snNumberFromDigitString(digits);
    if (!serialNumberSatisfiesRule(serialNumber))
        return;
    m_gimbal->assign(&OrvGimbal::m_focusSNNumber, &OrvGimbal::focusSNNumberChanged, serialNumber);
}
