// The main window: the welcome page until a device answers, then the page
// for the device's working mode; a header with the logo and the language
// choice, a footer with the version, and the menus.
import QtQuick 2.9
import QtQuick.Controls 2.5
import GimbalController 1.0
import "./Controls/ViewControls/"

ApplicationWindow {
    id: rootWindow
    objectName: "rootWindow"

    property bool pellorContentVisible: false
    // The header's login and settings entries are not offered yet; while they
    // are not, they are not made.
    readonly property bool accountEntriesShown: false
    property OrvGimbal _orvGimbal: GimbalController.orvGimbal
    property int bottomMar: 10

    // Only macOS always has a native menu bar; elsewhere Qt shows one only
    // when the desktop offers a global menu, so the window carries its own.
    readonly property bool useNativeMenuBar: Qt.platform.os === "osx"

    // Configured addresses (see the program's settings keys).
    readonly property string driverDownloadKey: "/partner/driver_download_url"
    readonly property string driverDocumentKey: "/partner/driver_document_url"
    readonly property string manualKey: "/partner/manual_url"
    readonly property string contactKey: "/maker/contact_url"

    // Opens the address configured under `key` in the web browser; the
    // client says so when the address is not configured.
    function openConfiguredAddress(key) {
        if (GimbalController.networkManager) {
            GimbalController.networkManager.openAddressSetting(key)
            return
        }
        var address = GimbalController.addressSetting(key)
        if (address !== "")
            Qt.openUrlExternally(address)
    }

    // The engineering windows talk to the device's normal firmware only.
    function openParameterTools() {
        if (_orvGimbal.inBootLoaderMode) {
            GimbalController.toastMessage(qsTr("Only Normal Mode can Entering!"))
            return
        }
        GimbalController.showParameterTools()
    }

    function openCalibrationAndParameter() {
        if (_orvGimbal.inBootLoaderMode) {
            GimbalController.toastMessage(qsTr("Only Normal Mode can Entering!"))
            return
        }
        GimbalController.showCalibrationAndParamWindow()
    }

    width: 980
    height: 640
    minimumWidth: 620
    minimumHeight: 580
    // 88 % of the screen, but never below the minimum on a small screen.
    maximumHeight: Math.max(minimumHeight, GimbalController.screenHeight * 0.88)
    visible: true

    menuBar: Item {
        id: name
        objectName: "name"
        width: rootWindow.width
        implicitHeight: windowMenuBar.visible ? windowMenuBar.implicitHeight : 0

        // The titles the bar shows before its menus are made, in the order
        // of the menus.
        readonly property string toolsTitle: qsTr("Tools")
        readonly property string productTitle: qsTr("Product")
        readonly property string helpTitle: qsTr("Help")

        // The first frame needs only the titles. The menus, with their items,
        // are made all together when the pointer or the keyboard first reaches
        // the bar, and take the titles' places before any of them can open:
        // the arrow keys then move between menus that all exist, and a menu
        // has its full size when it first opens.
        readonly property bool menusMade: windowMenusLoader.item !== null
        // Whether the "Tools" entry, title or menu, is at the bar's front.
        property bool toolsInBar: false

        // A menu of the in-window bar cannot be hidden, so the "Tools" menu
        // is put in and taken out as the engineering entries are switched.
        function placeToolsMenu() {
            var shown = !GimbalController.isUserAppUI
            if (shown === toolsInBar)
                return
            if (shown && menusMade)
                windowMenuBar.insertMenu(0, windowMenusLoader.item.toolsMenu)
            else if (shown)
                // Made outside the bar: an item made inside it joins it at
                // its end while it is being built, and the order comes out
                // mixed.
                windowMenuBar.insertItem(0, toolsTitleComponent.createObject(name))
            else if (menusMade)
                windowMenuBar.takeMenu(0)
            else
                windowMenuBar.removeItem(windowMenuBar.itemAt(0))
            toolsInBar = shown
        }

        function makeMenus() {
            if (menusMade || rootWindow.useNativeMenuBar)
                return
            windowMenusLoader.active = true
            var menus = windowMenusLoader.item
            while (windowMenuBar.count > 0)
                windowMenuBar.removeItem(windowMenuBar.itemAt(0))
            if (toolsInBar)
                windowMenuBar.addMenu(menus.toolsMenu)
            windowMenuBar.addMenu(menus.manufactoryMenu)
            windowMenuBar.addMenu(menus.helpMenu)
        }

        // A tap on a title that no pointer passed over first (a touch screen,
        // or a platform without hover):
        // the menus are made, and the tapped one opens as the bar opens it.
        function openFromTitle(title) {
            var index = 0
            while (index < windowMenuBar.count && windowMenuBar.itemAt(index) !== title)
                ++index
            makeMenus()
            var entry = windowMenuBar.itemAt(index)
            if (entry)
                entry.triggered()
        }

        Component.onCompleted: placeToolsMenu()

        Loader {
            id: nativeMenuBarLoader
            active: rootWindow.useNativeMenuBar
            source: "qrc:/qml/NativeMenuBar.qml"
        }

        Loader {
            id: windowMenusLoader
            active: false
            source: "qrc:/qml/WindowMenus.qml"
        }

        // Only one of the two menu sets is ever made.
        Connections {
            target: rootWindow.useNativeMenuBar ? nativeMenuBarLoader.item
                                                : windowMenusLoader.item
            function onParameterToolsRequested() {
                rootWindow.openParameterTools()
            }
            function onCalibrationAndParameterRequested() {
                rootWindow.openCalibrationAndParameter()
            }
            function onDriverDocumentRequested() {
                rootWindow.openConfiguredAddress(rootWindow.driverDocumentKey)
            }
            function onManualRequested() {
                rootWindow.openConfiguredAddress(rootWindow.manualKey)
            }
        }

        MenuBar {
            id: windowMenuBar
            objectName: "windowMenuBar"
            width: parent.width
            visible: !rootWindow.useNativeMenuBar

            onHoveredChanged: if (hovered) name.makeMenus()
            onActiveFocusChanged: if (activeFocus) name.makeMenus()

            MenuBarItem {
                text: name.productTitle
                onTriggered: name.openFromTitle(this)
            }

            MenuBarItem {
                text: name.helpTitle
                onTriggered: name.openFromTitle(this)
            }
        }

        Component {
            id: toolsTitleComponent

            MenuBarItem {
                text: name.toolsTitle
                onTriggered: name.openFromTitle(this)
            }
        }

        Connections {
            target: GimbalController
            function onIsUserAppUIChanged() {
                name.placeToolsMenu()
            }
        }
    }

    // The records window opens from the keyboard too, in any device state.
    // The native bar's item carries the same keys itself.
    Shortcut {
        objectName: "productionRecordsShortcut"
        sequence: "Ctrl+Shift+R"
        enabled: !rootWindow.useNativeMenuBar
        onActivated: GimbalController.showBarcodeWindow()
    }

    Item {
        id: pageContainer
        objectName: "pageContainer"
        anchors.fill: parent

        // The pages are made when first shown and then kept, so a page keeps
        // what it shows (a loaded file, a download) while another is in front.
        Loader {
            id: upgradePageLoader
            objectName: "upgradePageLoader"
            readonly property bool shown: rootWindow._orvGimbal.isConnect
                                          && rootWindow._orvGimbal.inBootLoaderMode
            property bool made: false
            anchors.fill: parent
            visible: shown
            active: shown || made
            // The page was shown before it existed: it enters now.
            onLoaded: {
                made = true
                item.objectName = "upgradePageId"
                item.enterPage()
            }
            source: "qrc:/qml/Controls/UpgradePage.qml"
        }

        Loader {
            id: connectPageLoader
            objectName: "connectPageLoader"
            readonly property bool shown: rootWindow._orvGimbal.isConnect
                                          && !rootWindow._orvGimbal.inBootLoaderMode
            property bool made: false
            anchors.fill: parent
            visible: shown
            active: shown || made
            onLoaded: {
                made = true
                item.objectName = "connectPageId"
                item.enterPage()
            }
            source: "qrc:/qml/Controls/ConnectPage.qml"
        }

        Item {
            id: welcomeConnectContainer
            objectName: "welcomeConnectContainer"
            anchors.fill: parent
            visible: !rootWindow._orvGimbal.isConnect

            Item {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.topMargin: 10
                anchors.bottomMargin: 4

                OrvImage {
                    id: dataConnectLine
                    objectName: "dataConnectLine"
                    width: 80
                    height: 80
                    anchors.centerIn: parent
                    source: "qrc:/images/Resource/usb_data_connect.png"
                }

                OrvImage {
                    id: gimbalImg
                    objectName: "gimbalImg"
                    height: 300
                    width: height * 2 / 3
                    anchors.right: dataConnectLine.left
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/images/Resource/gimbal_product_430.png"
                }

                OrvImage {
                    id: laptopImg
                    objectName: "laptopImg"
                    width: 200
                    height: 200
                    anchors.left: dataConnectLine.right
                    anchors.leftMargin: 40
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/images/Resource/laptop_welcome_connect.png"
                }

                // The driver notice, only where a driver has to be installed.
                Loader {
                    objectName: "driverTipsLoader"
                    anchors.fill: parent
                    active: GimbalController.getSystemTag() === 2
                    sourceComponent: Item {
                        OrvText {
                            id: tipsDriver
                            objectName: "tipsDriver"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 40
                            text: qsTr("NOTICE:First connect need install driver->")
                            fontPointSize: smallFont
                            colorText: "#111111"
                        }

                        OrvText {
                            id: downloadDriver
                            objectName: "downloadDriver"
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: tipsDriver.bottom
                            anchors.topMargin: 8
                            text: qsTr("Download Here")
                            fontPointSize: smallFont
                            colorText: "#0022EE"

                            MouseArea {
                                anchors.fill: parent
                                onPressed: downloadDriver.colorText = "#800022EE"
                                onReleased: downloadDriver.colorText = "#0022EE"
                                onClicked: rootWindow.openConfiguredAddress(rootWindow.driverDownloadKey)
                            }
                        }
                    }
                }
            }
        }
    }

    header: Item {
        id: headerId
        objectName: "headerId"
        width: rootWindow.width
        height: 48

        OrvImage {
            id: welcomeCompanyLogo
            objectName: "welcomeCompanyLogo"
            height: 24
            width: height * 306 / 66
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            source: "qrc:/images/Resource/orv_logo.png"
        }

        Rectangle {
            height: 1
            color: "#808080"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 20
            anchors.rightMargin: 20
        }

        Loader {
            id: userCenterLoader
            anchors.right: selectLanguageCb.left
            anchors.rightMargin: 30
            anchors.verticalCenter: selectLanguageCb.verticalCenter
            active: rootWindow.accountEntriesShown
            sourceComponent: Item {
                id: welcome_user_center
                objectName: "welcome_user_center"
                width: userCenterRow.width
                height: userCenterRow.height

                Row {
                    id: userCenterRow
                    spacing: 6

                    OrvText {
                        id: welcomeUserCentertx
                        objectName: "welcomeUserCentertx"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Login")
                        fontPointSize: 12
                        colorText: "black"
                    }

                    OrvImage {
                        width: 30
                        height: 30
                        source: "qrc:/images/Resource/user_center.png"

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: 1
                            border.color: "#555555"
                        }

                        Rectangle {
                            id: hoverRect
                            objectName: "hoverRect"
                            anchors.fill: parent
                            radius: width / 2
                            color: "#1A111111"
                                    }
                    }
                }

                MouseArea {
                    id: userCenterArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: welcomeUserCentertx.colorText = "#888888"
                    onReleased: welcomeUserCentertx.colorText = "black"
                    onEntered: hoverRect.visible = true
                    onExited: hoverRect.visible = false
                    onClicked: {
                        GimbalController.toastMessage("正在建设中...")
                        userCenterArea.exited()
                    }
                }
            }
        }

        Loader {
            id: settingLoader
            anchors.right: userCenterLoader.left
            anchors.rightMargin: 30
            anchors.verticalCenter: selectLanguageCb.verticalCenter
            active: rootWindow.accountEntriesShown
            sourceComponent: Item {
                id: welcome_setting
                objectName: "welcome_setting"
                width: settingRow.width
                height: settingRow.height

                Row {
                    id: settingRow
                    spacing: 6

                    OrvText {
                        id: welcomeSettingstx
                        objectName: "welcomeSettingstx"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Settings")
                        fontPointSize: 12
                        colorText: "black"
                    }

                    OrvImage {
                        width: 30
                        height: 30
                        source: "qrc:/images/Resource/app_settings.png"

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: 1
                            border.color: "#555555"
                        }

                        Rectangle {
                            id: hoverSettingRect
                            objectName: "hoverSettingRect"
                            anchors.fill: parent
                            radius: width / 2
                            color: "#1A111111"
                                    }
                    }
                }

                MouseArea {
                    id: settingArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onPressed: welcomeSettingstx.colorText = "#888888"
                    onReleased: welcomeSettingstx.colorText = "black"
                    onEntered: hoverSettingRect.visible = true
                    onExited: hoverSettingRect.visible = false
                    onClicked: {
                        GimbalController.toastMessage("正在建设中...")
                        settingArea.exited()
                    }
                }
            }
        }

        OrvComboBox {
            id: selectLanguageCb
            objectName: "selectLanguageCb"

            // Set while the box completes: the start language is already
            // applied and is not applied a second time.
            property bool firstEnter: true

            width: 120
            height: 30
            font.pointSize: 10
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6

            model: ["简体中文", "繁體中文", "English", "日本語"]
            itemModel: ListModel {
                id: itemModel
                ListElement {
                    languageText: "简体中文"
                    languageImg: "qrc:/images/Resource/language_chinese.png"
                }
                ListElement {
                    languageText: "繁體中文"
                    languageImg: "qrc:/images/Resource/language_chinese.png"
                }
                ListElement {
                    languageText: "English"
                    languageImg: "qrc:/images/Resource/language_english.png"
                }
                ListElement {
                    languageText: "日本語"
                    languageImg: "qrc:/images/Resource/language_japanese.png"
                }
            }

            currentIndex: GimbalController.settingsManager.startLanguageId

            onCurrentIndexChanged: {
                if (firstEnter)
                    return
                if (currentIndex === 0)
                    console.debug("切换到中文")
                else if (currentIndex === 1)
                    console.debug("切换到繁体")
                else if (currentIndex === 2)
                    console.debug("切换到英文")
                GimbalController.settingsManager.languageId = currentIndex
            }

            Component.onCompleted: {
                // Unbound, so that the retranslation at a switch does not
                // put the box back on the start language.
                currentIndex = currentIndex
                firstEnter = false
            }
        }
    }

    footer: Rectangle {
        id: footerId
        objectName: "footerId"
        width: rootWindow.width
        height: 54

        // The shop row exists only in builds that show it.
        Loader {
            id: pellorContentLoader
            objectName: "pellorContentLoader"
            active: rootWindow.pellorContentVisible
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: rootWindow.bottomMar + 2
            source: "qrc:/qml/Controls/ShopRow.qml"
        }

        Connections {
            target: pellorContentLoader.item
            function onAddressRequested(key) {
                rootWindow.openConfiguredAddress(key)
            }
        }

        OrvText {
            id: appVersionId
            objectName: "appVersionId"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: rootWindow.bottomMar + 1
            text: "V1.0.8"
            colorText: "#555555"
        }

        OrvText {
            id: appVersionNameId
            objectName: "appVersionNameId"
            anchors.right: appVersionId.left
            anchors.rightMargin: 2
            anchors.bottom: parent.bottom
            anchors.bottomMargin: rootWindow.bottomMar
            text: qsTr("Version:")
            colorText: "#555555"
        }

        // The connection state, for engineers only.
        Loader {
            objectName: "connectStateLoader"
            anchors.right: appVersionNameId.left
            anchors.rightMargin: 30
            anchors.bottom: parent.bottom
            anchors.bottomMargin: rootWindow.bottomMar
            active: !GimbalController.isUserAppUI
            sourceComponent: OrvText {
                id: connectStateTx
                objectName: "connectStateTx"
                text: GimbalController.orvGimbal.isConnect ? qsTr("Connected") : qsTr("Disconnected")
                colorText: "#333333"

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (rootWindow._orvGimbal.isConnect)
                            rootWindow._orvGimbal.refreshGimbal()
                        else
                            GimbalController.visualManager.connectWithVisualDevice()
                    }
                }
            }
        }
    }

    // The HTTP client is made on first use; its release record is watched
    // from then on.
    property var _appInfoBean: null
    readonly property bool _hasNewAppVersion: _appInfoBean ? _appInfoBean.hasNewApp : false

    // The new-version dialog is made when there is a new version to offer.
    Loader {
        id: appUpdateDialogLoader
        objectName: "appUpdateDialogLoader"
        property bool made: false
        active: rootWindow._hasNewAppVersion || made
        onLoaded: made = true
        source: "qrc:/qml/Controls/AppUpdateDialog.qml"
    }

    Binding {
        target: appUpdateDialogLoader.item
        property: "appInfoBean"
        value: rootWindow._appInfoBean
        when: appUpdateDialogLoader.status === Loader.Ready
    }

    Binding {
        target: appUpdateDialogLoader.item
        property: "hasNewVersion"
        value: rootWindow._hasNewAppVersion
        when: appUpdateDialogLoader.status === Loader.Ready
    }

    Connections {
        target: GimbalController
        function onNetworkManagerChanged() {
            rootWindow._appInfoBean = GimbalController.networkManager
                                      ? GimbalController.networkManager.appInfoBean : null
        }
    }

    Connections {
        target: appUpdateDialogLoader.item
        function onDownloadRequested() {
            rootWindow.openConfiguredAddress(rootWindow.contactKey)
        }
    }
}
