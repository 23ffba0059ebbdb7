#pragma once

#include <QString>

// The focus motor's guard word, carried by its electrical-angle calibration
// and its test-mode command. It is a site setting, never built in.
namespace FocusGuardWord {

// The configured word: one to four hexadecimal digits, "0x" in front or not.
// False when the setting is missing or malformed.
bool read(quint16 *word);

// The setting's key, for the message that asks for it.
QString settingKey();

} // namespace FocusGuardWord
