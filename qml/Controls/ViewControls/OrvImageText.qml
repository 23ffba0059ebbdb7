// A round picture button with a caption below it. While it is held down it
// shows the pressed variant of a "_n." / "_p." picture pair.
import QtQuick 2.9
import QtGraphicalEffects 1.12

Item {
    id: rootImgTxView

    property string textStr: ""
    property string sourceImg: ""
    property int fontPointSize: 8
    property string colorNormal: "#555555"
    property string colorPressed: "#050505"
    property bool hasShadow: false
    property bool hasRing: false
    property bool isHovered: false

    // True between press and release (or until the press is taken away,
    // for instance because the control was disabled while held down).
    property bool _isPressed: false

    signal click()

    OrvImage {
        id: img
        objectName: "img"
        width: rootImgTxView.width
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        source: rootImgTxView._isPressed ? rootImgTxView.sourceImg.replace("_n.", "_p.")
                                         : rootImgTxView.sourceImg

        Rectangle {
            id: ring
            objectName: "ring"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: rootImgTxView.colorNormal
            visible: rootImgTxView.hasRing
        }

        Rectangle {
            id: hoverImgRect
            objectName: "hoverImgRect"
            anchors.fill: parent
            radius: width / 2
            color: "#1A111111"
            visible: false
        }
    }

    DropShadow {
        id: shadowId
        objectName: "shadowId"
        anchors.fill: img
        source: img
        horizontalOffset: 2
        verticalOffset: 2
        radius: 8
        samples: 16
        color: "#80000000"
        visible: rootImgTxView.hasShadow && !rootImgTxView._isPressed
    }

    OrvText {
        id: tx
        objectName: "tx"
        anchors.top: img.bottom
        anchors.topMargin: 1
        anchors.horizontalCenter: parent.horizontalCenter
        text: rootImgTxView.textStr
        fontPointSize: rootImgTxView.fontPointSize
        colorText: !rootImgTxView.enabled ? "#888888"
                   : rootImgTxView._isPressed ? rootImgTxView.colorPressed
                                              : rootImgTxView.colorNormal
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        hoverEnabled: true

        onPressed: rootImgTxView._isPressed = true
        onReleased: rootImgTxView._isPressed = false
        onCanceled: rootImgTxView._isPressed = false
        onClicked: {
            rootImgTxView.click()
            mouseArea.exited()
            hoverImgRect.visible = false
        }
        onEntered: {
            hoverImgRect.visible = true
            rootImgTxView.isHovered = true
        }
        onExited: {
            hoverImgRect.visible = false
            rootImgTxView.isHovered = false
        }
    }
}
