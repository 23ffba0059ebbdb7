// A combo box that shows a flag picture beside its text and lists its
// entries, each with its own picture, from `itemModel`.
import QtQuick 2.9
import QtQuick.Controls 2.5

ComboBox {
    id: rootView

    property var sourceIndicator: [
        "qrc:/images/Resource/language_chinese.png",
        "qrc:/images/Resource/language_chinese.png",
        "qrc:/images/Resource/language_english.png",
        "qrc:/images/Resource/language_japanese.png"
    ]
    property ListModel itemModel: ListModel {
        ListElement { text: "one" }
        ListElement { text: "two" }
        ListElement { text: "three" }
        ListElement { text: "four" }
    }

    model: ["one", "two", "three", "four"]
    leftPadding: 0
    rightPadding: indicator.width + 6

    indicator: Image {
        objectName: "indicatorImage"
        height: rootView.height - 8
        width: height * 128 / 85
        anchors.right: parent.right
        anchors.rightMargin: 3
        anchors.verticalCenter: parent.verticalCenter
        source: rootView.currentIndex >= 0 && rootView.currentIndex < rootView.sourceIndicator.length
                ? rootView.sourceIndicator[rootView.currentIndex] : ""
    }

    contentItem: Text {
        objectName: "contentText"
        leftPadding: 4
        text: rootView.displayText
        font: rootView.font
        color: rootView.pressed ? "#555555" : "black"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 40
        radius: 1
        border.color: rootView.pressed ? "black" : "#E0E0E0"
        border.width: rootView.visualFocus ? 2 : 1
    }

    delegate: ItemDelegate {
        width: rootView.width
        highlighted: rootView.highlightedIndex === index
        contentItem: Text {
            text: modelData
            color: "black"
            font: rootView.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    popup: Popup {
        id: cbPopup
        objectName: "cbPopup"

        // One pixel up, so the list covers the box's bottom border.
        y: rootView.height - 1
        width: rootView.width
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        padding: 1

        contentItem: ListView {
            id: listview
            objectName: "listview"
            clip: true
            implicitHeight: contentHeight
            model: cbPopup.visible ? rootView.itemModel : null
            currentIndex: rootView.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}

            delegate: Item {
                id: lsItem
                objectName: "lsItem" + index
                width: listview.width
                height: 30

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.languageText !== undefined ? model.languageText : ""
                    font.pointSize: 10
                }

                Image {
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    height: 20
                    width: 20 * 128 / 85
                    source: model.languageImg !== undefined ? model.languageImg : ""
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        rootView.currentIndex = index
                        cbPopup.close()
                    }
                }
            }
        }

        background: Rectangle {
            border.color: "#555555"
            radius: 1
        }
    }
}
