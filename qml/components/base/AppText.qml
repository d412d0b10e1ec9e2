import QtQuick
import Orlavia

// Text in one of the style sheet's styles: "body" (default), "titulo", "urlLink", "caption",
// "label", "heading", ...; its size follows the font buttons.
Text {
    id: label
    property string styleName: "body"
    color: styleName === "urlLink" ? Theme.accent : styleName === "caption" ? Theme.textSecondary : Theme.text
    font.pixelSize: Orlavia.styles[styleName] !== undefined ? Orlavia.styles[styleName] : Orlavia.styles.body
    font.bold: styleName === "titulo" || styleName === "heading" || styleName === "sectionTitle"
    font.underline: styleName === "urlLink"
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    lineHeight: 1.1
}
