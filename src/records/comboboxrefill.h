#pragma once

#include <QStringList>

class QComboBox;

// Replaces the items of a query page's combo box with `values`, keeping the
// box's choice while the new list still holds it.
void refillComboBox(QComboBox *box, const QStringList &values);
