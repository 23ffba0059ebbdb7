#pragma once

#include <QStringList>

// Registers the font faces the program carries in ":/fonts", each only where
// the platform does not already provide the same face. Returns the resource
// paths of the faces registered.
QStringList registerCarriedFonts();
