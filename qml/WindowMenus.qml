// The menus of the window's own menu bar, loaded when the pointer or the
// keyboard first reaches the bar: the first frame shows only their titles.
// Their texts are the main window's own, translated in the window's context.
import QtQuick 2.9
import QtQuick.Controls 2.5
import GimbalController 1.0

QtObject {
    id: windowMenus

    // What the menus ask the window to do.
    signal calibrationAndParameterRequested()
    signal parameterToolsRequested()
    signal driverDocumentRequested()
    signal manualRequested()

    // Put in the bar and taken out as the engineering entries are switched.
    readonly property Menu toolsMenu: Menu {
        objectName: "windowToolsMenu"
        title: qsTranslate("main", "Tools")

        MenuItem {
            objectName: "commandToolsItem"
            text: qsTranslate("main", "Command tools")
            onTriggered: GimbalController.showCommandTools()
        }

        MenuItem {
            objectName: "parameterToolsItem"
            text: qsTranslate("main", "Parameter tools")
            onTriggered: windowMenus.parameterToolsRequested()
        }
    }

    readonly property Menu manufactoryMenu: Menu {
        objectName: "windowManufactoryMenu"
        title: qsTranslate("main", "Product")

        MenuItem {
            objectName: "calibrationAndParameterItem"
            text: qsTranslate("main", "Calibration and Parameter")
            onTriggered: windowMenus.calibrationAndParameterRequested()
        }

        MenuItem {
            objectName: "productionRecordsItem"
            text: qsTranslate("main", "Production Records")
            onTriggered: GimbalController.showBarcodeWindow()
        }
    }

    readonly property Menu helpMenu: Menu {
        objectName: "windowHelpMenu"
        title: qsTranslate("main", "Help")

        MenuItem {
            objectName: "driverDocumentItem"
            text: qsTranslate("main", "Driver install document")
            visible: GimbalController.getSystemTag() === 2
            height: visible ? implicitHeight : 0
            onTriggered: windowMenus.driverDocumentRequested()
        }

        MenuItem {
            objectName: "manualDocumentItem"
            text: qsTranslate("main", "Application manual document")
            onTriggered: windowMenus.manualRequested()
        }
    }
}
