// The gimbal's telemetry as three lists: the status captions, their values
// and the per-axis rows. No reachable page creates it.
import QtQuick 2.9
import GimbalController 1.0

Item {
    id: rootView
    objectName: "parametersPage"

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal
    readonly property real _rowHeight: (rootView.height - 30) / 19

    readonly property var _labels: [
        qsTr("参数页"), qsTr("参数版本"), qsTr("温度"), qsTr("ccu电量"), qsTr("gcu电量"),
        qsTr("云台状态"), qsTr("rol平衡度"), qsTr("yaw平衡度"), qsTr("pit平衡度"),
        qsTr("IMU是否OK"), qsTr("加速度校准"), qsTr("陀螺仪校准"), qsTr("电机使能"),
        qsTr("rol跟随使能"), qsTr("yaw跟随使能"), qsTr("pit跟随使能"), qsTr("falsh是否OK"),
        qsTr("疯狗模式"), qsTr("盗梦空间")
    ]
    readonly property var _values: [
        _orvGimbal.param_profile, _orvGimbal.param_version, _orvGimbal.temperature,
        _orvGimbal.bat_level_ccu, _orvGimbal.bat_level_gcu, _orvGimbal.gimbal_state,
        _orvGimbal.balance_ck_rol, _orvGimbal.balance_ck_yaw, _orvGimbal.balance_ck_pit,
        _orvGimbal.imu_ok, _orvGimbal.acc_calied, _orvGimbal.gyro_calied, _orvGimbal.motor_en,
        _orvGimbal.rol_follow_en, _orvGimbal.yaw_follow_en, _orvGimbal.pit_follow_en,
        _orvGimbal.flash_ok, _orvGimbal.crazy_fg, _orvGimbal.inception_fg
    ]
    readonly property var _axisRows: [
        _orvGimbal.axisName_3, _orvGimbal.acc_3, _orvGimbal.gyro_3, _orvGimbal.acc_bias_3,
        _orvGimbal.gyro_bias_3, _orvGimbal.euler_3, _orvGimbal.mec_3, _orvGimbal.torque_3,
        _orvGimbal.joystick_3
    ]

    function rowColor(index) {
        return index % 2 === 0 ? "#20111111" : "#200094FE"
    }

    ListView {
        id: paramImuName
        objectName: "paramImuName"
        anchors.top: parent.top
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 10
        width: 80
        interactive: false
        model: rootView._labels
        delegate: Rectangle {
            width: 80
            height: rootView._rowHeight
            color: rootView.rowColor(index)
            Text { anchors.centerIn: parent; text: modelData }
        }
    }

    ListView {
        id: paramImuValue
        objectName: "paramImuValue"
        anchors.top: paramImuName.top
        anchors.bottom: paramImuName.bottom
        anchors.left: paramImuName.right
        anchors.leftMargin: 4
        width: 80
        interactive: false
        model: rootView._values
        delegate: Rectangle {
            width: 80
            height: rootView._rowHeight
            color: rootView.rowColor(index)
            Text { anchors.centerIn: parent; text: modelData }
        }
    }

    ListView {
        id: paramImu3NameandValue
        objectName: "paramImu3NameandValue"
        anchors.top: paramImuName.top
        anchors.bottom: paramImuName.bottom
        anchors.left: paramImuValue.right
        anchors.leftMargin: 20
        width: 332
        interactive: false
        model: rootView._axisRows
        delegate: Row {
            property int rowIndex: index
            spacing: 4
            height: rootView._rowHeight
            Repeater {
                model: 4
                Rectangle {
                    width: 80
                    height: rootView._rowHeight
                    color: rowIndex === 0 ? "#50111111" : rootView.rowColor(rowIndex)
                    Text { anchors.centerIn: parent; text: (rootView._axisRows[rowIndex] || [])[index] || "" }
                }
            }
        }
    }
}
