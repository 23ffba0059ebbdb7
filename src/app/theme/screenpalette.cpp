/*
 * Keeps one colour table for all palettes and looks colours up by theme, colour group and name.
 * The first palette constructed fills the table from kPaletteTable; after that, reads and writes
 * go to the table itself. A change of theme or colour reaches the live palettes through
 * _paletteObjects, while a change of colour group concerns one instance alone. The shared state
 * has no lock, so palettes need to stay on one thread.
 */
#include "app/theme/screenpalette.h"

ScreenPalette::Theme ScreenPalette::_theme = ScreenPalette::Dark;
QList<ScreenPalette *> ScreenPalette::_paletteObjects;
QHash<int, ScreenPalette::ColorGroupMap> ScreenPalette::_colorInfoMap;

namespace {

// Rows are filled by position, so the field order must match the columns of kPaletteTable. The
// "button" row, for instance, gives #707070 for dark disabled and #626270 for dark enabled.
struct PaletteEntry
{
    const char *name;
    const char *lightDisabled;
    const char *lightEnabled;
    const char *darkDisabled;
    const char *darkEnabled;
};

// The colour table: each name's light and dark colours, disabled and enabled.
constexpr PaletteEntry kPaletteTable[] = {
    {"window", "#ffffff", "#ffffff", "#222222", "#222222"},
    {"windowShade", "#d9d9d9", "#d9d9d9", "#333333", "#333333"},
    {"windowShadeDark", "#bdbdbd", "#bdbdbd", "#282828", "#282828"},
    {"text", "#9d9d9d", "#000000", "#707070", "#ffffff"},
    {"warningText", "#cc0808", "#cc0808", "#f85761", "#f85761"},
    {"button", "#ffffff", "#ffffff", "#707070", "#626270"},
    {"buttonText", "#9d9d9d", "#000000", "#202020", "#ffffff"},
    {"buttonHighlight", "#e4e4e4", "#946120", "#3a3a3a", "#fff291"},
    {"buttonHighlightText", "#2c2c2c", "#ffffff", "#2c2c2c", "#000000"},
    {"primaryButton", "#585858", "#8cb3be", "#585858", "#8cb3be"},
    {"primaryButtonText", "#2c2c2c", "#000000", "#2c2c2c", "#000000"},
    {"textField", "#ffffff", "#ffffff", "#707070", "#ffffff"},
    {"textFieldText", "#808080", "#000000", "#000000", "#000000"},
    {"mapButton", "#585858", "#000000", "#585858", "#000000"},
    {"mapButtonHighlight", "#585858", "#be781c", "#585858", "#be781c"},
    {"mapIndicator", "#585858", "#be781c", "#585858", "#be781c"},
    {"mapIndicatorChild", "#585858", "#766043", "#585858", "#766043"},
    {"mapWidgetBorderLight", "#ffffff", "#ffffff", "#ffffff", "#ffffff"},
    {"mapWidgetBorderDark", "#000000", "#000000", "#000000", "#000000"},
    {"brandingPurple", "#4A2C6D", "#4A2C6D", "#4A2C6D", "#4A2C6D"},
    {"brandingBlue", "#48D6FF", "#6045c5", "#48D6FF", "#6045c5"},
    {"colorGreen", "#009431", "#009431", "#00e04b", "#00e04b"},
    {"colorOrange", "#b95604", "#b95604", "#de8500", "#de8500"},
    {"colorRed", "#ed3939", "#ed3939", "#f32836", "#f32836"},
    {"colorGrey", "#808080", "#808080", "#bfbfbf", "#bfbfbf"},
    {"colorBlue", "#1a72ff", "#1a72ff", "#536dff", "#536dff"},
    {"alertBackground", "#eecc44", "#eecc44", "#eecc44", "#eecc44"},
    {"alertBorder", "#808080", "#808080", "#808080", "#808080"},
    {"alertText", "#000000", "#000000", "#000000", "#000000"},
    {"missionItemEditor", "#585858", "#dbfef8", "#585858", "#585d83"},
};

} // namespace

ScreenPalette::ScreenPalette(QObject *parent)
    : QObject(parent)
{
    // The table is shared and filled only once, so colours written through
    // an earlier instance survive the creation of later ones.
    if (_colorInfoMap.isEmpty())
        _buildMap();
    _paletteObjects.append(this);
}

ScreenPalette::~ScreenPalette()
{
    _paletteObjects.removeOne(this);
}

void ScreenPalette::setGlobalTheme(Theme theme)
{
    if (theme == _theme)
        return;
    _theme = theme;
    _signalPaletteChangeToAll();
}

void ScreenPalette::setColorGroupEnabled(bool enabled)
{
    m_colorGroupEnabled = enabled;
    _signalPaletteChanged();
}

void ScreenPalette::paletteOverride(const QString &, QColor (&)[cMaxTheme][2])
{
}

QColor ScreenPalette::color(const QString &name) const
{
    // value() returns a default at each level when a key is missing, so an unknown name gives an
    // invalid QColor and adds nothing to the table. With the built-in colours, dark theme,
    // disabled group and "text" give #707070.
    return _colorInfoMap.value(_theme).value(colorGroup()).value(name);
}

void ScreenPalette::setColor(const QString &name, const QColor &value)
{
    // Only the entry for the current theme and this palette's group is replaced. Writing "button"
    // in the dark theme with the group enabled replaces #626270 and leaves the name's other three
    // colours alone.
    _colorInfoMap[_theme][colorGroup()][name] = value;
    _signalPaletteChangeToAll();
}

void ScreenPalette::_buildMap()
{
    for (const PaletteEntry &entry : kPaletteTable) {
        const QString name = QString::fromLatin1(entry.name);
        // The second index must agree with colorGroup(), which picks the group when a colour is
        // read.
        _colorInfoMap[Light][0][name] = QColor(QLatin1String(entry.lightDisabled));
        _colorInfoMap[Light][1][name] = QColor(QLatin1String(entry.lightEnabled));
        _colorInfoMap[Dark][0][name] = QColor(QLatin1String(entry.darkDisabled));
        _colorInfoMap[Dark][1][name] = QColor(QLatin1String(entry.darkEnabled));
    }
}

void ScreenPalette::_signalPaletteChangeToAll()
{
    // A receiver may create or destroy palettes; work on a copy of the list.
    const QList<ScreenPalette *> palettes = _paletteObjects;
    for (ScreenPalette *palette : palettes) {
        // A palette destroyed by an earlier receiver has left the list, but the copy still holds
        // its dangling pointer; this check skips it. A palette created meanwhile is not in the
        // copy and gets no signal.
        if (_paletteObjects.contains(palette))
            palette->_signalPaletteChanged();
    }
}

void ScreenPalette::_signalPaletteChanged()
{
    emit paletteChanged();
}
