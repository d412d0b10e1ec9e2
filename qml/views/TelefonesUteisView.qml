pragma ComponentBehavior: Bound

import QtQuick
import Orlavia

// Useful phone numbers by service name, in the current language. A tap asks in a dialog of its own
// and then dials the row's first number as the file shows it. The emergency services (police,
// ambulance, fire) stand in a group of their own above the list, found by their numbers.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : qsTrId("TELEFONES_UTEIS")

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: "dao/telefonesUteis.xml"
        fields: ["servico", "telefone"]
        onLoaded: view.findEmergencies()
    }

    // The emergency numbers, in the order the group shows them: police, ambulance, fire.
    readonly property var emergencyNumbers: ["190", "192", "193"]
    // The positions of their rows in the list, in that order (a number the file lacks: left out).
    property var emergencyRows: []
    function findEmergencies() {
        const rows = []
        const records = xmlData.records
        for (const number of emergencyNumbers) {
            for (let i = 0; i < records.count; ++i) {
                if (records.text(i, "telefone").trim() === number) {
                    rows.push(i)
                    break
                }
            }
        }
        emergencyRows = rows
    }

    PhoneCall { id: call }
    property ConfirmationDialogSkin dialog: null

    Component {
        id: dialogComponent
        ConfirmationDialogSkin {
            onAnswered: function (commit) { view.onAlertClose(commit) }
        }
    }

    // Pinned above the list: the emergency group, then the heading of the whole list.
    Column {
        id: emergencyGroup
        objectName: "emergencyGroup"
        width: view.width
        visible: view.emergencyRows.length > 0
        height: visible ? implicitHeight : 0
        AppText {
            objectName: "emergencyHeading"
            x: 16
            width: parent.width - 32
            topPadding: 14
            bottomPadding: 6
            styleName: "caption"
            color: Theme.accent
            font.bold: true
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            text: qsTrId("TELEFONES_EMERGENCIA")
        }
        Repeater {
            model: view.emergencyRows
            delegate: Rectangle {
                id: emergency
                required property int modelData
                required property int index
                width: view.width
                height: emergencyRow.height
                color: Qt.rgba(0xB0 / 255, 0x1E / 255, 0x23 / 255, 0.35)
                TelefonesUteisRow {
                    id: emergencyRow
                    objectName: "emergency_" + emergency.index
                    width: parent.width
                    servico: xmlData.records.text(emergency.modelData, "servico")
                    telefone: xmlData.records.text(emergency.modelData, "telefone")
                    onTapped: view.makePhoneCall(emergency.modelData)
                }
            }
        }
        AppText {
            objectName: "allPhonesHeading"
            x: 16
            width: parent.width - 32
            topPadding: 18
            bottomPadding: 6
            styleName: "caption"
            color: Theme.accent
            font.bold: true
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            text: qsTrId("TELEFONES_TODOS")
        }
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.top: emergencyGroup.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: xmlData.records
        delegate: TelefonesUteisRow {
            required property int index
            required servico
            required telefone
            objectName: "row_" + index
            record: ({ id: view.idOf(xmlData.records.item(index)), servico: servico, telefone: telefone })
            onTapped: view.makePhoneCall(index)
        }
    }

    DirectoryScrollBar { flickable: myList }

    onInitialize: xmlData.send()

    function makePhoneCall(index: int) {
        if (index < 0 || index >= xmlData.records.count || view.dialog)
            return
        if (!call.choose(xmlData.records.text(index, "telefone")))
            return  // a row without a number offers no call
        view.dialog = dialogComponent.createObject(view, { message: qsTrId("MENSAGEM_LIGACAO") })
        view.dialog.open()
    }

    function onAlertClose(commit: bool) {
        const closed = view.dialog
        view.dialog = null
        if (closed)
            closed.destroy()
        const url = call.dialUrl(commit)
        if (url !== "")
            Orlavia.openURL(url)
    }

    // The file's own id of an entry, for its favourite star.
    function idOf(entry: var): string {
        return entry && entry.id !== undefined ? String(entry.id) : ""
    }
}
