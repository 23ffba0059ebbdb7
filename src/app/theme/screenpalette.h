/*
 * Offers each named colour to QML as a property whose getter and setter are generated by one
 * macro. A getter passes its own name to color(), which picks the entry for the global theme and
 * this instance's group. A setter goes through setColor(), which changes the shared entry and has
 * every live palette announce it. Because the properties share one notify signal, a single
 * emission refreshes every binding on that palette.
 */
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

// A palette of named colours for QML, defined for a light and a dark theme
// and for the disabled and enabled colour groups. Every instance reads the
// same shared table under the one global theme; each chooses its own colour
// group. Writing a colour changes it for every instance that reads the same
// theme and group, and every instance then announces paletteChanged().
class ScreenPalette : public QObject
{
    Q_OBJECT

public:
    // The values serve as the outer keys of the colour table, and cMaxTheme as an array size, so a
    // new theme belongs before cMaxTheme and needs its own colours in _buildMap(). cMaxTheme is
    // not a theme itself: the table holds nothing under 2, and a lookup there gives invalid
    // colours.
    enum Theme {
        Light = 0,
        Dark = 1,
        cMaxTheme = 2 // the number of themes
    };
    // Makes the enum and the names of its values known to Qt's meta-object system, through which
    // QML reads and writes globalTheme.
    Q_ENUM(Theme)

private:
    // moc reads property declarations in a private section as well, so QML can still use them. A
    // new colour needs three matching parts: a property here, an ORV_PALETTE_COLOR line below and
    // a row in kPaletteTable. Without the row, the getter compiles but returns an invalid colour.
    Q_PROPERTY(Theme globalTheme READ globalTheme WRITE setGlobalTheme NOTIFY paletteChanged)
    Q_PROPERTY(bool colorGroupEnabled READ colorGroupEnabled WRITE setColorGroupEnabled
                   NOTIFY paletteChanged)

    Q_PROPERTY(QColor window READ window WRITE setWindow NOTIFY paletteChanged)
    Q_PROPERTY(QColor windowShade READ windowShade WRITE setWindowShade NOTIFY paletteChanged)
    Q_PROPERTY(QColor windowShadeDark READ windowShadeDark WRITE setWindowShadeDark
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor text READ text WRITE setText NOTIFY paletteChanged)
    Q_PROPERTY(QColor warningText READ warningText WRITE setWarningText NOTIFY paletteChanged)
    Q_PROPERTY(QColor button READ button WRITE setButton NOTIFY paletteChanged)
    Q_PROPERTY(QColor buttonText READ buttonText WRITE setButtonText NOTIFY paletteChanged)
    Q_PROPERTY(QColor buttonHighlight READ buttonHighlight WRITE setButtonHighlight
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor buttonHighlightText READ buttonHighlightText WRITE setButtonHighlightText
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor primaryButton READ primaryButton WRITE setPrimaryButton
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor primaryButtonText READ primaryButtonText WRITE setPrimaryButtonText
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor textField READ textField WRITE setTextField NOTIFY paletteChanged)
    Q_PROPERTY(QColor textFieldText READ textFieldText WRITE setTextFieldText
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor mapButton READ mapButton WRITE setMapButton NOTIFY paletteChanged)
    Q_PROPERTY(QColor mapButtonHighlight READ mapButtonHighlight WRITE setMapButtonHighlight
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor mapIndicator READ mapIndicator WRITE setMapIndicator NOTIFY paletteChanged)
    Q_PROPERTY(QColor mapIndicatorChild READ mapIndicatorChild WRITE setMapIndicatorChild
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor mapWidgetBorderLight READ mapWidgetBorderLight
                   WRITE setMapWidgetBorderLight NOTIFY paletteChanged)
    Q_PROPERTY(QColor mapWidgetBorderDark READ mapWidgetBorderDark WRITE setMapWidgetBorderDark
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor brandingPurple READ brandingPurple WRITE setBrandingPurple
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor brandingBlue READ brandingBlue WRITE setBrandingBlue NOTIFY paletteChanged)
    Q_PROPERTY(QColor colorGreen READ colorGreen WRITE setColorGreen NOTIFY paletteChanged)
    Q_PROPERTY(QColor colorOrange READ colorOrange WRITE setColorOrange NOTIFY paletteChanged)
    Q_PROPERTY(QColor colorRed READ colorRed WRITE setColorRed NOTIFY paletteChanged)
    Q_PROPERTY(QColor colorGrey READ colorGrey WRITE setColorGrey NOTIFY paletteChanged)
    Q_PROPERTY(QColor colorBlue READ colorBlue WRITE setColorBlue NOTIFY paletteChanged)
    Q_PROPERTY(QColor alertBackground READ alertBackground WRITE setAlertBackground
                   NOTIFY paletteChanged)
    Q_PROPERTY(QColor alertBorder READ alertBorder WRITE setAlertBorder NOTIFY paletteChanged)
    Q_PROPERTY(QColor alertText READ alertText WRITE setAlertText NOTIFY paletteChanged)
    Q_PROPERTY(QColor missionItemEditor READ missionItemEditor WRITE setMissionItemEditor
                   NOTIFY paletteChanged)

public:
    // Adds the instance to the list of palettes to be notified, and fills the shared table if it
    // is still empty.
    explicit ScreenPalette(QObject *parent = nullptr);
    // Leaves that list, so that a later change of theme or colour does not call a deleted palette.
    ~ScreenPalette() override;

    // Reads the shared value, so every instance gives the same answer, whichever one the theme was
    // set through.
    Theme globalTheme() const { return _theme; }
    // Changes the theme of every instance; an equal theme does nothing.
    void setGlobalTheme(Theme theme);

    // This flag belongs to the instance: two palettes can show the enabled and the disabled
    // colours side by side under the same theme.
    bool colorGroupEnabled() const { return m_colorGroupEnabled; }
    // Announces paletteChanged() on this instance, changed or not.
    void setColorGroupEnabled(bool enabled);

// One getter and one setter per colour, both working on the shared table.
#define ORV_PALETTE_COLOR(name, setter)                                                   \
    QColor name() const { return color(QStringLiteral(#name)); }                          \
    void setter(const QColor &value) { setColor(QStringLiteral(#name), value); }

    // The first line expands to window(), which returns color("window"), and setWindow(value),
    // which calls setColor("window", value). The macro turns the name into the lookup key, so it
    // must be spelled exactly as in kPaletteTable, including upper and lower case.
    ORV_PALETTE_COLOR(window, setWindow)
    ORV_PALETTE_COLOR(windowShade, setWindowShade)
    ORV_PALETTE_COLOR(windowShadeDark, setWindowShadeDark)
    ORV_PALETTE_COLOR(text, setText)
    ORV_PALETTE_COLOR(warningText, setWarningText)
    ORV_PALETTE_COLOR(button, setButton)
    ORV_PALETTE_COLOR(buttonText, setButtonText)
    ORV_PALETTE_COLOR(buttonHighlight, setButtonHighlight)
    ORV_PALETTE_COLOR(buttonHighlightText, setButtonHighlightText)
    ORV_PALETTE_COLOR(primaryButton, setPrimaryButton)
    ORV_PALETTE_COLOR(primaryButtonText, setPrimaryButtonText)
    ORV_PALETTE_COLOR(textField, setTextField)
    ORV_PALETTE_COLOR(textFieldText, setTextFieldText)
    ORV_PALETTE_COLOR(mapButton, setMapButton)
    ORV_PALETTE_COLOR(mapButtonHighlight, setMapButtonHighlight)
    ORV_PALETTE_COLOR(mapIndicator, setMapIndicator)
    ORV_PALETTE_COLOR(mapIndicatorChild, setMapIndicatorChild)
    ORV_PALETTE_COLOR(mapWidgetBorderLight, setMapWidgetBorderLight)
    ORV_PALETTE_COLOR(mapWidgetBorderDark, setMapWidgetBorderDark)
    ORV_PALETTE_COLOR(brandingPurple, setBrandingPurple)
    ORV_PALETTE_COLOR(brandingBlue, setBrandingBlue)
    ORV_PALETTE_COLOR(colorGreen, setColorGreen)
    ORV_PALETTE_COLOR(colorOrange, setColorOrange)
    ORV_PALETTE_COLOR(colorRed, setColorRed)
    ORV_PALETTE_COLOR(colorGrey, setColorGrey)
    ORV_PALETTE_COLOR(colorBlue, setColorBlue)
    ORV_PALETTE_COLOR(alertBackground, setAlertBackground)
    ORV_PALETTE_COLOR(alertBorder, setAlertBorder)
    ORV_PALETTE_COLOR(alertText, setAlertText)
    ORV_PALETTE_COLOR(missionItemEditor, setMissionItemEditor)

#undef ORV_PALETTE_COLOR

    // A hook for a build that wants to adjust a colour's four entries
    // ([theme][group]) before they are stored; this build changes nothing.
    void paletteOverride(const QString &name, QColor (&colors)[cMaxTheme][2]);

signals:
    // Carries no detail of what changed, so a receiver must read again the values it uses. It
    // follows a change of theme or a colour write through any palette, and a call of
    // setColorGroupEnabled() on this one.
    void paletteChanged();

private:
    // The colour group index of the table: 0 disabled, 1 enabled.
    int colorGroup() const { return m_colorGroupEnabled ? 1 : 0; }
    // Depends on the global theme and this palette's group at the moment of the call, so a result
    // kept by the caller goes stale after paletteChanged().
    QColor color(const QString &name) const;
    // Announces the change even when the value equals the stored one. The written colour lasts
    // until it is written again or the program ends, also after this palette is destroyed.
    void setColor(const QString &name, const QColor &value);

    // Overwrites the colours of every name in kPaletteTable, which is why the constructor calls it
    // only for an empty table: a second run would undo colours set since.
    static void _buildMap();
    // Used for shared state, meaning the theme and the colours; a change of group needs only the
    // instance's own signal below.
    static void _signalPaletteChangeToAll();
    void _signalPaletteChanged();

    using ColorGroupMap = QHash<int, QHash<QString, QColor>>;

    static Theme _theme;
    // The live instances, not owned: the constructor adds each one and the destructor takes it
    // out.
    static QList<ScreenPalette *> _paletteObjects;
    // Keyed by theme, then colour group, then name: [Dark][1]["text"] starts as #ffffff.
    static QHash<int, ColorGroupMap> _colorInfoMap;

    // A new palette starts with the enabled colours.
    bool m_colorGroupEnabled = true;
};
