import QtQuick
import Orlavia

// A section's name above its first row in a list of rows of several sections (the search's
// results): the list makes one for each section in view and sets its name.
Rectangle {
    id: header
    required property string section
    objectName: "sectionHeader"
    width: ListView.view ? ListView.view.width : 0
    height: 36
    color: Theme.backgroundDeep
    AppText {
        objectName: "sectionName"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 40
        text: header.section.toUpperCase()
        styleName: "caption"
        color: Theme.accent
        font.bold: true
        font.letterSpacing: 1.2
        elide: Text.ElideRight
    }
}
