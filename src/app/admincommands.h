#pragma once

#include <QStringList>

class QIODevice;
class QTextStream;

// The command line that runs instead of the window, so it works on a machine
// without a display:
//
//   OrvAssistant --help | --version
//   OrvAssistant --set-setting KEY=VALUE
//       stores an address, device or tuning value (config/settingtable.h),
//       for instance --set-setting /server/update_url=https://updates.example.com;
//       without KEY=VALUE it lists every setting
//   OrvAssistant --set-secret NAME
//       reads the secret from the first line of standard input (UTF-8 text
//       without control characters, at most 1,024 bytes) and stores only its
//       salted hash; an empty line removes it. NAME is one of
//       records-password, repairer-code, checker-code, manager-code.
//
// Each exits with 0 when it did what was asked and with 1 otherwise.
namespace OrvAdmin {

// True when `arguments` (the program name first) ask for one of the commands.
bool isAdminCommand(const QStringList &arguments);

// Runs the command; returns the process exit code. Secrets are read from
// `in` as bytes and never written to `out`, `err` or the debug output.
int run(const QStringList &arguments, QIODevice &in, QTextStream &out, QTextStream &err);

} // namespace OrvAdmin
