pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// A city guide detail page (an attraction, an itinerary or venue of a themed route): the photo
// across the top, the name and the description's paragraphs, then a card per entry of `sections`
// whose field is filled in. An entry is {name, heading (text key), kind, label}: kind "text" shows
// the field, "phone" dials the record's `discagem`, "site" opens the address through the site link,
// "map" opens the record's `mapa` on the web map; label names the card's text label. The cards
// whose fields are empty are removed in the order of `removalOrder`.
Screen {
    id: view
    title: textOf(record.titulo) || fallbackTitle

    property var record: ({})
    property string fallbackTitle: ""
    property var sections: []
    property var removalOrder: []
    // The page's text waits for its photo (or shows at once without one) when true.
    property bool waitForPhoto: false
    property string scrollerName: "scroller"
    // The record's catalogue file, for its favourite star (empty: one of the route files).
    property string favouriteFile: ""
    property bool shown: !waitForPhoto

    GuideLoadingIndicator {
        id: loading
        objectName: "loading"
        anchors.fill: parent
        visible: !view.shown
    }

    Flickable {
        id: scroller
        objectName: view.scrollerName
        width: view.shown ? view.width : 0
        height: view.shown ? view.height : 0
        contentWidth: width
        contentHeight: page.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            width: view.width
            bottomPadding: 24

            Item {
                id: photoFrame
                objectName: "photoFrame"
                width: page.width
                height: imageContainer.visible ? imageContainer.height : 0
                clip: true

                Image {
                    id: imageContainer
                    objectName: "imageContainer"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0
                    height: 0
                    asynchronous: true
                    visible: status === Image.Ready
                    fillMode: Image.PreserveAspectCrop
                    onStatusChanged: view.photoStatusChanged()
                }
            }

            Column {
                x: 18
                width: page.width - 36
                topPadding: 18
                spacing: 14

                Item {
                    width: parent.width
                    height: Math.max(titulo.height, star.height)
                    AppText {
                        id: titulo
                        objectName: "titulo"
                        width: parent.width - (star.visible ? star.width + 8 : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.textOf(view.record.titulo)
                        styleName: "heading"
                    }
                    FavouriteStar {
                        id: star
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        glyphSize: 34
                        file: view.favouriteFile
                        record: view.record
                    }
                }
                Rectangle {
                    width: 56
                    height: 3
                    radius: 1.5
                    color: Theme.accent
                }
                Repeater {
                    objectName: "descricao"
                    model: Orlavia.paragraphs(view.textOf(view.record.descricao))
                    AppText {
                        required property string modelData
                        width: parent.width
                        text: modelData
                        lineHeight: 1.25
                    }
                }

                Column {
                    id: conteudo
                    objectName: "conteudo"
                    width: parent.width
                    topPadding: 6
                    spacing: 12

                    Repeater {
                        id: cards
                        model: view.sections
                        GuideSection {
                            required property var modelData
                            readonly property string kind: modelData.kind || "text"
                            objectName: modelData.name
                            heading: modelData.heading ? qsTrId(modelData.heading) : ""
                            text: kind === "map" ? qsTrId("VER_NO_MAPA") : view.textOf(view.record[modelData.name])
                            labelName: modelData.label || ""
                            tappable: kind === "site" || (kind === "phone" && view.hasValue(view.record.discagem))
                                      || (kind === "map" && view.hasValue(view.record.mapa))
                            hint: kind === "phone" && tappable ? qsTrId("TOQUE_PARA_LIGAR") : ""
                            icon: kind === "phone" && tappable ? Orlavia.asset("assets/img/icons/appbar.phone.png")
                                : kind === "map" ? Orlavia.asset("assets/img/icons/appbar.map.png") : ""
                            onTapped: view.sectionTapped(kind, label.text)
                        }
                    }
                }
            }
        }
    }

    onCreationComplete: {
        removeEmptySections()
        const foto = Diretorio.packagedPhoto(textOf(record.foto))
        if (foto !== "") {
            shown = !waitForPhoto
            imageContainer.source = Orlavia.asset(foto)
        } else {
            shown = true
        }
    }

    // The photo has loaded: the page appears and the photo spans the screen. A photo that cannot be
    // loaded leaves it out and shows the text all the same.
    function photoStatusChanged() {
        if (imageContainer.status === Image.Ready) {
            shown = true
            Orlavia.resizeImage(imageContainer)
        } else if (imageContainer.status === Image.Error) {
            shown = true
        }
    }

    function removeEmptySections() {
        for (const name of removalOrder) {
            const card = sectionOf(name)
            if (card && !hasValue(record[name]))
                card.visible = false
        }
    }

    function sectionOf(name) {
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (card && card.objectName === name)
                return card
        }
        return null
    }

    // A field as text: catalogue fields are text; a repeated field shows its first text and a field
    // holding a nested record shows nothing.
    function textOf(value) {
        if (typeof value === "string")
            return value
        if (Array.isArray(value))
            return value.length > 0 ? textOf(value[0]) : ""
        if (typeof value === "number")
            return String(value)
        return ""
    }

    function hasValue(value) {
        return textOf(value).length > 0
    }

    function sectionTapped(kind, text) {
        if (kind === "phone")
            discar()
        else if (kind === "site")
            openSite(text)
        else if (kind === "map")
            openMap()
    }

    function discar() {
        if (hasValue(record.discagem))
            Orlavia.discar(textOf(record.discagem))
    }

    // The site link: the address as shown, with "http://" in front when it has none.
    function openSite(text) {
        if (hasValue(text))
            Orlavia.openSite(text)
    }

    function openMap() {
        if (hasValue(record.mapa))
            Orlavia.push("MapaWebView", { title: textOf(record.titulo), map: textOf(record.mapa) })
    }
}
