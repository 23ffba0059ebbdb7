#pragma once

#include <QStringList>

class QTextStream;

// Commands with which an administrator sets the site's settings and secrets
// before anyone uses the program, instead of starting the window:
//
//   OrvAssistant --set-setting KEY=VALUE
//       stores an address or device value, for instance
//       --set-setting /server/update_url=https://updates.example.com
//   OrvAssistant --set-secret NAME
//       reads the secret from the first line of standard input and stores
//       only its salted hash; an empty line removes it. NAME is one of
//       records-password, repairer-code, checker-code, manager-code.
//
// Both exit with 0 when the value was stored and with 1 otherwise.
namespace OrvAdmin {

// True when `arguments` (the program name first) ask for one of the commands.
bool isAdminCommand(const QStringList &arguments);

// Runs the command; returns the process exit code. Secrets are read from
// `in` and never written to `out`, `err` or the debug output.
int run(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err);

} // namespace OrvAdmin
