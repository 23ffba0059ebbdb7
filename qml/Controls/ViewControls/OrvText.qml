// A text in the program's face on an optional background; the box grows
// with its text unless a size is given. With `elide` set, a box given a width
// keeps its text inside it, eliding what does not fit (`truncated` then says
// so), and its implicit width is still what the whole text needs.
import QtQuick 2.9

Rectangle {
    id: rootText

    property int bigFont: 13
    property int midFont: Qt.platform.os === "osx" ? 11 : 10
    property int defaultFont: 9
    property int smallFont: 8
    property bool isbold: false
    property string text: ""
    property string backgourndColor: "#00FFFFFF"
    property int fontPointSize: defaultFont
    property int wrapMode: Text.WordWrap
    property string colorText: "black"
    property int elide: Text.ElideNone
    readonly property bool truncated: txContent.truncated
    readonly property bool _elides: elide !== Text.ElideNone

    // Lets a long text wrap at `width` instead of growing the box.
    function setTextWith(width) {
        txContent.width = width
    }

    color: backgourndColor
    implicitWidth: (_elides ? txContent.implicitWidth : txContent.width) + 2
    implicitHeight: txContent.height + 2

    Text {
        id: txContent
        objectName: "txContent"

        anchors.left: parent.left
        anchors.leftMargin: 1
        anchors.verticalCenter: parent.verticalCenter
        width: rootText._elides ? rootText.width - 2 : undefined
        elide: rootText.elide
        text: rootText.text
        font.family: "opensans"
        font.pointSize: rootText.fontPointSize
        font.bold: rootText.isbold
        antialiasing: true
        color: rootText.colorText
        wrapMode: rootText.wrapMode
        maximumLineCount: 10
        verticalAlignment: Text.AlignVCenter
    }
}
