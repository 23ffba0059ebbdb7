// The calibration page for a gimbal (gyroscope and single-side accelerometer)
// and the focus motor (state, speed, smoothness, electrical angle, serial
// number, test mode). No reachable page creates it; it talks to the device
// through GimbalController.paramManager.
import QtQuick 2.9
import QtQuick.Controls 2.5
import GimbalController 1.0
import "./ViewControls/"

Item {
    id: rootView
    objectName: "deviceCaliAndParamFragment"

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal
    property int cellHeightValue: 28
    readonly property bool _isFocusMotor: _orvGimbal.deviceType === OrvGimbal.FocusMotor
    readonly property bool _engineering: !GimbalController.isUserAppUI

    // The number a "Setup" field asks for: its leading digits, 0 to 255, or
    // -1 when the text has no digits or the number does not fit a byte.
    function setupValue(text) {
        var match = /^\d+/.exec(text.trim())
        if (match === null)
            return -1
        var value = parseInt(match[0], 10)
        return value <= 255 ? value : -1
    }

    // Sends the field's value, or says what is wrong and leaves the text.
    function applySetup(field, send) {
        if (field.text === "")
            return
        var value = setupValue(field.text)
        if (value < 0) {
            GimbalController.toastMessage(qsTr("Enter a whole number from 0 to 255."))
            return
        }
        send(value)
    }

    anchors.fill: parent

    Item {
        id: calibrationFocusMotorRect
        objectName: "calibrationFocusMotorRect"
        anchors.fill: parent
        visible: rootView._isFocusMotor
        onVisibleChanged: {
            if (visible)
                GimbalController.paramManager.sendFocusQueryInfo()
        }
        Component.onCompleted: {
            if (visible)
                GimbalController.paramManager.sendFocusQueryInfo()
        }

        Grid {
            id: focusGrid
            anchors.fill: parent
            anchors.margins: 10
            columns: 2
            spacing: 8

            OrvText { height: cellHeightValue; colorText: "white"; text: qsTr("Stroke Calibration:") }
            OrvText {
                objectName: "strokeCalibrationText"
                height: cellHeightValue; colorText: "white"
                text: _orvGimbal.focusStrokeCaliState ? qsTr("Calibration OK") : qsTr("NOT Calibration")
            }
            OrvText { height: cellHeightValue; colorText: "white"; text: qsTr("A_B Calibration:") }
            OrvText {
                objectName: "abCalibrationText"
                height: cellHeightValue; colorText: "white"
                text: _orvGimbal.focus_AB_CaliState ? qsTr("Calibration OK") : qsTr("NOT Calibration")
            }
            OrvText { height: cellHeightValue; colorText: "white"; text: qsTr("Info Struct Version:") }
            OrvText {
                objectName: "focusVersionText"
                height: cellHeightValue; colorText: "white"; text: _orvGimbal.focusVersion
            }
            OrvText { height: cellHeightValue; colorText: "white"; text: qsTr("Battery:") }
            OrvText {
                objectName: "focusBatteryText"
                height: cellHeightValue; colorText: "white"; text: _orvGimbal.focusBatPercent + "%"
            }
            OrvText {
                height: cellHeightValue; colorText: "white"; visible: rootView._engineering
                text: qsTr("Error Code:")
            }
            OrvText {
                objectName: "focusErrorText"
                height: cellHeightValue; colorText: "white"; visible: rootView._engineering
                text: _orvGimbal.focusErrorCode
            }

            OrvText { height: cellHeightValue; colorText: "white"; text: qsTr("Devod Ozovi Speed:") }
            Rectangle {
                width: focusGrid.width / 2
                height: cellHeightValue
                color: "transparent"
                border.color: "white"
                border.width: 1
                TextEdit {
                    id: focusMotorSpeedInput
                    objectName: "focusMotorSpeedInput"
                    anchors.fill: parent
                    anchors.rightMargin: speedSetup.width
                    color: "white"
                    font.pointSize: 14
                }
                OrvButton {
                    id: speedSetup
                    objectName: "speedSetupButton"
                    anchors.right: parent.right
                    height: parent.height
                    text: qsTr("Setup")
                    onClicked: rootView.applySetup(focusMotorSpeedInput, function (value) {
                        GimbalController.paramManager.sendFocusControlSpeed(value)
                    })
                    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "white"; border.width: 1 }
                }
            }

            OrvText { height: cellHeightValue; colorText: "white"; text: qsTr("Devod Ozovi Smooth:") }
            Rectangle {
                width: focusGrid.width / 2
                height: cellHeightValue
                color: "transparent"
                border.color: "white"
                border.width: 1
                TextEdit {
                    id: focusMotorSmoothInput
                    objectName: "focusMotorSmoothInput"
                    anchors.fill: parent
                    anchors.rightMargin: smoothSetup.width
                    color: "white"
                    font.pointSize: 14
                }
                OrvButton {
                    id: smoothSetup
                    objectName: "smoothSetupButton"
                    anchors.right: parent.right
                    height: parent.height
                    text: qsTr("Setup")
                    onClicked: rootView.applySetup(focusMotorSmoothInput, function (value) {
                        GimbalController.paramManager.sendFocusSmoothness(value)
                    })
                    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "white"; border.width: 1 }
                }
            }

            OrvText {
                height: cellHeightValue; colorText: "white"; visible: rootView._engineering
                text: qsTr("Elec Degree Calibration:")
            }
            OrvButton {
                objectName: "elecDegreeButton"
                height: cellHeightValue; visible: rootView._engineering
                text: qsTr("Calibration")
                onClicked: GimbalController.paramManager.sendFocusCaliElecDegree()
                Rectangle { anchors.fill: parent; color: "transparent"; border.color: "white"; border.width: 1 }
            }

            OrvButton {
                objectName: "writeSnNumberBtn"
                height: cellHeightValue; visible: rootView._engineering
                text: qsTr("Write SN Number")
                onClicked: GimbalController.paramManager.sendFocusWriteSNNumber()
                Rectangle { anchors.fill: parent; color: "transparent"; border.color: "white"; border.width: 1 }
            }
            Row {
                height: cellHeightValue
                spacing: 8
                visible: rootView._engineering
                OrvButton {
                    id: querySnNumberBtn
                    objectName: "querySnNumberBtn"
                    height: cellHeightValue
                    text: qsTr("Query SN Number")
                    onClicked: GimbalController.paramManager.sendFocusQuerySNNumber()
                    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "white"; border.width: 1 }
                }
                OrvButton {
                    id: queryFocusInfoBtn
                    objectName: "queryFocusInfoBtn"
                    height: cellHeightValue
                    text: qsTr("Query Focus State")
                    onClicked: GimbalController.paramManager.sendFocusQueryInfo()
                    Rectangle { anchors.fill: parent; color: "transparent"; border.color: "white"; border.width: 1 }
                }
            }

            OrvText {
                height: cellHeightValue; colorText: "white"; visible: rootView._engineering
                text: qsTr("Enter Test MODE:")
            }
            OrvButton {
                objectName: "focusTestModeButton"
                height: cellHeightValue; visible: rootView._engineering
                text: qsTr("Focus Test MODE")
                onClicked: GimbalController.paramManager.sendFocusEnterTestMode()
                Rectangle { anchors.fill: parent; color: "transparent"; border.color: "white"; border.width: 1 }
            }

            OrvText {
                height: cellHeightValue; colorText: "white"; visible: rootView._engineering
                text: qsTr("FFW Control Data:")
            }
            OrvText {
                objectName: "ffwControlDataText"
                height: cellHeightValue; colorText: "white"; visible: rootView._engineering
                text: _orvGimbal.ffwControlData.toString()
            }
        }
    }

    Item {
        id: calibrationGimbalRect
        objectName: "calibrationGimbalRect"
        visible: !rootView._isFocusMotor
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.top: parent.top
        anchors.topMargin: 36
        height: rootView.height / 3

        OrvButton {
            id: caliGimbalGyro
            objectName: "caliGimbalGyro"
            anchors.left: parent.left
            anchors.top: parent.top
            text: qsTr("Gyro Calibration")
            font.pointSize: 12
            onClicked: GimbalController.paramManager.sendGimbalGyroCalibration()
        }
        OrvButton {
            id: caliGimbalAcc
            objectName: "caliGimbalAcc"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            text: qsTr("Acc Calibration")
            font.pointSize: 12
            onClicked: GimbalController.paramManager.sendGimbalAccCalibration()
        }
        Item {
            id: standbyArea
            anchors.left: caliGimbalGyro.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Image {
                id: standbyPicture
                anchors.centerIn: parent
                height: standbyArea.width / 2
                width: height * 1080 / 779
                source: "qrc:/images/Resource/calibration_gimbal430_standby.png"
            }
            OrvText {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                text: qsTr("Make gimbal in picture state")
                fontPointSize: 12
                colorText: "black"
            }
        }
    }
}
