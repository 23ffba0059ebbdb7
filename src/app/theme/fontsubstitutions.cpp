#include "app/theme/fontsubstitutions.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace {

// Chinese and Japanese texts have no glyphs in Open Sans; naming the CJK face
// right after it keeps them from falling back to whatever the platform picks
// first, which may be a face without those glyphs at all.
const QString kCjkFamily = QStringLiteral("WenQuanYi Micro Hei");

} // namespace

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("opensans"),
                               {QStringLiteral("Open Sans"), kCjkFamily});
    QFont::insertSubstitutions(QStringLiteral("opensans-demibold"),
                               {QStringLiteral("Open Sans Semibold"),
                                QStringLiteral("Open Sans"), kCjkFamily});
    // The toast names the classic Chinese system face, which Linux does not
    // ship under that name.
    QFont::insertSubstitution(QStringLiteral("宋体"), kCjkFamily);
}
