// A tabbed page: "Connect" and, in boot-loader mode, "Upgrade" over the
// upgrade page. No reachable page creates it.
import QtQuick 2.9
import QtQuick.Controls 2.5
import QtQuick.Layouts 1.3
import GimbalController 1.0
import "./ViewControls/"

Item {
    id: rootView
    objectName: "welcomeConnectPage"

    property OrvGimbal _orvGimbal: GimbalController.orvGimbal
    property bool _isBootLoaderMode: _orvGimbal.inBootLoaderMode
    property int _currentIndex: 0
    property var headerPicList: [
        "qrc:/images/Resource/usb_indicator.png",
        "qrc:/images/Resource/upgrade_program_indicate.png",
        "qrc:/images/Resource/parameter_adjust_indicate.png",
        "qrc:/images/Resource/calibration_indicate.png"
    ]

    TabBar {
        id: switchHeaderBar
        objectName: "switchHeaderBar"
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.leftMargin: 15
        width: rootView.width
        spacing: 25
        currentIndex: rootView._currentIndex
        onCurrentIndexChanged: rootView._currentIndex = currentIndex

        Repeater {
            model: [qsTr("Connect"), qsTr("Upgrade")]
            TabButton {
                id: tabBtnId
                objectName: "tabBtnId"
                width: switchHeaderBar.width / 2 - 32.5
                text: modelData
                enabled: index === 0 || rootView._isBootLoaderMode
                background: Item {}
                contentItem: Rectangle {
                    color: tabBtnId.checked ? "#666666" : "#BBBBBB"
                    OrvColorImage {
                        id: tabBtnIndicatorImg
                        objectName: "tabBtnIndicatorImg"
                        anchors.left: parent.left
                        anchors.leftMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height * 0.72
                        width: height
                        source: rootView.headerPicList[index]
                        color: tabBtnId.checked ? "#FEFEFE" : "#111111"
                    }
                    Text {
                        anchors.centerIn: parent
                        text: tabBtnId.text
                    }
                }
            }
        }
    }

    StackLayout {
        id: homeStackViewId
        objectName: "homeStackViewId"
        anchors.top: switchHeaderBar.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: rootView._currentIndex

        UpgradePage {}
    }
}
