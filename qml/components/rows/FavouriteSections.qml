import QtQuick
import Orlavia

// The heading of each kind on the favourites screen. The list makes its section headings in a context
// of its own, so their component lives in this file rather than in the screen's.
QtObject {
    property Component header: Component {
        Rectangle {
            id: header
            required property string section
            objectName: "sectionHeader"
            width: parent ? parent.width : 0
            height: 40
            color: Theme.backgroundDeep
            AppText {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32
                text: header.section.toUpperCase()
                styleName: "caption"
                color: Theme.accent
                font.letterSpacing: 1.2
                elide: Text.ElideRight
            }
        }
    }
}
