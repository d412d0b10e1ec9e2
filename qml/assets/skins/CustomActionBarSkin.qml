import QtQuick
import Orlavia

// The action bar: navigation content at the left (the back icon, or the home screen's menu icon),
// the title, and the action content at the right (the two font buttons and the language button).
// It knows eight states and looks the same in all of them.
Item {
    id: bar
    property string title: ""
    property string navigation: "back"

    signal backClicked()
    signal menuClicked()
    signal languageClicked()
    signal decreaseFontClicked()
    signal increaseFontClicked()

    height: 56
    state: "titleContentWithActionAndNavigation"
    states: [
        State { name: "titleContentWithActionAndNavigation" },
        State { name: "titleContentWithNavigation" },
        State { name: "titleContentWithAction" },
        State { name: "titleContent" },
        State { name: "titleWithActionAndNavigation" },
        State { name: "titleWithNavigation" },
        State { name: "titleWithAction" },
        State { name: "title" }
    ]

    Rectangle {
        id: bkg
        objectName: "bkg"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#5A0A0C" }
            GradientStop { position: 1; color: Theme.backgroundDeep }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Theme.accent
            opacity: 0.85
        }
    }

    Item {
        id: navigationGroup
        objectName: "navigationGroup"
        x: 4
        width: 48
        height: parent.height

        ActionIcon {
            id: leftIcon
            objectName: "leftIcon"
            anchors.centerIn: parent
            visible: bar.navigation !== "menu"
            source: Orlavia.asset("assets/img/icons/appbar.chevron.left.png")
            text: qsTrId("ACESSO_VOLTAR")
            onClicked: bar.backClicked()
        }
        ActionIcon {
            id: menuIcon
            objectName: "menuIcon"
            anchors.centerIn: parent
            visible: bar.navigation === "menu"
            source: Orlavia.asset("assets/img/icons/appbar.list.png")
            text: qsTrId("ACESSO_MENU")
            onClicked: bar.menuClicked()
        }
    }

    Item {
        id: titleGroup
        objectName: "titleGroup"
        anchors.left: navigationGroup.right
        anchors.right: actionGroup.left
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        height: parent.height

        // A title too long for one line takes two, at the style's size as far as two lines fit the
        // bar (never below 15): a long place name stays readable rather than shrinking to fit.
        TextMetrics {
            id: oneLine
            font.pixelSize: Orlavia.styles.sectionTitle
            font.bold: true
            text: bar.title
        }
        Text {
            id: titleDisplay
            objectName: "titleDisplay"
            readonly property bool twoLines: oneLine.advanceWidth > titleGroup.width
            anchors.fill: parent
            text: bar.title
            color: Theme.text
            font.pixelSize: twoLines ? Math.min(Orlavia.styles.sectionTitle,
                                                Math.max(15, Math.floor((bar.height - 8) / 2.4)))
                                     : Orlavia.styles.sectionTitle
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: twoLines ? 0.95 : 1
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
        }
    }

    Row {
        id: actionGroup
        objectName: "actionGroup"
        anchors.right: parent.right
        anchors.rightMargin: 4
        height: parent.height
        spacing: 2

        FontButton {
            id: decreaseFont
            objectName: "decreaseFont"
            visible: Orlavia.fontButtonsVisible
            anchors.verticalCenter: parent.verticalCenter
            label: "A"
            sign: "−"
            text: qsTrId("ACESSO_FONTE_MENOR")
            onClicked: bar.decreaseFontClicked()
        }
        FontButton {
            id: increaseFont
            objectName: "increaseFont"
            visible: Orlavia.fontButtonsVisible
            anchors.verticalCenter: parent.verticalCenter
            label: "A"
            sign: "+"
            text: qsTrId("ACESSO_FONTE_MAIOR")
            onClicked: bar.increaseFontClicked()
        }
        ActionIcon {
            id: languageButton
            objectName: "languageButton"
            anchors.verticalCenter: parent.verticalCenter
            source: Orlavia.asset("assets/img/icons/appbar.cog.png")
            text: qsTrId("ACESSO_IDIOMA")
            onClicked: bar.languageClicked()
        }
    }
}
