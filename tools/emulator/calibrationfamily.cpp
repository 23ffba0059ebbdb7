/*
 * Turns a calibration or motor-test command into one or more delayed acknowledgements. The handler
 * filters out frames it will not answer, then arms a one-shot timer whose callback sends the reply
 * through the device. Delay and repeat count live in a named child object of the device, so tests
 * can change them without holding the family itself.
 */
#include "calibrationfamily.h"

#include "emulatordevice.h"

#include <QTimer>

namespace {

// Holds the settings on the device, where tests find them.
class CalibrationContext : public QObject
{
public:
    explicit CalibrationContext(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("calibration"));
    }
    EmulatorCalibrationSettings settings;
};

} // namespace

CalibrationFamily::CalibrationFamily(EmulatorDevice &device)
    : m_context(new CalibrationContext(&device))
{
}

EmulatorCalibrationSettings &CalibrationFamily::settingsOf(EmulatorDevice &device)
{
    // The context class has no Q_OBJECT, so it is looked up by name as a plain QObject and cast.
    // The device must already have its CalibrationFamily, whose constructor makes this object.
    auto *context = static_cast<CalibrationContext *>(device.findChild<QObject *>(
        QStringLiteral("calibration"), Qt::FindDirectChildrenOnly));
    return context->settings;
}

bool CalibrationFamily::handle(const EmulatorFrame &frame, EmulatorDevice &device)
{
    if (frame.cmd != kMotorCommand && frame.cmd != kSensorCommand)
        return false;
    // Claimed without a log entry or a reply, so the host simply sees silence.
    if (device.identity().isFocusMotor())
        return true;
    if (device.identity().workingMode == 1) {
        device.logIgnored(frame, "the boot loader does not calibrate");
        return true;
    }
    const quint8 function = frame.function();
    const quint8 lastFunction = frame.cmd == kMotorCommand ? 0x03 : 0x02;
    if (frame.payload.isEmpty() || function > lastFunction) {
        device.logIgnored(frame, "unknown function");
        return true;
    }
    const QByteArray ack = frame.payload.left(frame.cmd == kMotorCommand ? 2 : 1);
    // A copy, so changing the settings later does not alter an acknowledgement already waiting.
    const EmulatorCalibrationSettings settings =
        static_cast<CalibrationContext *>(m_context)->settings;
    const quint8 cmd = frame.cmd;
    EmulatorDevice *target = &device;
    QTimer::singleShot(settings.calibrationTimeMs, m_context, [target, cmd, ack, settings] {
        for (int i = 0; i <= settings.extraAcks; ++i)
            target->sendReply(cmd, ack);
    });
    return true;
}
