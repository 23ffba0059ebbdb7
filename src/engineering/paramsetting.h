#ifndef ORV_ENGINEERING_PARAMSETTING_H
#define ORV_ENGINEERING_PARAMSETTING_H

#include <QString>

class QSerialPort;

// The text of every refusal because no device is connected.
QString paramNotConnectedText();

// Sends the edit of one parameter cell (see encodeParamSetting): checks the
// text, frames the setting (the command console sees the frame) and writes it
// to the port in one write. Returns an empty string when the frame went out,
// otherwise why nothing was sent: a refused text, or a closed port.
QString sendParamSetting(QSerialPort *port, int table, int row, int column, const QString &text);

#endif // ORV_ENGINEERING_PARAMSETTING_H
