// The page of a device in boot-loader mode: what the device says about
// itself while it waits for new firmware.
import QtQuick 2.9
import QtQuick.Controls 2.5
import GimbalController 1.0
import "./ViewControls"

Item {
    id: rootView

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal

    Rectangle {
        id: connectInfoRect
        objectName: "connectInfoRect"
        anchors.top: parent.top
        anchors.topMargin: 34
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 70
        width: Math.max(300, (rootView.width - 40) / 3)
        border.color: "#A0A0A0"
        border.width: 1

        Column {
            id: upgradeInfoId
            objectName: "upgradeInfoId"
            anchors.centerIn: parent
            width: 300
            spacing: 6

            Repeater {
                model: [
                    { name: qsTr("Gimbal Model:"), info: rootView._orvGimbal.gimbalStyle,
                      id: "gimbalModelInfo" },
                    { name: qsTr("Serial Port:"), info: rootView._orvGimbal.gimbalSerialPort,
                      id: "serialPortInfo" },
                    { name: qsTr("Current Version:"), info: rootView._orvGimbal.version,
                      id: "currentVersionInfo" },
                    { name: qsTr("Working Mode:"),
                      info: rootView._orvGimbal.inBootLoaderMode ? qsTr("BootLoader Mode")
                                                                 : qsTr("Normal Mode"),
                      id: "workingModeInfo" },
                    { name: qsTr("Serial Number:"), info: rootView._orvGimbal.snNumber,
                      id: "serialNumberInfo" }
                ]

                delegate: Rectangle {
                    width: 300
                    height: 40
                    color: index % 2 === 0 ? "#B6B8C7" : "#D3D2DF"

                    OrvText {
                        id: infoNameText
                        width: 150
                        height: 30
                        anchors.verticalCenter: parent.verticalCenter
                        fontPointSize: midFont
                        text: modelData.name
                    }

                    OrvText {
                        objectName: modelData.id
                        anchors.left: infoNameText.right
                        anchors.leftMargin: 4
                        anchors.right: parent.right
                        height: 30
                        anchors.verticalCenter: parent.verticalCenter
                        fontPointSize: midFont
                        text: modelData.info
                    }
                }
            }
        }

        Rectangle {
            width: 36
            height: 36
            color: "white"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top

            Image {
                anchors.centerIn: parent
                width: 30
                height: 30
                smooth: true
                source: "qrc:/images/Resource/connect_tag.png"
            }
        }
    }
}
