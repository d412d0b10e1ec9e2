import QtQuick
import Orlavia

// The opening card of a fixed information page: the page's title in gold, a short rule, its text.
FixedPageCard {
    id: intro
    property alias title: sectionTitle.text
    property alias text: body.text
    property alias textName: body.objectName

    AppText {
        id: sectionTitle
        objectName: "sectionTitle"
        width: parent.width
        styleName: "heading"
        color: Theme.accent
    }
    Rectangle {
        width: 56
        height: 3
        radius: 1.5
        color: Theme.accent
        opacity: 0.8
    }
    AppText {
        id: body
        width: parent.width
        lineHeight: 1.25
    }
}
