// A small dialog that shows one message in red and closes with "CLOSE".
import QtQuick 2.9
import QtQuick.Controls 2.5

Dialog {
    id: rootViewDialog

    property string dialogTitle: qsTr("Tips")
    property string dialogMessage: qsTr("There has a message!")

    width: 100
    height: 140
    title: dialogTitle

    contentItem: Item {
        width: 100
        height: 80

        Label {
            objectName: "dialogMessageLabel"
            anchors.centerIn: parent
            text: rootViewDialog.dialogMessage
            color: "red"
        }
    }

    footer: OrvButton {
        id: closeDialog
        objectName: "closeDialog"
        width: rootViewDialog.width
        height: 30
        text: qsTr("CLOSE")
        onClicked: rootViewDialog.close()
    }
}
