#pragma once

// Makes the family names that the QML files and the toast ask for ("opensans",
// "opensans-demibold", "宋体") resolve to the fonts the program registers
// from its resources and to the platform's CJK face. Call it once, after the
// application fonts have been registered and before any QML is loaded.
void installFontSubstitutions();
