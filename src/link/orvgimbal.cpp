/*
 * Resets the device model and gives access to the board versions by number. A constant table turns
 * a version kind and a board id into a member and its notify signal, and both the reader and the
 * writer of board versions look up their entry there. refreshGimbal() uses the same writer and
 * runs in the constructor and whenever ConnectSerial restarts its search, so a new object and a
 * dropped link show the same state, apart from the focus motor's serial number.
 */
#include "link/orvgimbal.h"

#include <QMetaType>

namespace {

const QString kNoValue = QStringLiteral("--.--.--");
// The header's member initialisers repeat this text, but the constructor's reset writes this
// constant over them.
const QString kNoBoardVersion = QStringLiteral("V0.0.0");

// Where one board's version of one kind lives and what announces it.
struct BoardVersionSlot
{
    // Pointers to members name a field and a signal of the class, not of one object, so a single
    // table serves any instance.
    QString OrvGimbal::*member;
    void (OrvGimbal::*changed)();
};

// By kind (hard, soft, file), then board id: gcu, imu, pit, roll, yaw, ccu, ffw.
const BoardVersionSlot kBoardVersionSlots[3][OrvGimbal::kBoardCount] = {
    { { &OrvGimbal::m_gcuVersionHard, &OrvGimbal::GcuVersionHardChanged },
      { &OrvGimbal::m_imuVersionHard, &OrvGimbal::ImuVersionHardChanged },
      { &OrvGimbal::m_pitVersionHard, &OrvGimbal::PitVersionHardChanged },
      { &OrvGimbal::m_rollVersionHard, &OrvGimbal::RollVersionHardChanged },
      { &OrvGimbal::m_yawVersionHard, &OrvGimbal::YawVersionHardChanged },
      { &OrvGimbal::m_ccuVersionHard, &OrvGimbal::CcuVersionHardChanged },
      { &OrvGimbal::m_ffwVersionHard, &OrvGimbal::FfwVersionHardChanged } },
    { { &OrvGimbal::m_gcuVersionSoft, &OrvGimbal::GcuVersionSoftChanged },
      { &OrvGimbal::m_imuVersionSoft, &OrvGimbal::ImuVersionSoftChanged },
      { &OrvGimbal::m_pitVersionSoft, &OrvGimbal::PitVersionSoftChanged },
      { &OrvGimbal::m_rollVersionSoft, &OrvGimbal::RollVersionSoftChanged },
      { &OrvGimbal::m_yawVersionSoft, &OrvGimbal::YawVersionSoftChanged },
      { &OrvGimbal::m_ccuVersionSoft, &OrvGimbal::CcuVersionSoftChanged },
      { &OrvGimbal::m_ffwVersionSoft, &OrvGimbal::FfwVersionSoftChanged } },
    { { &OrvGimbal::m_gcuVersionFile, &OrvGimbal::GcuVersionFileChanged },
      { &OrvGimbal::m_imuVersionFile, &OrvGimbal::ImuVersionFileChanged },
      { &OrvGimbal::m_pitVersionFile, &OrvGimbal::PitVersionFileChanged },
      { &OrvGimbal::m_rollVersionFile, &OrvGimbal::RollVersionFileChanged },
      { &OrvGimbal::m_yawVersionFile, &OrvGimbal::YawVersionFileChanged },
      { &OrvGimbal::m_ccuVersionFile, &OrvGimbal::CcuVersionFileChanged },
      { &OrvGimbal::m_ffwVersionFile, &OrvGimbal::FfwVersionFileChanged } },
};

// The kind is used directly as the row, so the enumerators Hard, Soft, File must keep the order of
// the table's rows. Board 2 with Soft gives row 1, entry 2, the pit board's software version. Only
// the board id is checked.
const BoardVersionSlot *boardVersionSlot(int board, OrvGimbal::VersionKind kind)
{
    if (board < 0 || board >= OrvGimbal::kBoardCount)
        return nullptr;
    return &kBoardVersionSlots[int(kind)][board];
}

} // namespace

OrvGimbal::OrvGimbal(QObject *parent)
    : QObject(parent)
{
    // moc records ffwControlData's type under the name "int32_t", which Qt
    // does not know by itself; without the alias neither QML nor
    // QObject::property() can read the value.
    qRegisterMetaType<int32_t>("int32_t");
    // Replaces the in-class defaults, so a new object reads false for inBootLoaderMode although
    // its member starts as true.
    refreshGimbal();
}

OrvGimbal::~OrvGimbal() = default;

// Stores the text as given, without checking its form.
bool OrvGimbal::setBoardVersion(int board, VersionKind kind, const QString &text)
{
    const BoardVersionSlot *slot = boardVersionSlot(board, kind);
    if (!slot)
        return false;
    assign(slot->member, slot->changed, text);
    return true;
}

QString OrvGimbal::boardVersion(int board, VersionKind kind) const
{
    const BoardVersionSlot *slot = boardVersionSlot(board, kind);
    return slot ? this->*(slot->member) : QString();
}

// A null list is ignored. Being static, it cannot emit anything, so the caller announces the
// change.
void OrvGimbal::cleanAndReset(const QString &label, QStringList *list)
{
    if (!list)
        return;
    list->clear();
    *list << label << QString() << QString() << QString();
}

// Works through the values one by one and emits as it goes. A directly connected slot may
// therefore see some values reset and later ones still old.
void OrvGimbal::refreshGimbal()
{
    assign(&OrvGimbal::m_gimbalStyle, &OrvGimbal::gimbalStyleChanged, QStringLiteral("Pellor"));
    assign(&OrvGimbal::m_snNumber, &OrvGimbal::snNumberChanged, QString());

    // Covers 3 kinds of 7 boards, so 21 notify signals go out even if nothing differs.
    for (const VersionKind kind : { VersionKind::Soft, VersionKind::Hard, VersionKind::File }) {
        for (int board = 0; board < kBoardCount; ++board)
            setBoardVersion(board, kind, kNoBoardVersion);
    }

    // Nothing fills the monitor-report texts, so nobody waits for them.
    m_param_profile.clear();
    m_param_version.clear();
    m_temperature.clear();

    // Four entries, so that the heading lines up with the label and three axis texts of the rows
    // below.
    assign(&OrvGimbal::m_axisName_3, &OrvGimbal::axisName_3Changed,
           QStringList{tr("Axis"), QStringLiteral("rol"), QStringLiteral("pit"),
                       QStringLiteral("yaw")});
    // The helper changes the list without a signal, so each row needs its own emit after it.
    cleanAndReset(tr("Acc"), &m_acc_3);
    emit acc_3Changed();
    cleanAndReset(tr("Gyro"), &m_gyro_3);
    emit gyro_3Changed();
    cleanAndReset(tr("Acc offset"), &m_acc_bias_3);
    emit acc_bias_3Changed();
    cleanAndReset(tr("Gyro offset"), &m_gyro_bias_3);
    emit gyro_bias_3Changed();
    cleanAndReset(tr("Euler"), &m_euler_3);
    emit euler_3Changed();
    cleanAndReset(tr("Mechanical"), &m_mec_3);
    emit mec_3Changed();
    cleanAndReset(tr("Motor Torque"), &m_torque_3);
    emit torque_3Changed();
    cleanAndReset(tr("Rocker"), &m_joystick_3);
    emit joystick_3Changed();

    m_bat_level_gcu.clear();
    m_bat_level_ccu.clear();
    m_gimbal_state.clear();
    m_balance_ck_rol.clear();
    m_balance_ck_yaw.clear();
    m_balance_ck_pit.clear();
    m_imu_ok.clear();
    m_acc_calied.clear();
    m_gyro_calied.clear();
    m_motor_en.clear();
    m_rol_follow_en.clear();
    m_pit_follow_en.clear();
    m_yaw_follow_en.clear();
    m_flash_ok.clear();
    m_crazy_fg.clear();
    m_inception_fg.clear();

    assign(&OrvGimbal::m_inBootLoaderMode, &OrvGimbal::inBootLoaderModeChanged, false);
    // By now the board versions and telemetry rows are reset, but the port name, version and
    // device type below are not.
    assign(&OrvGimbal::m_isConnect, &OrvGimbal::isConnectChanged, false);
    assign(&OrvGimbal::m_gimbalSerialPort, &OrvGimbal::gimbalSerialPortChanged, kNoValue);

    setVersion(kNoValue);
    // The loaded firmware's texts go too, so they are also lost when the link drops or a connect
    // attempt times out.
    setLoadFirmwareVersion(kNoValue);
    setLoadFirmwareDate(kNoValue);
    setLoadFirmwareStyle(kNoValue);
    setProductTime(kNoValue);

    // Goes back to 0 with every restarted search, not only after an upgrade.
    assign(&OrvGimbal::m_upgradeProgressValue, &OrvGimbal::upgradeProgressValueChanged, 0);

    assign(&OrvGimbal::m_deviceType, &OrvGimbal::deviceTypeChanged, 0);
    assign(&OrvGimbal::m_boardExistTag, &OrvGimbal::boardExistTagChanged, 0);
    assign(&OrvGimbal::m_fileExistTag, &OrvGimbal::fileExistTagChanged, 0);
    assign(&OrvGimbal::m_focusVersion, &OrvGimbal::focusVersionChanged, 0);
    assign(&OrvGimbal::m_focusSpeed, &OrvGimbal::focusSpeedChanged, 0);
    assign(&OrvGimbal::m_focusSmooth, &OrvGimbal::focusSmoothChanged, 0);
    assign(&OrvGimbal::m_focusStrokeCaliState, &OrvGimbal::focusStrokeCaliStateChanged, false);
    assign(&OrvGimbal::m_focus_AB_CaliState, &OrvGimbal::focus_AB_CaliStateChanged, false);
    assign(&OrvGimbal::m_focusBatPercent, &OrvGimbal::focusBatPercentChanged, 0);
    assign(&OrvGimbal::m_focusErrorCode, &OrvGimbal::focusErrorCodeChanged, 0);

    // m_focusSNNumber stays: the last focus motor's serial number outlives
    // its link.

    assign(&OrvGimbal::m_ffwControlData, &OrvGimbal::ffwControlDataChanged, 0);
}
