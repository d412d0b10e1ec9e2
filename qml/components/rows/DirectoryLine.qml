import QtQuick
import Orlavia

// One line of a directory card: the value of one record field, with its caption beside it. Hidden
// when the field has no value. Only a line whose entry names a dial field reacts to taps: it hands
// that field's text to the call confirmation, and does nothing when the record lacks it.
//
// entry: { name: objectName of the label, field: record field shown (default: name),
//          style: text style (default "body"), caption: text key of the caption (none: no caption),
//          dial: record field dialled by a tap,
//          form: "hours", "languages" or "speciality", a Portuguese value put into the visitor's
//          language }
Item {
    id: line
    property var record: ({})
    property var entry: ({})
    property real captionWidth: 96
    property var sizes: Orlavia.styles  // the style sheet, or its sizes of a moment

    function textOf(fieldName) {
        if (!record || !fieldName)
            return ""
        const value = record[fieldName]
        return value === undefined || value === null || typeof value === "object" ? "" : String(value)
    }
    readonly property string written: textOf(entry.field || entry.name)
    readonly property string value: entry.form === "hours" ? LocalForms.hours(written, Orlavia.locale)
                                    : entry.form === "languages" ? LocalForms.languages(written, Orlavia.locale)
                                    : entry.form === "speciality" ? LocalForms.speciality(written, Orlavia.locale)
                                    : written
    readonly property string dialText: textOf(entry.dial)
    readonly property bool dials: dialText !== ""

    visible: value !== ""
    width: parent ? parent.width : 0
    height: visible ? Math.max(caption.visible ? caption.implicitHeight : 0, label.implicitHeight) : 0

    // In the "caption" style, as AppText draws it, without its bindings; laid out only on a line
    // that shows.
    Text {
        id: caption
        objectName: (line.entry.name || "") + "Caption"
        visible: !!line.entry.caption
        width: line.captionWidth
        color: Theme.textSecondary
        font.pixelSize: line.sizes.caption
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.4
        wrapMode: Text.WordWrap
        lineHeight: 1.1
        text: line.entry.caption && line.value !== "" ? qsTrId(line.entry.caption) : ""
        topPadding: 2
    }

    AppText {
        id: label
        objectName: line.entry.name || ""
        x: caption.visible ? line.captionWidth + 10 : 0
        width: line.width - x
        styleName: line.entry.style || "body"
        font.pixelSize: line.sizes[styleName] !== undefined ? line.sizes[styleName] : line.sizes.body
        // A card line shows what a directory's field holds in a few lines; a runaway value is cut
        // rather than laid out whole. Twelve lines never hold 6,000 characters: the line looks the
        // same with only those, and its layout does not walk a capped field's 64 k on each row.
        maximumLineCount: 12
        elide: Text.ElideRight
        color: line.dials ? (area.pressed ? Theme.text : Theme.accent)
                          : styleName === "urlLink" ? Theme.accent : Theme.text
        text: line.value.length > 6000 ? line.value.substring(0, 6000) : line.value
    }

    MouseArea {
        id: area
        anchors.fill: label
        anchors.margins: -4
        enabled: line.dials
        Accessible.role: Accessible.Button
        Accessible.name: line.value
        Accessible.onPressAction: if (enabled) clicked(null)
        onClicked: Orlavia.discar(line.dialText)
    }
}
