import QtQuick
import Orlavia

// The star that keeps a record among the favourites: filled while it is one. A tap adds or removes
// it at once; the app says so briefly (see FavouritesNotice). `file` is the record's catalogue file
// (empty on a route page: the record is looked up in the route files).
TapButton {
    id: star
    objectName: "favouriteStar"
    property string file: ""
    property var record: null
    // Where the record stands in a list model of file, when it does: the star reads it from its row
    // there, and need not look the record up in the file.
    property CatalogueRecords records: null
    property int at: -1
    property real glyphSize: 28
    readonly property bool inModel: records !== null && at >= 0
    readonly property var identity: inModel ? Favourites.identifyRow(file, records, at)
                                            : record ? Favourites.identify(file, record) : ({})
    readonly property bool known: identity.key !== undefined
    readonly property bool saved: Favourites.revision >= 0 && known
                                  && Favourites.contains(identity.file, identity.key)

    implicitWidth: 44
    implicitHeight: 44
    visible: known
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: saved
    Accessible.name: saved ? qsTrId("ACESSO_DESFAVORITAR") : qsTrId("ACESSO_FAVORITAR")
    Accessible.onPressAction: if (enabled) clicked()
    onClicked: inModel ? Favourites.toggleRow(file, records, at) : Favourites.toggle(file, record)

    GlyphIcon {
        anchors.fill: parent
        text: star.saved ? "★" : "☆"
        color: star.saved || star.down ? Theme.accent : Theme.textSecondary
        pixelSize: star.glyphSize
    }
}
