// The page of a device in normal mode: what the device says about itself,
// its picture, and how to put it into upgrade mode.
import QtQuick 2.9
import QtQuick.Controls 2.5
import QtQuick.Layouts 1.3
import GimbalController 1.0
import "./ViewControls"

Item {
    id: connectPageRoot

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal
    property bool _isFirstEnter: true
    property int _currentIndex: 0
    property var snNumber

    // The focus motor reports a serial number of its own.
    readonly property bool _isFocusMotor: _orvGimbal.deviceType === OrvGimbal.FocusMotor

    // The parameter manager listens to the device from the first showing on;
    // a later showing must not connect it a second time.
    function enterPage() {
        if (!visible || !_isFirstEnter)
            return
        _isFirstEnter = false
        GimbalController.initParamManger()
    }

    onVisibleChanged: enterPage()

    Rectangle {
        id: connectInfoRlId
        objectName: "connectInfoRlId"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.topMargin: 20
        anchors.leftMargin: 20
        width: Math.max(320, connectPageRoot.width * 2 / 5)
        height: connectInfoGrid.height + 20
        color: "#00FFFFFF"
        border.color: "black"
        border.width: 1

        Grid {
            id: connectInfoGrid
            objectName: "connectInfoGrid"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 10
            columns: 2

            OrvText {
                id: gimbalModelId
                objectName: "gimbalModelId"
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#B6B8C7"
                text: qsTr("Device Name:")
            }
            OrvText {
                id: deviceStyleId
                objectName: "deviceStyleId"
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#B6B8C7"
                text: connectPageRoot._orvGimbal.gimbalStyle
            }

            OrvText {
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#D3D2DF"
                text: qsTr("Serial Port:")
            }
            OrvText {
                id: deviceSerialPortId
                objectName: "deviceSerialPortId"
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#D3D2DF"
                text: connectPageRoot._orvGimbal.gimbalSerialPort
            }

            OrvText {
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#B6B8C7"
                text: qsTr("Device Verison:")
            }
            OrvText {
                id: deviceVersionId
                objectName: "deviceVersionId"
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#B6B8C7"
                text: connectPageRoot._orvGimbal.version
            }

            OrvText {
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#D3D2DF"
                text: qsTr("Working Mode:")
            }
            OrvText {
                id: workingMode
                objectName: "workingMode"
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#D3D2DF"
                text: connectPageRoot._orvGimbal.inBootLoaderMode ? qsTr("BootLoader Mode")
                                                                  : qsTr("Normal Mode")
            }

            // A boot loader does not know the serial number.
            OrvText {
                id: serialNumberLabel
                objectName: "serialNumberLabel"
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#B6B8C7"
                visible: !connectPageRoot._orvGimbal.inBootLoaderMode
                text: qsTr("Serial Number:")
            }
            OrvText {
                id: serialNumber
                objectName: "serialNumber"
                width: connectInfoGrid.width / 2; height: 40
                fontPointSize: midFont; backgourndColor: "#B6B8C7"
                visible: !connectPageRoot._orvGimbal.inBootLoaderMode
                text: connectPageRoot._isFocusMotor ? connectPageRoot._orvGimbal.focusSNNumber
                                                    : connectPageRoot._orvGimbal.snNumber
            }
        }
    }

    Rectangle {
        id: caliAndUpgradeRect
        objectName: "caliAndUpgradeRect"
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        anchors.left: connectInfoRlId.right
        anchors.leftMargin: 20
        width: connectPageRoot.width - connectInfoRlId.width - 60
        color: "#A0222222"
        border.color: "#555555"
        border.width: 1

        TabBar {
            id: tabBarSwitch
            objectName: "tabBarSwitch"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 1
            currentIndex: connectPageRoot._currentIndex
            onCurrentIndexChanged: connectPageRoot._currentIndex = currentIndex

            Repeater {
                model: [qsTr("Upgrade")]

                TabButton {
                    objectName: "tabButton" + index
                    text: modelData
                    width: tabBarSwitch.width - 1
                    background: Rectangle {
                        color: parent.checked ? "#CCCCCC" : Qt.rgba(0x88 / 255, 0x88 / 255, 0x88 / 255, 1)
                    }
                }
            }
        }

        StackLayout {
            id: tabStack
            objectName: "tabStack"
            anchors.top: tabBarSwitch.bottom
            anchors.topMargin: 10
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            currentIndex: connectPageRoot._currentIndex

            DeviceUpgradeTipsFragment {
                id: deviceUpgradeTips
                objectName: "deviceUpgradeTips"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    Item {
        id: productArea
        objectName: "productArea"
        anchors.top: connectInfoRlId.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: connectInfoRlId.width

        Image {
            id: productGimbal
            objectName: "productGimbal"
            anchors.centerIn: parent
            height: parent.height - 20
            width: parent.width
            fillMode: Image.PreserveAspectFit
            smooth: true
            source: connectPageRoot._orvGimbal.deviceType === OrvGimbal.FocusMotor
                    ? "qrc:/images/Resource/focus_motor_product.png"
                    : connectPageRoot._orvGimbal.deviceType === OrvGimbal.PartnerGimbal
                      ? "qrc:/images/Resource/gimbal_product_430.png"
                      : "qrc:/images/Resource/gimbal_product_420.png"
        }
    }
}
