/*
 * Stores what is known about the connected device and offers it to QML as read-only properties.
 * Each property joins a getter, a notify signal and a public member; C++ code changes the member
 * and then emits the signal, normally through one of the two assign() templates. Board versions
 * can be reached in two ways, by property name from QML and by board id and kind from C++, and
 * both use the same members. The constructor and each reset run refreshGimbal(), so the values it
 * writes are the ones a page sees while no device is connected.
 */
#pragma once

#include "protocol/devicetable.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>

// The application's picture of the connected gimbal or focus motor: identity,
// board versions, link flags, the loaded firmware file, the upgrade progress
// and the focus motor's state. QML only reads it; the handshake, the upgrade
// code and the focus-motor manager write it. Every write emits the notify
// signal, changed or not, so that a page showing a value always redraws
// after a write: write through assign() (or setBoardVersion() for a board's
// version), which keeps that rule in one place. refreshGimbal() puts
// everything back to the disconnected state.
//
// The board-version properties are named after the board ids of a gimbal
// (0 gcu, 1 imu, 2 pit, 3 roll, 4 yaw, 5 ccu, 6 ffw); a focus motor reports
// its one board as gcu.
class OrvGimbal : public QObject
{
    Q_OBJECT

    Q_PROPERTY(QString gimbalStyle READ gimbalStyle NOTIFY gimbalStyleChanged)
    Q_PROPERTY(QString snNumber READ snNumber NOTIFY snNumberChanged)

    Q_PROPERTY(QString gcuVersionSoft READ gcuVersionSoft NOTIFY GcuVersionSoftChanged)
    Q_PROPERTY(QString imuVersionSoft READ imuVersionSoft NOTIFY ImuVersionSoftChanged)
    Q_PROPERTY(QString pitVersionSoft READ pitVersionSoft NOTIFY PitVersionSoftChanged)
    Q_PROPERTY(QString rollVersionSoft READ rollVersionSoft NOTIFY RollVersionSoftChanged)
    Q_PROPERTY(QString yawVersionSoft READ yawVersionSoft NOTIFY YawVersionSoftChanged)
    Q_PROPERTY(QString ccuVersionSoft READ ccuVersionSoft NOTIFY CcuVersionSoftChanged)
    Q_PROPERTY(QString ffwVersionSoft READ ffwVersionSoft NOTIFY FfwVersionSoftChanged)

    Q_PROPERTY(QString gcuVersionHard READ gcuVersionHard NOTIFY GcuVersionHardChanged)
    Q_PROPERTY(QString imuVersionHard READ imuVersionHard NOTIFY ImuVersionHardChanged)
    Q_PROPERTY(QString pitVersionHard READ pitVersionHard NOTIFY PitVersionHardChanged)
    Q_PROPERTY(QString rollVersionHard READ rollVersionHard NOTIFY RollVersionHardChanged)
    Q_PROPERTY(QString yawVersionHard READ yawVersionHard NOTIFY YawVersionHardChanged)
    Q_PROPERTY(QString ccuVersionHard READ ccuVersionHard NOTIFY CcuVersionHardChanged)
    Q_PROPERTY(QString ffwVersionHard READ ffwVersionHard NOTIFY FfwVersionHardChanged)

    Q_PROPERTY(QString gcuVersionFile READ gcuVersionFile NOTIFY GcuVersionFileChanged)
    Q_PROPERTY(QString imuVersionFile READ imuVersionFile NOTIFY ImuVersionFileChanged)
    Q_PROPERTY(QString pitVersionFile READ pitVersionFile NOTIFY PitVersionFileChanged)
    Q_PROPERTY(QString rollVersionFile READ rollVersionFile NOTIFY RollVersionFileChanged)
    Q_PROPERTY(QString yawVersionFile READ yawVersionFile NOTIFY YawVersionFileChanged)
    Q_PROPERTY(QString ccuVersionFile READ ccuVersionFile NOTIFY CcuVersionFileChanged)
    Q_PROPERTY(QString ffwVersionFile READ ffwVersionFile NOTIFY FfwVersionFileChanged)

    Q_PROPERTY(QString param_profile READ param_profile NOTIFY param_profileChanged)
    Q_PROPERTY(QString param_version READ param_version NOTIFY param_versionChanged)
    Q_PROPERTY(QString temperature READ temperature NOTIFY temperatureChanged)

    Q_PROPERTY(QStringList axisName_3 READ axisName_3 NOTIFY axisName_3Changed)
    Q_PROPERTY(QStringList acc_3 READ acc_3 NOTIFY acc_3Changed)
    Q_PROPERTY(QStringList gyro_3 READ gyro_3 NOTIFY gyro_3Changed)
    Q_PROPERTY(QStringList acc_bias_3 READ acc_bias_3 NOTIFY acc_bias_3Changed)
    Q_PROPERTY(QStringList gyro_bias_3 READ gyro_bias_3 NOTIFY gyro_bias_3Changed)
    Q_PROPERTY(QStringList euler_3 READ euler_3 NOTIFY euler_3Changed)
    Q_PROPERTY(QStringList mec_3 READ mec_3 NOTIFY mec_3Changed)
    Q_PROPERTY(QStringList torque_3 READ torque_3 NOTIFY torque_3Changed)
    Q_PROPERTY(QStringList joystick_3 READ joystick_3 NOTIFY joystick_3Changed)

    Q_PROPERTY(QString bat_level_gcu READ bat_level_gcu NOTIFY bat_level_gcuChanged)
    Q_PROPERTY(QString bat_level_ccu READ bat_level_ccu NOTIFY bat_level_ccuChanged)
    Q_PROPERTY(QString gimbal_state READ gimbal_state NOTIFY gimbal_stateChanged)
    Q_PROPERTY(QString balance_ck_rol READ balance_ck_rol NOTIFY balance_ck_rolChanged)
    Q_PROPERTY(QString balance_ck_yaw READ balance_ck_yaw NOTIFY balance_ck_yawChanged)
    Q_PROPERTY(QString balance_ck_pit READ balance_ck_pit NOTIFY balance_ck_pitChanged)
    Q_PROPERTY(QString imu_ok READ imu_ok NOTIFY imu_okChanged)
    Q_PROPERTY(QString acc_calied READ acc_calied NOTIFY acc_caliedChanged)
    Q_PROPERTY(QString gyro_calied READ gyro_calied NOTIFY gyro_caliedChanged)
    Q_PROPERTY(QString motor_en READ motor_en NOTIFY motor_enChanged)
    Q_PROPERTY(QString rol_follow_en READ rol_follow_en NOTIFY rol_follow_enChanged)
    Q_PROPERTY(QString pit_follow_en READ pit_follow_en NOTIFY pit_follow_enChanged)
    Q_PROPERTY(QString yaw_follow_en READ yaw_follow_en NOTIFY yaw_follow_enChanged)
    Q_PROPERTY(QString flash_ok READ flash_ok NOTIFY flash_okChanged)
    Q_PROPERTY(QString crazy_fg READ crazy_fg NOTIFY crazy_fgChanged)
    Q_PROPERTY(QString inception_fg READ inception_fg NOTIFY inception_fgChanged)

    Q_PROPERTY(QString gimbalSerialPort READ gimbalSerialPort NOTIFY gimbalSerialPortChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString loadFirmwareVersion READ loadFirmwareVersion NOTIFY loadFirmwareVersionChanged)
    Q_PROPERTY(QString loadFirmwareDate READ loadFirmwareDate NOTIFY loadFirmwareDateChanged)
    Q_PROPERTY(QString loadFirmwareStyle READ loadFirmwareStyle NOTIFY loadFirmwareStyleChanged)
    Q_PROPERTY(bool isConnect READ isConnect NOTIFY isConnectChanged)
    Q_PROPERTY(QString productTime READ productTime NOTIFY productTimeChanged)
    Q_PROPERTY(int upgradeProgressValue READ upgradeProgressValue NOTIFY upgradeProgressValueChanged)
    Q_PROPERTY(bool inBootLoaderMode READ inBootLoaderMode NOTIFY inBootLoaderModeChanged)

    Q_PROPERTY(uchar deviceType READ deviceType NOTIFY deviceTypeChanged)
    Q_PROPERTY(uchar boardExistTag READ boardExistTag NOTIFY boardExistTagChanged)
    Q_PROPERTY(uchar fileExistTag READ fileExistTag NOTIFY fileExistTagChanged)

    Q_PROPERTY(uchar focusVersion READ focusVersion NOTIFY focusVersionChanged)
    Q_PROPERTY(uchar focusSpeed READ focusSpeed NOTIFY focusSpeedChanged)
    Q_PROPERTY(uchar focusSmooth READ focusSmooth NOTIFY focusSmoothChanged)
    Q_PROPERTY(bool focusStrokeCaliState READ focusStrokeCaliState NOTIFY focusStrokeCaliStateChanged)
    Q_PROPERTY(bool focus_AB_CaliState READ focus_AB_CaliState NOTIFY focus_AB_CaliStateChanged)
    Q_PROPERTY(uchar focusBatPercent READ focusBatPercent NOTIFY focusBatPercentChanged)
    Q_PROPERTY(uchar focusErrorCode READ focusErrorCode NOTIFY focusErrorCodeChanged)
    Q_PROPERTY(QString focusSNNumber READ focusSNNumber NOTIFY focusSNNumberChanged)
    Q_PROPERTY(int32_t ffwControlData READ ffwControlData NOTIFY ffwControlDataChanged)

public:
    // The values `deviceType` takes for the devices told apart on the pages,
    // for QML to compare with: `_orvGimbal.deviceType === OrvGimbal.FocusMotor`.
    enum DeviceType {
        // The numbers come from devicetable.h, so QML and the protocol code compare with the same
        // constants.
        MakerGimbal = kMakerGimbalType,
        PartnerGimbal = kPartnerGimbalType,
        // C++ code such as sendQuerySerialNumber() asks isFocusMotorType() instead of comparing
        // with this name.
        FocusMotor = kFocusMotorDeviceType,
    };
    // Makes the names known to the meta-object system. The deviceType property itself stays a
    // plain uchar, so a device whose number has no name here is still passed on unchanged.
    Q_ENUM(DeviceType)

    explicit OrvGimbal(QObject *parent = nullptr);
    // Nothing has to be released by hand: the members free their own memory, and the object holds
    // no port or timer.
    ~OrvGimbal() override;

    // Back to the disconnected state. Announces each reset value, even one
    // that was already the default, except the monitor-report and status
    // texts, which nothing fills and so nothing waits for. The focus motor's
    // serial number survives, so that it is still known after the link drops.
    Q_INVOKABLE void refreshGimbal();

    // `list` becomes [label, "", "", ""]: a telemetry row's label and one
    // empty text per axis (roll, pitch, yaw).
    static void cleanAndReset(const QString &label, QStringList *list);

    // The three versions the device model keeps for each board.
    enum class VersionKind { Hard, Soft, File };

    // Gimbal board ids 0..6 (a focus motor's one board is 0).
    static constexpr int kBoardCount = 7;

    // Writes one board's version of that kind and emits its notify signal.
    // Returns false, writing nothing, for a board id outside 0..6.
    bool setBoardVersion(int board, VersionKind kind, const QString &text);
    // The version last written; empty for a board id outside 0..6.
    QString boardVersion(int board, VersionKind kind) const;

    // Writes `member` and emits `changed`, with the new value when the
    // signal carries one:
    //     gimbal.assign(&OrvGimbal::m_snNumber, &OrvGimbal::snNumberChanged, sn);
    template<typename T, typename V>
    void assign(T OrvGimbal::*member, void (OrvGimbal::*changed)(), V &&value)
    {
        // Stored before the signal goes out, so a directly connected slot that calls the getter
        // reads the new value. The value's type is deduced apart from the member's, which lets a
        // plain 0 be written to a uchar; the usual conversion applies, so an int of 256 would be
        // stored as 0.
        this->*member = std::forward<V>(value);
        // The brackets are required, because a call binds more tightly than the pointer-to-member
        // operator.
        emit(this->*changed)();
    }
    template<typename T, typename V, typename A>
    void assign(T OrvGimbal::*member, void (OrvGimbal::*changed)(A), V &&value)
    {
        // The compiler picks this overload when the signal takes one argument, as isConnectChanged
        // and versionChanged do, and the other one when it takes none.
        this->*member = std::forward<V>(value);
        // Sends the member and not the argument: forwarding may have moved the argument's content
        // away, and the member already has the converted type.
        emit(this->*changed)(this->*member);
    }

    // The writers that carry the new value in their signal.
    void setVersion(const QString &version)
    {
        // Receives the formatted version from the connect reply, and the placeholder text on a
        // reset.
        assign(&OrvGimbal::m_version, &OrvGimbal::versionChanged, version);
    }
    void setLoadFirmwareVersion(const QString &version)
    {
        // The firmware's version, date and style are three separate writes with a signal each, so
        // a slot on the first may still read the old date and style.
        assign(&OrvGimbal::m_loadFirmwareVersion, &OrvGimbal::loadFirmwareVersionChanged, version);
    }
    void setLoadFirmwareDate(const QString &date)
    {
        assign(&OrvGimbal::m_loadFirmwareDate, &OrvGimbal::loadFirmwareDateChanged, date);
    }
    void setLoadFirmwareStyle(const QString &style)
    {
        assign(&OrvGimbal::m_loadFirmwareStyle, &OrvGimbal::loadFirmwareStyleChanged, style);
    }
    void setProductTime(const QString &productTime)
    {
        // Like the setters above, it emits even if the text is the same as before.
        assign(&OrvGimbal::m_productTime, &OrvGimbal::productTimeChanged, productTime);
    }

    // The getters return the stored value without any conversion or check. Returning a QString or
    // QStringList by value is cheap, since Qt shares the data until one copy is changed.
    QString gimbalStyle() const { return m_gimbalStyle; }
    // Empty until a serial number that satisfies the rule has arrived by the gimbal command; one
    // that arrives by the focus-motor command goes to focusSNNumber instead.
    QString snNumber() const { return m_snNumber; }

    // These give QML by name what boardVersion() gives C++ by number: gcuVersionSoft() equals
    // boardVersion(0, VersionKind::Soft), and ffwVersionSoft() is board 6.
    QString gcuVersionSoft() const { return m_gcuVersionSoft; }
    QString imuVersionSoft() const { return m_imuVersionSoft; }
    QString pitVersionSoft() const { return m_pitVersionSoft; }
    QString rollVersionSoft() const { return m_rollVersionSoft; }
    QString yawVersionSoft() const { return m_yawVersionSoft; }
    QString ccuVersionSoft() const { return m_ccuVersionSoft; }
    QString ffwVersionSoft() const { return m_ffwVersionSoft; }

    // The hardware versions form the first row of the table in orvgimbal.cpp although they come
    // second here. The order in this header has no effect, because the table names each member.
    QString gcuVersionHard() const { return m_gcuVersionHard; }
    QString imuVersionHard() const { return m_imuVersionHard; }
    QString pitVersionHard() const { return m_pitVersionHard; }
    QString rollVersionHard() const { return m_rollVersionHard; }
    QString yawVersionHard() const { return m_yawVersionHard; }
    QString ccuVersionHard() const { return m_ccuVersionHard; }
    QString ffwVersionHard() const { return m_ffwVersionHard; }

    // These are reset along with the versions of the boards themselves, so they read V0.0.0 again
    // after the link is lost.
    QString gcuVersionFile() const { return m_gcuVersionFile; }
    QString imuVersionFile() const { return m_imuVersionFile; }
    QString pitVersionFile() const { return m_pitVersionFile; }
    QString rollVersionFile() const { return m_rollVersionFile; }
    QString yawVersionFile() const { return m_yawVersionFile; }
    QString ccuVersionFile() const { return m_ccuVersionFile; }
    QString ffwVersionFile() const { return m_ffwVersionFile; }

    // refreshGimbal() clears these without emitting. Code that begins to fill them also needs the
    // signals there, or a page would keep showing the old text after a reset.
    QString param_profile() const { return m_param_profile; }
    QString param_version() const { return m_param_version; }
    QString temperature() const { return m_temperature; }

    // The heading for the rows below. Its first entry is translated, while the three axis names
    // are fixed text.
    QStringList axisName_3() const { return m_axisName_3; }
    // In this list and the ones below, index 0 is the row's label, so roll, pitch and yaw are at
    // 1, 2 and 3. The labels are translated when refreshGimbal() runs; a translator installed
    // later shows up only after the next reset.
    QStringList acc_3() const { return m_acc_3; }
    QStringList gyro_3() const { return m_gyro_3; }
    QStringList acc_bias_3() const { return m_acc_bias_3; }
    QStringList gyro_bias_3() const { return m_gyro_bias_3; }
    QStringList euler_3() const { return m_euler_3; }
    QStringList mec_3() const { return m_mec_3; }
    QStringList torque_3() const { return m_torque_3; }
    QStringList joystick_3() const { return m_joystick_3; }

    // This group holds texts, even where a name sounds like a flag or a number. In QML an empty
    // text counts as false, but any other text counts as true, \"0\" included.
    QString bat_level_gcu() const { return m_bat_level_gcu; }
    QString bat_level_ccu() const { return m_bat_level_ccu; }
    QString gimbal_state() const { return m_gimbal_state; }
    QString balance_ck_rol() const { return m_balance_ck_rol; }
    QString balance_ck_yaw() const { return m_balance_ck_yaw; }
    QString balance_ck_pit() const { return m_balance_ck_pit; }
    QString imu_ok() const { return m_imu_ok; }
    QString acc_calied() const { return m_acc_calied; }
    QString gyro_calied() const { return m_gyro_calied; }
    QString motor_en() const { return m_motor_en; }
    QString rol_follow_en() const { return m_rol_follow_en; }
    QString pit_follow_en() const { return m_pit_follow_en; }
    QString yaw_follow_en() const { return m_yaw_follow_en; }
    QString flash_ok() const { return m_flash_ok; }
    QString crazy_fg() const { return m_crazy_fg; }
    QString inception_fg() const { return m_inception_fg; }

    // Holds the name as QSerialPort reports it. The watch compares it with the listed port names
    // for equality, so it must not be shortened or decorated for display.
    QString gimbalSerialPort() const { return m_gimbalSerialPort; }
    // Also stored in the database together with the serial number, when the serial number's reply
    // arrives.
    QString version() const { return m_version; }
    QString loadFirmwareVersion() const { return m_loadFirmwareVersion; }
    QString loadFirmwareDate() const { return m_loadFirmwareDate; }
    QString loadFirmwareStyle() const { return m_loadFirmwareStyle; }
    // Opening a port is not enough to make this true; ConnectSerial sets it when the device's
    // connect reply has arrived.
    bool isConnect() const { return m_isConnect; }
    QString productTime() const { return m_productTime; }
    int upgradeProgressValue() const { return m_upgradeProgressValue; }
    // True when the connect reply's mode byte is exactly 1. It describes the moment of that reply
    // and changes with the next reply or reset.
    bool inBootLoaderMode() const { return m_inBootLoaderMode; }

    // The byte from the connect reply, taken over without a check against the known types. It
    // reads 0 after a reset.
    uchar deviceType() const { return m_deviceType; }
    uchar boardExistTag() const { return m_boardExistTag; }
    uchar fileExistTag() const { return m_fileExistTag; }

    // The focus motor's values below read 0 or false after a reset. A 0 can therefore also be a
    // value that was reported, and isConnect is what tells the two apart.
    uchar focusVersion() const { return m_focusVersion; }
    uchar focusSpeed() const { return m_focusSpeed; }
    uchar focusSmooth() const { return m_focusSmooth; }
    bool focusStrokeCaliState() const { return m_focusStrokeCaliState; }
    bool focus_AB_CaliState() const { return m_focus_AB_CaliState; }
    uchar focusBatPercent() const { return m_focusBatPercent; }
    uchar focusErrorCode() const { return m_focusErrorCode; }
    // Since it outlives the link, text here does not show that a focus motor is connected now.
    QString focusSNNumber() const { return m_focusSNNumber; }
    // The spelling of this type matters: the constructor registers the same name with Qt, so the
    // two have to change together.
    int32_t ffwControlData() const { return m_ffwControlData; }

signals:
    // A signal without an argument leaves its receiver to fetch the value with the getter. Qt
    // makes signals public, which is what lets ConnectSerial emit them from outside the class.
    void gimbalStyleChanged();
    void snNumberChanged();

    // The board-version signals start with a capital letter, unlike the rest. The property
    // declarations and the table in orvgimbal.cpp use the same spelling, so a new name has to be
    // entered in all three places.
    void GcuVersionSoftChanged();
    void ImuVersionSoftChanged();
    void PitVersionSoftChanged();
    void RollVersionSoftChanged();
    void YawVersionSoftChanged();
    void CcuVersionSoftChanged();
    void FfwVersionSoftChanged();

    // These must stay without arguments, since the table's entries can only hold signals of that
    // form.
    void GcuVersionHardChanged();
    void ImuVersionHardChanged();
    void PitVersionHardChanged();
    void RollVersionHardChanged();
    void YawVersionHardChanged();
    void CcuVersionHardChanged();
    void FfwVersionHardChanged();

    // A reset emits these for all seven boards, as it does for the other two kinds.
    void GcuVersionFileChanged();
    void ImuVersionFileChanged();
    void PitVersionFileChanged();
    void RollVersionFileChanged();
    void YawVersionFileChanged();
    void CcuVersionFileChanged();
    void FfwVersionFileChanged();

    void param_profileChanged();
    void param_versionChanged();
    void temperatureChanged();

    // One signal stands for a whole row: the label and the three axis texts are replaced together.
    void axisName_3Changed();
    void acc_3Changed();
    void gyro_3Changed();
    void acc_bias_3Changed();
    void gyro_bias_3Changed();
    void euler_3Changed();
    void mec_3Changed();
    void torque_3Changed();
    void joystick_3Changed();

    // From here to inception_fgChanged, a reset clears the matching texts without emitting the
    // signals.
    void bat_level_gcuChanged();
    void bat_level_ccuChanged();
    void gimbal_stateChanged();
    void balance_ck_rolChanged();
    void balance_ck_yawChanged();
    void balance_ck_pitChanged();
    void imu_okChanged();
    void acc_caliedChanged();
    void gyro_caliedChanged();
    void motor_enChanged();
    void rol_follow_enChanged();
    void pit_follow_enChanged();
    void yaw_follow_enChanged();
    void flash_okChanged();
    void crazy_fgChanged();
    void inception_fgChanged();

    // Goes out first when a device connects. A slot that needs the device's type or version at
    // that moment should wait for their own signals.
    void isConnectChanged(bool isConnect);
    void gimbalSerialPortChanged();
    // The argument is the text just stored, so a receiver needs no call to version().
    void versionChanged(QString version);
    void loadFirmwareVersionChanged(QString version);
    void loadFirmwareDateChanged(QString date);
    void loadFirmwareStyleChanged(QString style);
    void productTimeChanged(QString productTime);
    // Sent with 0 on each reset as well, so a receiver cannot take it as proof that an upgrade is
    // running.
    void upgradeProgressValueChanged(int value);

    void inBootLoaderModeChanged();
    // On connecting, this follows gimbalStyleChanged and comes before versionChanged. A direct
    // slot on the style's signal therefore still reads the previous device type.
    void deviceTypeChanged();
    void boardExistTagChanged();
    void fileExistTagChanged();

    void focusVersionChanged();
    void focusSpeedChanged();
    void focusSmoothChanged();
    void focusStrokeCaliStateChanged();
    void focus_AB_CaliStateChanged();
    void focusBatPercentChanged();
    void focusErrorCodeChanged();
    // The one focus-motor signal that a reset does not emit, as the number itself is left alone.
    void focusSNNumberChanged();
    void ffwControlDataChanged();

public:
    // Written by the link, upgrade and focus-motor code through assign() or
    // setBoardVersion(), which emit the notify signal.
    QString m_gimbalStyle = QStringLiteral("Pellor");
    // Empty text stands for an unknown serial number, both at the start and after a reset.
    QString m_snNumber;

    // The constructor writes the placeholder from orvgimbal.cpp over these initialisers, so a
    // different placeholder has to be set there to be seen.
    QString m_gcuVersionSoft = QStringLiteral("V0.0.0");
    QString m_imuVersionSoft = QStringLiteral("V0.0.0");
    QString m_pitVersionSoft = QStringLiteral("V0.0.0");
    QString m_rollVersionSoft = QStringLiteral("V0.0.0");
    QString m_yawVersionSoft = QStringLiteral("V0.0.0");
    QString m_ccuVersionSoft = QStringLiteral("V0.0.0");
    QString m_ffwVersionSoft = QStringLiteral("V0.0.0");

    // The table in orvgimbal.cpp points at these members directly. Another board needs a member, a
    // property and a signal of each kind and an entry in each table row; raising kBoardCount alone
    // would leave null pointers in the table, which the range check does not catch.
    QString m_gcuVersionHard = QStringLiteral("V0.0.0");
    QString m_imuVersionHard = QStringLiteral("V0.0.0");
    QString m_pitVersionHard = QStringLiteral("V0.0.0");
    QString m_rollVersionHard = QStringLiteral("V0.0.0");
    QString m_yawVersionHard = QStringLiteral("V0.0.0");
    QString m_ccuVersionHard = QStringLiteral("V0.0.0");
    QString m_ffwVersionHard = QStringLiteral("V0.0.0");

    // Written by setBoardVersion() with VersionKind::File, independently of the hardware and
    // software texts of the same board.
    QString m_gcuVersionFile = QStringLiteral("V0.0.0");
    QString m_imuVersionFile = QStringLiteral("V0.0.0");
    QString m_pitVersionFile = QStringLiteral("V0.0.0");
    QString m_rollVersionFile = QStringLiteral("V0.0.0");
    QString m_yawVersionFile = QStringLiteral("V0.0.0");
    QString m_ccuVersionFile = QStringLiteral("V0.0.0");
    QString m_ffwVersionFile = QStringLiteral("V0.0.0");

    QString m_param_profile;
    QString m_param_version;
    QString m_temperature;

    // The lists are empty only until the constructor has run; from then on each has four entries.
    // A writer that replaces one should keep that shape, with the label first.
    QStringList m_axisName_3;
    QStringList m_acc_3;
    QStringList m_gyro_3;
    QStringList m_acc_bias_3;
    QStringList m_gyro_bias_3;
    QStringList m_euler_3;
    QStringList m_mec_3;
    QStringList m_torque_3;
    QStringList m_joystick_3;

    // No initialiser is needed here: a new QString is empty, the same state that the reset
    // restores.
    QString m_bat_level_gcu;
    QString m_bat_level_ccu;
    QString m_gimbal_state;
    QString m_balance_ck_rol;
    QString m_balance_ck_yaw;
    QString m_balance_ck_pit;
    QString m_imu_ok;
    QString m_acc_calied;
    QString m_gyro_calied;
    QString m_motor_en;
    QString m_rol_follow_en;
    QString m_pit_follow_en;
    QString m_yaw_follow_en;
    QString m_flash_ok;
    QString m_crazy_fg;
    QString m_inception_fg;

    // This true does not outlast construction, because refreshGimbal() sets it to false.
    bool m_inBootLoaderMode = true;
    bool m_isConnect = false;

    // The same text as kNoValue in orvgimbal.cpp, which the reset writes here again.
    QString m_gimbalSerialPort = QStringLiteral("--.--.--");
    // Starts empty, as do the firmware texts and the product time below, but the constructor's
    // reset fills them with the placeholder, so a page does not meet the empty text.
    QString m_version;
    QString m_loadFirmwareVersion;
    QString m_loadFirmwareDate;
    QString m_loadFirmwareStyle;
    QString m_productTime;
    int m_upgradeProgressValue = 0;

    // An unsigned byte, like the message byte it is copied from, so the number reaches QML in the
    // range 0 to 255.
    uchar m_deviceType = 0;
    uchar m_boardExistTag = 0;
    uchar m_fileExistTag = 0;

    // Plain bytes, so a writer has to keep values within 0 to 255; assign() does not clamp them.
    uchar m_focusVersion = 0;
    uchar m_focusSpeed = 0;
    uchar m_focusSmooth = 0;
    bool m_focusStrokeCaliState = false;
    bool m_focus_AB_CaliState = false;
    uchar m_focusBatPercent = 0;
    uchar m_focusErrorCode = 0;
    // Replaced when the next focus motor reports a number that satisfies the rule; a malformed
    // reply leaves the old one in place.
    QString m_focusSNNumber;
    // Signed, so unlike the byte-sized values above it can also hold negative numbers.
    int32_t m_ffwControlData = 0;
};
