pragma ComponentBehavior: Bound

import QtQuick
import Orlavia

// Useful phone numbers by service name, in the current language. A tap asks in a dialog of its own
// and then dials the row's first number as the file shows it.
Screen {
    id: view
    title: screenData && screenData.title ? screenData.title : qsTrId("TELEFONES_UTEIS")

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: "dao/telefonesUteis.xml"
        fields: ["servico", "telefone"]
    }

    PhoneCall { id: call }
    property ConfirmationDialogSkin dialog: null

    Component {
        id: dialogComponent
        ConfirmationDialogSkin {
            onAnswered: function (commit) { view.onAlertClose(commit) }
        }
    }

    ListView {
        id: myList
        objectName: "myList"
        anchors.fill: parent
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
