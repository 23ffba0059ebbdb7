#include "engineering/engineeringfonts.h"

#include <QFont>

void installEngineeringFontSubstitutions()
{
    static const bool installed = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Agency FB"),
                                  QStringLiteral("Liberation Sans Narrow"));
        return true;
    }();
    Q_UNUSED(installed);
}
