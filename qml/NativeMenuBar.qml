// The menu bar of macOS, at the top of the screen. Only macOS always has a
// native menu bar, so it is loaded there alone; elsewhere the window carries
// its own.
// Its texts are the main window's own, translated in the window's context
// as the in-window menu bar's are.
import QtQuick 2.9
import Qt.labs.platform 1.1
import GimbalController 1.0

MenuBar {
    id: nativeMenuBar

    // What the menus ask the window to do.
    signal calibrationAndParameterRequested()
    signal parameterToolsRequested()
    signal driverDocumentRequested()
    signal manualRequested()

    Menu {
        id: appToolsMenu
        objectName: "appToolsMenu"
        title: qsTranslate("main", "Tools")
        visible: !GimbalController.isUserAppUI

        MenuItem {
            text: qsTranslate("main", "Command tools")
            onTriggered: GimbalController.showCommandTools()
        }

        MenuItem {
            text: qsTranslate("main", "Parameter tools")
            onTriggered: parameterToolsRequested()
        }
    }

    Menu {
        id: appManufactoryMenu
        objectName: "appManufactoryMenu"
        title: qsTranslate("main", "Product")

        MenuItem {
            text: qsTranslate("main", "Calibration and Parameter")
            onTriggered: calibrationAndParameterRequested()
        }

        MenuItem {
            text: qsTranslate("main", "Production Records")
            shortcut: "Ctrl+Shift+R"
            onTriggered: GimbalController.showBarcodeWindow()
        }
    }

    Menu {
        id: appHelp
        objectName: "appHelp"
        title: qsTranslate("main", "Help")

        MenuItem {
            text: qsTranslate("main", "Driver install document")
            visible: GimbalController.getSystemTag() === 2
            onTriggered: driverDocumentRequested()
        }

        MenuItem {
            text: qsTranslate("main", "Application manual document")
            onTriggered: manualRequested()
        }
    }
}
