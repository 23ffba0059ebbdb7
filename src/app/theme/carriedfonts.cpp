#include "app/theme/carriedfonts.h"

#include <QFontDatabase>
#include <QString>

namespace {

struct CarriedFace
{
    const char *resource;
    const char *family;
    const char *style;
};

// The files are copies of the faces of the Debian font packages (the build
// takes them from there), so where those packages are installed the
// platform's face is the very same file.
constexpr CarriedFace kCarriedFaces[] = {
    {":/fonts/opensans", "Open Sans", "Regular"},
    {":/fonts/opensans-demibold", "Open Sans", "Semibold"},
    {":/fonts/HelveticaBold.ttf", "Liberation Sans Narrow", "Bold"},
};

} // namespace

QStringList registerCarriedFonts()
{
    // Registering a face parses the whole file and its character map, a
    // measurable part of the time to the first frame; the platform's list of
    // faces is read before that frame anyway.
    const QFontDatabase platformFaces;
    QStringList registered;
    for (const CarriedFace &face : kCarriedFaces) {
        const QString family = QString::fromLatin1(face.family);
        if (platformFaces.styles(family).contains(QLatin1String(face.style), Qt::CaseInsensitive))
            continue;
        // A face that cannot be registered only means the platform's fallback.
        const QString resource = QString::fromLatin1(face.resource);
        if (QFontDatabase::addApplicationFont(resource) >= 0)
            registered << resource;
    }
    return registered;
}
