pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The tour's stops, one button each, in tour order: the stops already visited (red, checked), the
// current stop (green, the only one that opens) and the stops still to come (greyed out). The
// progress is the app's `step` as it was when this screen was made.
Screen {
    id: view
    title: qsTrId("VISITA_GUIADA")

    property int currentStep: 0
    readonly property alias places: xmlData.entryList  // the file's items, in file order
    readonly property int stopCount: xmlData.records.count
    readonly property bool built: xmlData.status === CatalogueRequest.Ready && stopCount > 0
    property LocationSource geo: null      // this list's location watch, handed to the stop screen

    CatalogueRequest {
        id: xmlData
        objectName: "xmlData"
        catalogue: "dao/visitaGuiada.xml"
        fields: ["titulo"]
    }

    Column {
        id: group
        objectName: "group"
        anchors.fill: parent
        padding: 20
        spacing: 12
        visible: view.built
        // a tenth of the group's height for each stop
        readonly property real buttonHeight: height / 10
        readonly property real innerWidth: width - leftPadding - rightPadding

        Column {
            width: group.innerWidth
            spacing: 4
            bottomPadding: 6
            AppText {
                objectName: "tour_progress"
                width: parent.width
                styleName: "titulo"
                color: Theme.accent
                text: view.currentStep >= view.stopCount && view.stopCount > 0
                      ? qsTrId("TOUR_CONCLUIDO")
                      : qsTrId("TOUR_PROGRESSO").arg(Math.min(view.currentStep, view.stopCount))
                                                .arg(view.stopCount)
            }
            AppText {
                width: parent.width
                styleName: "caption"
                visible: view.currentStep < view.stopCount
                text: qsTrId("TOUR_DICA")
            }
        }

        Repeater {
            model: xmlData.records
            delegate: AppButton {
                required property string titulo
                required property int index
                readonly property int stage: index < view.currentStep ? -1 : index === view.currentStep ? 0 : 1
                objectName: "place_" + index
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                width: group.innerWidth
                height: group.buttonHeight
                text: titulo
                styleName: stage < 0 ? "redButton" : stage === 0 ? "greenButton" : "disabledButton"
                icon: stage < 0 ? Orlavia.IconChecked : stage === 0 ? Orlavia.IconRightArrow : Orlavia.IconUnchecked
                enabled: stage === 0
                onClicked: view.viewAttraction(objectName)
            }
        }
    }

    // Opens the stop of a button "place_0" .. "place_4"; any other button does nothing.
    function viewAttraction(buttonId) {
        const match = /^place_([0-4])$/.exec(buttonId)
        if (!match)
            return
        const index = Number(match[1])
        if (index >= stopCount)
            return
        // The stop screen reads the whole item, with every language.
        Orlavia.push("VisitaGuiadaItemView", { place: xmlData.records.item(index), geo: geo })
    }

    onInitialize: {
        // The tour step is an unsigned number, a type the linter of this Qt does not know.
        // qmllint disable type
        currentStep = Orlavia.step
        // qmllint enable type
        // The watch of the list before this one is no longer listened to by any stop screen.
        if (TourGeo.tourWatch)
            Orlavia.releaseLocationSource(TourGeo.tourWatch)
        geo = Orlavia.createLocationSource()
        TourGeo.tourWatch = geo
        xmlData.send()
    }
}
