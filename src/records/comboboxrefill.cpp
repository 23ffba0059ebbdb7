/*
 * Refills a combo box and selects the earlier text again if found.
 */
#include "records/comboboxrefill.h"

#include <QComboBox>

void refillComboBox(QComboBox *box, const QStringList &values)
{
    // Must be read first: clear() drops the current text.
    const QString chosen = box->currentText();
    box->clear();
    box->addItems(values);
    const int index = box->findText(chosen);
    if (index >= 0)
        box->setCurrentIndex(index);
}
