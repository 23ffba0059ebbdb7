// The page of a device in boot-loader mode: the device and the loaded
// firmware on the left, the boards' versions on the right, and the buttons
// that load firmware and start the upgrade.
import QtQuick 2.9
import QtQuick.Controls 2.5
import QtGraphicalEffects 1.12
import GimbalController 1.0
import "./ViewControls"

Item {
    id: rootView

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal
    property bool _isFirstEnter: true
    property int dialogWidth: 280
    property int dialogHeight: 460
    property bool _isBootMode: _orvGimbal.inBootLoaderMode
    property int currentShowDetailIndex: 0

    readonly property UpgradeManager _upgradeManager: GimbalController.upgradeManager
    readonly property OrvNetworkManager _networkManager: GimbalController.networkManager
    readonly property string firmwareLogKey: "/partner/firmware_log_url"

    // The device box's rows: labels, values and the names tests find them by.
    readonly property var _infoNames: [
        qsTr("Gimbal Model:"),
        qsTr("Current Version:"),
        qsTr("Load Firmware Version:"),
        qsTr("Load Firmware Type:"),
        qsTr("Load Firmware Date:"),
        qsTr("Working Mode:")
    ]
    readonly property var _infoValues: [
        _orvGimbal.gimbalStyle,
        _orvGimbal.version,
        _orvGimbal.loadFirmwareVersion,
        _orvGimbal.loadFirmwareStyle,
        _orvGimbal.loadFirmwareDate,
        _orvGimbal.inBootLoaderMode ? qsTr("BootLoader Mode") : qsTr("Normal Mode")
    ]
    readonly property var _infoObjectNames: [
        "gimbalModelInfo", "currentVersionInfo", "loadFirmwareVersionInfo",
        "loadFirmwareTypeInfo", "loadFirmwareDateInfo", "workingModeInfo"
    ]

    // The upgrade controller hears the device from the first showing on; each
    // showing starts from a clean upgrade and asks the boot loader again.
    function enterPage() {
        if (!visible)
            return
        if (_isFirstEnter) {
            _isFirstEnter = false
            GimbalController.initUpgrade()
        }
        if (_upgradeManager)
            _upgradeManager.resetUpgrade()
    }

    // A log address that is not configured is reported by the client.
    function openFirmwareLog() {
        if (_networkManager)
            _networkManager.openAddressSetting(firmwareLogKey)
    }

    onVisibleChanged: enterPage()

    Rectangle {
        id: connectInfoRect
        objectName: "connectInfoRect"
        anchors.top: parent.top
        anchors.topMargin: 34
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 70
        width: (rootView.width - 40) / 3
        border.color: "#A0A0A0"
        border.width: 1

        GridView {
            id: upgradeInfoId
            objectName: "upgradeInfoId"
            anchors.centerIn: parent
            width: 300
            height: 282
            cellWidth: 300
            cellHeight: 46
            interactive: false

            model: ListModel {
                id: upgradeInfoModel
                objectName: "upgradeInfoModel"

                property bool complete: false

                Component.onCompleted: {
                    for (var row = 0; row < rootView._infoNames.length; ++row)
                        append({ "infoName": rootView._infoNames[row],
                                 "info": rootView._infoValues[row] })
                    complete = true
                }
            }

            delegate: Rectangle {
                id: infoRow
                width: 300
                height: 40
                color: index % 2 === 0 ? "#B6B8C7" : "#D3D2DF"

                // The label's cell is 150 wide; a longer label takes what
                // its value leaves free, and elides past that, with its
                // whole text as the tool tip.
                readonly property int labelCell: 150
                readonly property int gap: 4
                readonly property real labelRoom: Math.max(labelCell,
                    width - gap - infoValueText.implicitWidth)

                OrvText {
                    id: infoNameText
                    objectName: rootView._infoObjectNames[index] + "Name"
                    width: Math.min(Math.max(infoRow.labelCell, implicitWidth), infoRow.labelRoom)
                    height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    fontPointSize: midFont
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    text: model.infoName

                    MouseArea {
                        id: infoNameHover
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                    }
                    ToolTip.visible: truncated && infoNameHover.containsMouse
                    ToolTip.text: text
                }

                OrvText {
                    id: infoValueText
                    objectName: rootView._infoObjectNames[index]
                    anchors.left: infoNameText.right
                    anchors.leftMargin: infoRow.gap
                    anchors.right: parent.right
                    height: 30
                    anchors.verticalCenter: parent.verticalCenter
                    fontPointSize: midFont
                    text: model.info
                }
            }
        }

        OrvImageText {
            id: upgradeLogBtn
            objectName: "upgradeLogBtn"
            width: 30
            height: 44
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            sourceImg: "qrc:/images/Resource/upgrade_log_infolist.png"
            textStr: qsTr("Log")
            fontPointSize: 10
            colorNormal: "black"
            colorPressed: "#555555"
            hasRing: true
            onClick: rootView.openFirmwareLog()
        }
    }

    // A language switch relabels the rows; new values replace the old ones.
    // The rows themselves stay.
    on_InfoNamesChanged: {
        if (!upgradeInfoModel.complete)
            return
        for (var row = 0; row < _infoNames.length; ++row)
            upgradeInfoModel.setProperty(row, "infoName", _infoNames[row])
    }
    on_InfoValuesChanged: {
        if (!upgradeInfoModel.complete)
            return
        for (var row = 0; row < _infoValues.length; ++row) {
            if (upgradeInfoModel.get(row).info !== _infoValues[row])
                upgradeInfoModel.setProperty(row, "info", _infoValues[row])
        }
    }

    Rectangle {
        id: upgradeInfoLoader
        objectName: "upgradeInfoLoader"
        anchors.top: parent.top
        anchors.topMargin: 34
        anchors.left: connectInfoRect.right
        anchors.leftMargin: -1
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 70
        border.color: "#A0A0A0"
        border.width: 1

        Loader {
            id: upgradeInfoContent
            objectName: "upgradeInfoContent"
            anchors.fill: parent
            source: rootView._orvGimbal.deviceType === OrvGimbal.FocusMotor
                    ? "./FocusMotorUpgradeInfo.qml"
                    : "./GimbalUpgradeInfo.qml"
        }
    }

    Rectangle {
        id: connectTag
        objectName: "connectTag"
        width: 36
        height: 36
        color: "white"
        anchors.horizontalCenter: connectInfoRect.horizontalCenter
        anchors.verticalCenter: connectInfoRect.top

        Image {
            anchors.centerIn: parent
            width: 30
            height: 30
            smooth: true
            source: "qrc:/images/Resource/connect_tag.png"
        }
    }

    Rectangle {
        id: upgradeTag
        objectName: "upgradeTag"
        width: 26
        height: 36
        color: "white"
        anchors.horizontalCenter: upgradeInfoLoader.horizontalCenter
        anchors.verticalCenter: upgradeInfoLoader.top

        Image {
            anchors.centerIn: parent
            width: 20
            height: 30
            smooth: true
            source: "qrc:/images/Resource/upgrade_tag.png"
        }
    }

    Item {
        id: upgradeButtons
        objectName: "upgradeButtons"
        anchors.top: upgradeInfoLoader.bottom
        anchors.topMargin: 10
        anchors.left: upgradeInfoLoader.left
        anchors.leftMargin: 60
        anchors.right: upgradeInfoLoader.right
        anchors.rightMargin: 60
        height: 60

        OrvImageText {
            id: downloadFirmwareBtnId
            objectName: "downloadFirmwareBtnId"
            width: 40
            height: 60
            anchors.left: parent.left
            anchors.leftMargin: 20
            sourceImg: "qrc:/images/Resource/upgrade_select_online_firmware.png"
            textStr: qsTr("Online Firmware")
            fontPointSize: 10
            colorNormal: "black"
            colorPressed: "#555555"
            hasShadow: true
            hasRing: true
            enabled: rootView._upgradeManager ? rootView._upgradeManager.canLoadFirmware : false
            ToolTip.visible: isHovered
            ToolTip.text: qsTr("Install the latest firmware")
            onClick: rootView._networkManager.requestDeviceFirmware()
        }

        OrvImageText {
            id: loadFirmwareBtnId
            objectName: "loadFirmwareBtnId"
            width: 40
            height: 60
            anchors.horizontalCenter: parent.horizontalCenter
            sourceImg: "qrc:/images/Resource/upgrade_select_local_firmware.png"
            textStr: qsTr("Local Firmware")
            fontPointSize: 10
            colorNormal: "black"
            colorPressed: "#555555"
            hasShadow: true
            hasRing: true
            enabled: rootView._upgradeManager ? rootView._upgradeManager.canLoadFirmware : false
            ToolTip.visible: isHovered
            ToolTip.text: qsTr("Install the firmware saved on the computer")
            onClick: rootView._upgradeManager.loadFirmware()
        }

        OrvImageText {
            id: startUpgradeBtnId
            objectName: "startUpgradeBtnId"
            width: 40
            height: 60
            anchors.right: parent.right
            anchors.rightMargin: 20
            sourceImg: "qrc:/images/Resource/upgrade_start_program.png"
            textStr: qsTr("Start Upgrade")
            fontPointSize: 10
            colorNormal: "black"
            colorPressed: "#555555"
            hasShadow: true
            hasRing: true
            enabled: rootView._upgradeManager ? rootView._upgradeManager.canStartUpgrade : false
            onClick: rootView._upgradeManager.startUpgrade()
        }

        ProgressBar {
            id: downloadProgressBar
            objectName: "downloadProgressBar"
            anchors.top: downloadFirmwareBtnId.bottom
            anchors.left: downloadFirmwareBtnId.left
            width: downloadFirmwareBtnId.width
            height: 4
            from: 0
            to: 1
            value: rootView._networkManager ? rootView._networkManager.downloadProgress : 0
            onValueChanged: console.debug("download progress", value)
        }

        OrvText {
            id: downloadProgressText
            objectName: "downloadProgressText"
            anchors.centerIn: downloadProgressBar
            fontPointSize: 8
            colorText: "black"
            text: rootView._networkManager ? rootView._networkManager.downloadProgressText : "0%"
        }
    }

    Item {
        id: dialogContainer
        objectName: "dialogContainer"
        width: rootView.dialogWidth
        height: rootView.dialogHeight
        anchors.centerIn: parent

        Dialog {
            id: logDialog
            objectName: "logDialog"
            width: dialogContainer.width
            height: dialogContainer.height
            padding: 0

            onClosed: dialogDetail.visible = false
            onAccepted: close()

            header: Rectangle {
                height: 30
                border.color: "black"
                border.width: 1

                OrvText {
                    anchors.centerIn: parent
                    text: qsTr("Firmware Log")
                }
            }

            footer: Rectangle {
                height: 30
                border.color: "black"
                border.width: 2

                OrvButton {
                    id: logDialogClose
                    objectName: "logDialogClose"
                    anchors.fill: parent
                    text: qsTr("CLOSE")
                    onClicked: logDialog.close()
                }
            }

            contentItem: Item {
                implicitWidth: 280
                implicitHeight: 400

                ListView {
                    id: contentlv
                    objectName: "contentlv"
                    anchors.fill: parent
                    anchors.topMargin: 10
                    anchors.bottomMargin: 10
                    clip: true
                    model: rootView._networkManager ? rootView._networkManager.upgradeBeans : null

                    // The update server's texts are shown as they are, never
                    // as markup.
                    delegate: Item {
                        width: contentlv.width
                        height: versionTx.height + descreptionTx.height + dateTx.height + 15

                        Text {
                            id: versionTx
                            objectName: "versionTx"
                            anchors.top: parent.top
                            anchors.topMargin: 4
                            anchors.left: parent.left
                            anchors.leftMargin: 6
                            textFormat: Text.PlainText
                            color: "red"
                            text: model.object ? model.object.version : ""
                        }

                        Text {
                            id: descreptionTx
                            objectName: "descreptionTx"
                            anchors.top: versionTx.bottom
                            anchors.topMargin: 4
                            anchors.left: versionTx.left
                            anchors.right: parent.right
                            anchors.rightMargin: 6
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: "black"
                            text: model.object ? model.object.title : ""
                        }

                        Text {
                            id: dateTx
                            objectName: "dateTx"
                            anchors.top: descreptionTx.bottom
                            anchors.topMargin: 4
                            anchors.left: versionTx.left
                            textFormat: Text.PlainText
                            color: "#80000000"
                            text: model.object ? String(model.object.created).split("T")[0] : ""
                        }

                        Text {
                            id: detailTx
                            objectName: "detailTx"
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: dateTx.verticalCenter
                            color: "#1111CC"
                            text: qsTr("Detail")

                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    dialogDetail.visible = true
                                    dialogDetail.setDescription(model.object.description)
                                    dialogDetail.setDetailVersion(model.object.version)
                                }
                            }
                        }

                        Rectangle {
                            width: parent.width - 4
                            height: 1
                            anchors.bottom: parent.bottom
                            anchors.horizontalCenter: parent.horizontalCenter
                            color: Qt.rgba(0x88 / 255, 0x88 / 255, 0x88 / 255, 1)
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: dialogDetail
        objectName: "dialogDetail"
        visible: false
        x: dialogContainer.x + dialogContainer.width
        y: dialogContainer.y
        width: rootView.dialogWidth
        height: 260
        color: "white"
        border.color: "black"
        border.width: 1

        function setDescription(text) {
            descriptionId.text = text
        }

        function setDetailVersion(text) {
            detailVersionTx.text = text
        }

        Item {
            id: detailHeader
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 30

            Text {
                id: detailVersionTx
                objectName: "detailVersionTx"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                color: "red"
                font.pointSize: Qt.platform.os === "osx" ? 11 : 10
            }

            Rectangle {
                width: rootView.dialogWidth - 20
                height: 1
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                color: Qt.rgba(0x88 / 255, 0x88 / 255, 0x88 / 255, 1)
            }
        }

        Item {
            anchors.top: detailHeader.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 170

            Text {
                id: descriptionId
                objectName: "descriptionId"
                anchors.fill: parent
                anchors.margins: 10
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pointSize: 10
            }
        }
    }
}
