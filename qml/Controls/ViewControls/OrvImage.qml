// A picture, always drawn smoothly.
import QtQuick 2.9

Image {
    smooth: true
}
