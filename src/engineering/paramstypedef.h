#ifndef ORV_ENGINEERING_PARAMSTYPEDEF_H
#define ORV_ENGINEERING_PARAMSTYPEDEF_H

#include <QByteArray>
#include <QString>

// The gimbal's control parameters as the record query (0x07/0x00) returns
// them: 139 packed bytes after the function id, multi-byte fields little
// endian, floats at odd offsets. The record is kept as received and read by
// offset; a short reply covers only its first bytes, and the fields past its
// end have no value.
//
// The parameter dialog shows the record in 60 cells: a general table of one
// column (6 rows) and a per-axis table of three columns, roll, pitch, yaw
// (18 rows). kParamRows is the one list of those rows: where each field lies,
// how it is written, which values it takes and which command sets it.

enum class ParamKind { Float, Byte, Word };

enum ParamTable { GeneralParamTable = 1, AxisParamTable = 2 };

struct ParamRow {
    const char *name;
    int table;     // GeneralParamTable or AxisParamTable
    int row;
    int offset;    // record offset of the field, axis 0 for per-axis rows
    ParamKind kind;
    int maximum;   // integer kinds: the largest value taken (the smallest is 0)
    int command;   // the setting command, -1 when the field has none (read-only)
    int function;  // the payload's first byte, -1 when the payload starts with the axis
};

inline constexpr int kParamRowCount = 24;
extern const ParamRow kParamRows[kParamRowCount];

inline constexpr int kGeneralParamRows = 6;
inline constexpr int kAxisParamRows = 18;
inline constexpr int kParamAxes = 3;

struct Params_Typedef {
    static constexpr int kRecordLength = 139;

    // The record bytes received, at most kRecordLength.
    QByteArray bytes;

    // From a query reply's payload (function id first).
    static Params_Typedef fromReplyPayload(const QByteArray &payload);

    // The text a cell shows: floats with up to six significant digits,
    // integers in decimal; a null string when the record does not reach
    // the field or there is no such cell.
    QString cellText(int table, int row, int column) const;
};

// The row of a table, or null.
const ParamRow *paramRow(int table, int row);

// The record offset and size in bytes of a cell.
int paramCellOffset(const ParamRow &row, int column);
int paramKindSize(ParamKind kind);

// The four IEEE 754 bytes of a decimal text, least significant first. A text
// that is not a finite single-precision number (empty, a lone point, a sign
// or exponent, overflow) gives an empty array and *ok false.
QByteArray floatTextToBytes(const QString &text, bool *ok = nullptr);

// One parameter setting, ready to frame.
struct ParamSetting {
    int command = -1;
    QByteArray payload;
};

// Encodes the edit of one cell. Integer cells take whole numbers within their
// range, float cells decimal numbers (digits and at most one point, at least
// one digit). Returns an empty string and fills *setting when the text is
// taken, otherwise the reason, naming the field and what it accepts.
QString encodeParamSetting(int table, int row, int column, const QString &text,
                           ParamSetting *setting);

#endif // ORV_ENGINEERING_PARAMSTYPEDEF_H
