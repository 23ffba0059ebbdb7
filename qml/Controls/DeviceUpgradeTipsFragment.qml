// How to put the connected device into upgrade mode: the focus motor's
// steps or the gimbal's, whichever device is plugged in.
import QtQuick 2.9
import GimbalController 1.0
import "./ViewControls"

Item {
    id: tipsRoot

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal

    readonly property bool _isFocusMotor: _orvGimbal.deviceType === OrvGimbal.FocusMotor

    Item {
        id: upgradeFocusMotorRect
        objectName: "upgradeFocusMotorRect"
        anchors.fill: parent
        anchors.margins: 10
        visible: tipsRoot._isFocusMotor

        Column {
            id: focusMotorTips
            anchors.fill: parent
            spacing: 6

            Repeater {
                model: [
                    qsTr("TIPS:"),
                    qsTr("Attention:Please unplug the USB when turning the machine on and off."),
                    qsTr("1,Use USB-Type C to connect with Devod Ozovi"),
                    qsTr("2,Long press the power button for 3 seconds"),
                    qsTr("3,When focus lights become light color ,device state in 'Upgrade Mode'")
                ]

                OrvText {
                    // The lines wrap at the column's width, also after a
                    // language change brings longer texts.
                    readonly property real lineWidth: focusMotorTips.width - 20

                    objectName: "focusMotorTip" + index
                    width: lineWidth
                    colorText: "white"
                    fontPointSize: midFont
                    wrapMode: Text.WordWrap
                    text: modelData
                    onLineWidthChanged: setTextWith(lineWidth)
                    onTextChanged: setTextWith(lineWidth)
                    Component.onCompleted: setTextWith(lineWidth)
                }
            }
        }
    }

    Item {
        id: upgradeGimbalRect
        objectName: "upgradeGimbalRect"
        anchors.fill: parent
        anchors.topMargin: 36
        anchors.leftMargin: 20
        visible: !tipsRoot._isFocusMotor

        Column {
            id: gimbalTips
            anchors.fill: parent
            spacing: 6

            Repeater {
                model: [
                    { text: qsTr("TIPS:"), wrap: Text.WordWrap },
                    { text: qsTr("1,In the power off state"), wrap: Text.WrapAnywhere },
                    { text: qsTr("2,Press the Power button and 'MODE' button simultaneously"),
                      wrap: Text.WordWrap },
                    { text: qsTr("3,When three lights flash simultaneously,Device state in 'Upgrade Mode'"),
                      wrap: Text.WordWrap },
                    { text: qsTr("4,Use the PC connection cable to connect the gimbal's firmware upgrade port to your PC. If it is not recognized by the PC, change the insertion direction of the PC connection cable."),
                      wrap: Text.Wrap }
                ]

                OrvText {
                    readonly property real lineWidth: gimbalTips.width - 40

                    objectName: "gimbalTip" + index
                    width: lineWidth
                    colorText: "white"
                    fontPointSize: midFont
                    wrapMode: modelData.wrap
                    text: modelData.text
                    onLineWidthChanged: setTextWith(lineWidth)
                    Component.onCompleted: setTextWith(lineWidth)
                }
            }
        }
    }
}
