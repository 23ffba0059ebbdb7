// Starts the application object and the language settings in a process of
// its own, so that the system locale (fixed per process) can be chosen with
// LC_ALL, and reports the language that was chosen and loaded.
#include "app/orvapplication.h"
#include "app/settingsmanager.h"

#include <QTextStream>

int main(int argc, char *argv[])
{
    OrvApplication application(argc, argv);
    SettingsManager settings;

    QTextStream out(stdout);
    out.setCodec("UTF-8");
    out << "languageId=" << int(settings.languageId()) << '\n'
        << "text=" << QCoreApplication::translate("GimbalController", "Language probe") << '\n';
    return 0;
}
