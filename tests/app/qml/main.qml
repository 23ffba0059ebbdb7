// A stand-in main window for the start-up tests: it uses the controller the
// way the real one does, shows a translated text, and with the argument
// "--close-when-connected" closes itself once a device has answered, which
// ends the program through its normal exit path.
import QtQuick 2.9
import QtQuick.Controls 2.5
import GimbalController 1.0

ApplicationWindow {
    id: window

    // Evaluated before the controller exists, so before the first language
    // is loaded: it must still end up translated.
    readonly property string earlyText: qsTranslate("GimbalController", "Language probe")
    readonly property OrvGimbal gimbal: GimbalController.orvGimbal
    readonly property bool closeWhenConnected:
        Qt.application.arguments.indexOf("--close-when-connected") >= 0

    width: 320
    height: 240
    visible: true
    title: GimbalController.appName

    Label {
        objectName: "probeLabel"
        anchors.centerIn: parent
        text: qsTranslate("GimbalController", "Language probe")
    }

    Connections {
        target: window.gimbal
        function onIsConnectChanged() {
            if (window.gimbal.isConnect)
                settleTimer.restart()
        }
    }

    // Leaves the handshake's serial-number query time to finish.
    Timer {
        id: settleTimer
        interval: 600
        onTriggered: {
            console.log("Test window saw device", window.gimbal.gimbalStyle,
                        "serial", window.gimbal.snNumber)
            if (window.closeWhenConnected)
                window.close()
        }
    }
}
