// A plain one-line text field.
import QtQuick 2.9
import QtQuick.Controls 2.5

TextField {
}
