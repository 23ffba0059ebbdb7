// Registers the program's carried font faces in a process of its own, so
// that the fonts the platform offers can be chosen through fontconfig's
// environment, and reports what it registered and which faces resolve.
#include "app/theme/carriedfonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList registered = registerCarriedFonts();

    QTextStream out(stdout);
    for (const QString &resource : registered)
        out << "registered " << resource << '\n';
    const QFontDatabase database;
    const struct
    {
        const char *family;
        const char *style;
    } faces[] = {{"Open Sans", "Regular"}, {"Open Sans", "Semibold"},
                 {"Liberation Sans Narrow", "Bold"}};
    for (const auto &face : faces) {
        const bool found = database.styles(QLatin1String(face.family))
                               .contains(QLatin1String(face.style), Qt::CaseInsensitive);
        out << "face " << face.family << '/' << face.style << (found ? " found" : " missing")
            << '\n';
    }
    return 0;
}
