#pragma once

// A whole-number setting of the settings table: the stored value when it is
// a number within the setting's range, otherwise its default.
int engineeringNumberSetting(const char *key);
