#pragma once

#include <QString>

// Every setting that an administrator sets with
// `OrvAssistant --set-setting KEY=VALUE`: its key, what it accepts, its
// default and one line on what it does. The command's check, its list of
// keys and the README's table of settings all come from here.
namespace OrvSettingTable {

enum class Kind {
    Address,     // a full http:// or https:// address
    BaseAddress, // the same, without a trailing slash, query or fragment
    GuardWord,   // a 16-bit word, stored as "0x" and four upper-case hex digits
    Number,      // a whole number within [minimum, maximum]
};

struct Entry
{
    const char *key;
    Kind kind;
    int minimum;              // Number only
    int maximum;              // Number only
    const char *defaultValue; // the value used while none is set; null: none
    const char *help;         // one line: what the setting does
};

// The entries in the order the list and the README show them.
const Entry *begin();
const Entry *end();
// The entry of `key` ("/section/name"), or null.
const Entry *find(const QString &key);

// What the setting accepts, as the list and the README say it.
QString valuesText(const Entry &entry);

// Checks `value` for the setting and gives the text to store, or an error.
bool normalize(const Entry &entry, const QString &value, QString *stored, QString *error);

// The whole-number setting `key` (a Number entry) as "./configs.ini" holds
// it, or the entry's default while it is unset or not a positive number.
int number(const char *key);

} // namespace OrvSettingTable
