import QtQuick 2.9
import QtQuick.Controls 2.5

ApplicationWindow {
    width: 980
    height: 640
    visible: true

    Label {
        anchors.centerIn: parent
        text: "Hello"
    }
}
