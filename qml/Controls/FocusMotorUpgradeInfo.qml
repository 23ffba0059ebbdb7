// The focus motor's one board: its hardware, software and file version,
// and the upgrade's progress below.
import QtQuick 2.9
import QtQuick.Controls 2.5
import QtGraphicalEffects 1.12
import GimbalController 1.0
import "./ViewControls"

Item {
    id: focusMotorUpgradeInfo

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal

    Row {
        id: versionPanels
        objectName: "versionPanels"
        anchors.centerIn: parent
        height: 265
        spacing: 3

        Repeater {
            model: [
                { name: "hardwareRect", title: qsTr("Hardware Version"), height: 245,
                  version: focusMotorUpgradeInfo._orvGimbal.gcuVersionHard },
                { name: "softwareRect", title: qsTr("Software Version"), height: 265,
                  version: focusMotorUpgradeInfo._orvGimbal.gcuVersionSoft },
                { name: "fileVersionRect", title: qsTr("File Version"), height: 245,
                  version: focusMotorUpgradeInfo._orvGimbal.gcuVersionFile }
            ]

            Item {
                width: 160
                height: modelData.height
                y: versionPanels.height - height

                Rectangle {
                    id: panel
                    objectName: modelData.name
                    anchors.fill: parent
                    color: "#1B1C1D"

                    OrvText {
                        objectName: modelData.name + "Title"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 20
                        colorText: "red"
                        fontPointSize: midFont
                        text: modelData.title
                    }

                    Row {
                        anchors.centerIn: parent
                        spacing: 10

                        OrvText {
                            objectName: modelData.name + "Board"
                            colorText: "white"
                            text: "FFM"
                        }

                        OrvText {
                            objectName: modelData.name + "Version"
                            colorText: modelData.version === "V0.0.0" ? "red" : "white"
                            text: modelData.version
                        }
                    }
                }

                DropShadow {
                    anchors.fill: panel
                    source: panel
                    horizontalOffset: 4
                    verticalOffset: 4
                    radius: 8
                    samples: 16
                    color: "#70000000"
                }
            }
        }
    }

    OrvText {
        id: upgradeProgressText
        objectName: "upgradeProgressText"
        anchors.horizontalCenter: upgradePbId.horizontalCenter
        anchors.bottom: upgradePbId.top
        anchors.bottomMargin: 2
        colorText: "black"
        text: focusMotorUpgradeInfo._orvGimbal.upgradeProgressValue + "%"
    }

    ProgressBar {
        id: upgradePbId
        objectName: "upgradePbId"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 56
        anchors.rightMargin: 56
        anchors.bottomMargin: 26
        height: 8
        from: 0
        to: 100
        value: focusMotorUpgradeInfo._orvGimbal.upgradeProgressValue
    }
}
