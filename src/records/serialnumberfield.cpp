#include "records/serialnumberfield.h"

#include "protocol/serialnumber.h"

#include <QLineEdit>
#include <QRegExpValidator>

void acceptOnlySerialNumbers(QLineEdit *edit)
{
    const QRegExp rule(QString::fromLatin1(kSerialNumberPattern), Qt::CaseSensitive,
                       QRegExp::RegExp);
    edit->setValidator(new QRegExpValidator(rule, edit));
}
