// Screen metrics and font sizes for the controls, after the user's font
// size setting. Declared as a singleton in ControlsPage.qmldir; nothing
// imports it.
pragma Singleton
import QtQuick 2.9
import QtQuick.Window 2.2
import GimbalController 1.0
import OrvScreenToolsController 1.0

Item {
    id: _screenTools

    property real defaultFontPointSize: 10
    property real defaultFontPixelHeight: 10
    property real defaultFontPixelWidth: 10
    property real smallFontPointSize: 10
    property real mediumFontPointSize: 10
    property real largeFontPointSize: 10

    readonly property real smallFontPointRatio: 0.75
    readonly property real mediumFontPointRatio: 1.25
    readonly property real largeFontPointRatio: 1.5

    property real realPixelDensity: (isAndroid && Screen.width / Screen.pixelDensity > 300)
                                    ? Screen.pixelDensity * 2 : Screen.pixelDensity

    property bool isAndroid: ScreenToolsController.isAndroid
    property bool isiOS: ScreenToolsController.isiOS
    property bool isMobile: ScreenToolsController.isMobile
    property bool isWindows: ScreenToolsController.isWindows
    property bool isDebug: ScreenToolsController.isDebug
    property bool isMac: ScreenToolsController.isMacOS
    property bool isSerialAvailable: ScreenToolsController.isSerialAvailable
    property bool isTinyScreen: (Screen.width / realPixelDensity) < 120
    property bool isShortScreen: isMobile && (Screen.height / Screen.width) < 0.6
    property bool isHugeScreen: (Screen.width / realPixelDensity) >= (23.5 * 25.4)

    readonly property real minTouchMillimeters: 10
    property real minTouchPixels: 0
    property real availableHeight: 0
    property real toolbarHeight: 0

    property real implicitButtonWidth: Math.round(defaultFontPixelWidth * (isMobile ? 7 : 5))
    property real implicitButtonHeight: Math.round(defaultFontPixelHeight * (isMobile ? 2 : 1.6))
    property real implicitCheckBoxHeight: Math.round(defaultFontPixelHeight * (isMobile ? 2 : 1))
    property real implicitRadioButtonHeight: implicitCheckBoxHeight
    property real implicitTextFieldHeight: Math.round(defaultFontPixelHeight * (isMobile ? 2 : 1.6))
    property real implicitComboBoxHeight: Math.round(defaultFontPixelHeight * (isMobile ? 2 : 1.6))
    property real implicitComboBoxWidth: Math.round(defaultFontPixelWidth * (isMobile ? 7 : 5))
    property real implicitSliderHeight: isMobile ? Math.max(defaultFontPixelHeight, minTouchPixels)
                                                 : defaultFontPixelHeight
    property real checkBoxIndicatorSize: Math.round(defaultFontPixelHeight * (isMobile ? 1.5 : 1))
    property real radioButtonIndicatorSize: checkBoxIndicatorSize

    readonly property string normalFontFamily: "opensans"
    readonly property string demiboldFontFamily: "opensans-demibold"
    readonly property string fixedFontFamily: ScreenToolsController.fixedFontFamily

    property real aaaa: 120

    readonly property int _appFontSize: GimbalController.settingsManager
                                        ? GimbalController.settingsManager.appFontSize : 0

    function mouseX() {
        return ScreenToolsController.mouseX()
    }

    function mouseY() {
        return ScreenToolsController.mouseY()
    }

    function printScreenStats() {
        console.log("ScreenTools: Screen.width: " + Screen.width + " Screen.height: "
                    + Screen.height + " Screen.pixelDensity: " + Screen.pixelDensity)
    }

    function _setBasePointSize(pointSize) {
        _textMeasure.font.pointSize = pointSize
        defaultFontPointSize = pointSize
        defaultFontPixelHeight = Math.round(_textMeasure.fontHeight / 2.0) * 2
        defaultFontPixelWidth = Math.round(_textMeasure.fontWidth / 2.0) * 2
        smallFontPointSize = defaultFontPointSize * smallFontPointRatio
        mediumFontPointSize = defaultFontPointSize * mediumFontPointRatio
        largeFontPointSize = defaultFontPointSize * largeFontPointRatio
        minTouchPixels = Math.round(minTouchMillimeters * realPixelDensity)
        if (minTouchPixels / Screen.height > 0.15)
            minTouchPixels = defaultFontPixelHeight * 3
        toolbarHeight = isMobile ? minTouchPixels : defaultFontPixelHeight * 3
    }

    function _baseFromSetting() {
        if (_appFontSize >= 6 && _appFontSize <= 48)
            return _appFontSize
        if (isMobile) {
            if (isiOS)
                return Screen.width < 570 ? 12 : 14
            return (Screen.width / realPixelDensity) < 120 ? 11 : 14
        }
        return _defaultFont.font.pointSize
    }

    onRealPixelDensityChanged: _setBasePointSize(defaultFontPointSize)

    // The user's font size applies as soon as it changes.
    on_AppFontSizeChanged: {
        if (_appFontSize >= 6 && _appFontSize <= 48)
            _setBasePointSize(_appFontSize)
    }

    Text {
        id: _defaultFont
        text: "X"
        visible: false
    }

    Text {
        id: _textMeasure
        text: "X"
        visible: false
        font.family: normalFontFamily
        property real fontWidth: contentWidth
        property real fontHeight: contentHeight
        Component.onCompleted: _screenTools._setBasePointSize(_screenTools._baseFromSetting())
    }
}
