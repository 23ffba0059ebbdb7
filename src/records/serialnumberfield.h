#pragma once

class QLineEdit;

// Lets `edit` take only what can still become a well-formed serial number
// (protocol/serialnumber.h holds the rule).
void acceptOnlySerialNumbers(QLineEdit *edit);
