// The boards' hardware, software and file versions as three lists for the
// version grids. Each list is filled once and then follows the device model
// board by board, so a grid never rebuilds while it is shown.
import QtQuick 2.9
import GimbalController 1.0

Item {
    id: modelManagerRoot

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal

    property ListModel hardwareVersionModel: hardwareVersionModelId
    property ListModel softwareVersionModel: softwareVersionModelId
    property ListModel fileVersionModel: fileVersionModelId

    readonly property var _boardNames: ["GCU", "IMU", "PIT", "ROL", "YAW", "CCU", "FFW"]

    // Fills `model` from `versions` (in board order) and marks it complete.
    function fill(model, versions) {
        for (var board = 0; board < _boardNames.length; ++board)
            model.append({ "boardName": _boardNames[board], "version": versions[board] })
        model.complete = true
    }

    // One board's row follows its property; rows come only with completion.
    function update(model, board, version) {
        if (model.complete)
            model.setProperty(board, "version", version)
    }

    ListModel {
        id: hardwareVersionModelId
        objectName: "hardwareVersionModelId"

        property bool complete: false
        property string gcuHardStr: modelManagerRoot._orvGimbal.gcuVersionHard
        property string imuHardStr: modelManagerRoot._orvGimbal.imuVersionHard
        property string pitHardStr: modelManagerRoot._orvGimbal.pitVersionHard
        property string rollHardStr: modelManagerRoot._orvGimbal.rollVersionHard
        property string yawHardStr: modelManagerRoot._orvGimbal.yawVersionHard
        property string ccuHardStr: modelManagerRoot._orvGimbal.ccuVersionHard
        property string ffwHardStr: modelManagerRoot._orvGimbal.ffwVersionHard

        onGcuHardStrChanged: modelManagerRoot.update(this, 0, gcuHardStr)
        onImuHardStrChanged: modelManagerRoot.update(this, 1, imuHardStr)
        onPitHardStrChanged: modelManagerRoot.update(this, 2, pitHardStr)
        onRollHardStrChanged: modelManagerRoot.update(this, 3, rollHardStr)
        onYawHardStrChanged: modelManagerRoot.update(this, 4, yawHardStr)
        onCcuHardStrChanged: modelManagerRoot.update(this, 5, ccuHardStr)
        onFfwHardStrChanged: modelManagerRoot.update(this, 6, ffwHardStr)

        Component.onCompleted: modelManagerRoot.fill(this, [gcuHardStr, imuHardStr, pitHardStr,
                                                            rollHardStr, yawHardStr, ccuHardStr,
                                                            ffwHardStr])
    }

    ListModel {
        id: softwareVersionModelId
        objectName: "softwareVersionModelId"

        property bool complete: false
        property string gcuSoftStr: modelManagerRoot._orvGimbal.gcuVersionSoft
        property string imuSoftStr: modelManagerRoot._orvGimbal.imuVersionSoft
        property string pitSoftStr: modelManagerRoot._orvGimbal.pitVersionSoft
        property string rollSoftStr: modelManagerRoot._orvGimbal.rollVersionSoft
        property string yawSoftStr: modelManagerRoot._orvGimbal.yawVersionSoft
        property string ccuSoftStr: modelManagerRoot._orvGimbal.ccuVersionSoft
        property string ffwSoftStr: modelManagerRoot._orvGimbal.ffwVersionSoft

        onGcuSoftStrChanged: modelManagerRoot.update(this, 0, gcuSoftStr)
        onImuSoftStrChanged: modelManagerRoot.update(this, 1, imuSoftStr)
        onPitSoftStrChanged: modelManagerRoot.update(this, 2, pitSoftStr)
        onRollSoftStrChanged: modelManagerRoot.update(this, 3, rollSoftStr)
        onYawSoftStrChanged: modelManagerRoot.update(this, 4, yawSoftStr)
        onCcuSoftStrChanged: modelManagerRoot.update(this, 5, ccuSoftStr)
        onFfwSoftStrChanged: modelManagerRoot.update(this, 6, ffwSoftStr)

        Component.onCompleted: modelManagerRoot.fill(this, [gcuSoftStr, imuSoftStr, pitSoftStr,
                                                            rollSoftStr, yawSoftStr, ccuSoftStr,
                                                            ffwSoftStr])
    }

    ListModel {
        id: fileVersionModelId
        objectName: "fileVersionModelId"

        property bool complete: false
        property string gcuFileStr: modelManagerRoot._orvGimbal.gcuVersionFile
        property string imuFileStr: modelManagerRoot._orvGimbal.imuVersionFile
        property string pitFileStr: modelManagerRoot._orvGimbal.pitVersionFile
        property string rollFileStr: modelManagerRoot._orvGimbal.rollVersionFile
        property string yawFileStr: modelManagerRoot._orvGimbal.yawVersionFile
        property string ccuFileStr: modelManagerRoot._orvGimbal.ccuVersionFile
        property string ffwFileStr: modelManagerRoot._orvGimbal.ffwVersionFile

        onGcuFileStrChanged: modelManagerRoot.update(this, 0, gcuFileStr)
        onImuFileStrChanged: modelManagerRoot.update(this, 1, imuFileStr)
        onPitFileStrChanged: modelManagerRoot.update(this, 2, pitFileStr)
        onRollFileStrChanged: modelManagerRoot.update(this, 3, rollFileStr)
        onYawFileStrChanged: modelManagerRoot.update(this, 4, yawFileStr)
        onCcuFileStrChanged: modelManagerRoot.update(this, 5, ccuFileStr)
        onFfwFileStrChanged: modelManagerRoot.update(this, 6, ffwFileStr)

        Component.onCompleted: modelManagerRoot.fill(this, [gcuFileStr, imuFileStr, pitFileStr,
                                                            rollFileStr, yawFileStr, ccuFileStr,
                                                            ffwFileStr])
    }
}
