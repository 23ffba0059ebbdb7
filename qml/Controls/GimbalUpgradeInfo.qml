// A gimbal's boards side by side: the hardware, software and file version
// of each board, and the upgrade's progress below.
import QtQuick 2.9
import QtQuick.Controls 2.5
import QtGraphicalEffects 1.12
import GimbalController 1.0
import "./ViewControls"
import "./ModelList"

Item {
    id: upgradeInfoRect

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal
    property ModelManager modelMangerId: modelManger

    ModelManager {
        id: modelManger
        objectName: "modelManger"
    }

    // Hardware left, software in the middle (a little taller), file right.
    Row {
        id: versionPanels
        objectName: "versionPanels"
        anchors.centerIn: parent
        height: 265
        spacing: 3

        Repeater {
            model: [
                { name: "hardwareRect", title: qsTr("Hardware Version"), height: 245,
                  versions: modelManger.hardwareVersionModel },
                { name: "softwareRect", title: qsTr("Software Version"), height: 265,
                  versions: modelManger.softwareVersionModel },
                { name: "fileVersionRect", title: qsTr("File Version"), height: 245,
                  versions: modelManger.fileVersionModel }
            ]

            Item {
                width: 170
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
                        anchors.bottom: versionGrid.top
                        anchors.bottomMargin: 10
                        colorText: "red"
                        fontPointSize: midFont
                        text: modelData.title
                    }

                    GridView {
                        id: versionGrid
                        objectName: modelData.name + "Grid"
                        width: 100
                        height: 210
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        cellWidth: 100
                        cellHeight: 30
                        interactive: false
                        model: modelData.versions

                        delegate: Item {
                            width: 100
                            height: 30

                            OrvText {
                                id: boardNameText
                                objectName: "boardName" + index
                                width: 40
                                anchors.verticalCenter: parent.verticalCenter
                                colorText: "white"
                                text: model.boardName
                            }

                            OrvText {
                                objectName: "boardVersion" + index
                                anchors.left: boardNameText.right
                                anchors.leftMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                // A board without a version reports V0.0.0.
                                colorText: model.version === "V0.0.0" ? "red" : "white"
                                text: model.version
                            }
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
        text: upgradeInfoRect._orvGimbal.upgradeProgressValue + "%"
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
        value: upgradeInfoRect._orvGimbal.upgradeProgressValue
    }
}
