// Offers a newer release of the application, with the update server's
// description of it.
// Its texts keep the main window's translation context.
import QtQuick 2.9
import QtQuick.Controls 2.5
import "./ViewControls"

Dialog {
    id: appUpdateDialogId
    objectName: "appUpdateDialogId"

    // The update server's release record, and whether it is newer.
    property var appInfoBean: null
    property bool hasNewVersion: false

    // Asks the window to open the maker's contact address.
    signal downloadRequested()

    parent: Overlay.overlay
    width: 240
    height: 200
    anchors.centerIn: parent
    visible: false

    onHasNewVersionChanged: {
        if (hasNewVersion)
            open()
    }

    header: Item {
        width: 240
        height: 30

        OrvText {
            anchors.centerIn: parent
            text: qsTranslate("main", "App New Version")
            fontPointSize: midFont
            colorText: "red"
        }

        Rectangle {
            width: 230
            height: 1
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#888888"
        }
    }

    contentItem: Item {
        width: 200
        height: 140

        // The server's description is shown as it is, never as markup.
        Text {
            id: appDescriptionText
            objectName: "appDescriptionText"
            anchors.fill: parent
            anchors.margins: 10
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: appUpdateDialogId.appInfoBean ? appUpdateDialogId.appInfoBean.description : ""
        }
    }

    footer: Item {
        width: 240
        height: 30

        OrvButton {
            width: 120
            height: 30
            anchors.left: parent.left
            text: qsTranslate("main", "CLOSE")
            onClicked: appUpdateDialogId.close()
        }

        OrvButton {
            width: 120
            height: 30
            anchors.right: parent.right
            text: qsTranslate("main", "Download")
            onClicked: appUpdateDialogId.downloadRequested()
        }
    }
}
