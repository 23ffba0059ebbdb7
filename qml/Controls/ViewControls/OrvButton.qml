// A push button with the program's thin grey frame.
import QtQuick 2.9
import QtQuick.Controls 2.5

Button {
    id: rootButton

    Rectangle {
        anchors.fill: parent
        color: "#00000000"
        border.width: 1
        border.color: Qt.rgba(0x88 / 255, 0x88 / 255, 0x88 / 255, 1)
    }
}
