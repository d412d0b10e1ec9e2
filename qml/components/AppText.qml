import QtQuick
import Orlavia

// Text in one of the style sheet's styles: "body" (default), "titulo", "urlLink", "caption",
// "label", "heading", ...; its size follows the font buttons.
Text {
    id: label
    property string styleName: "body"
    color: styleName === "urlLink" ? "#F2B544" : styleName === "caption" ? "#E8C9B8" : "#FFF6EC"
    font.pixelSize: Orlavia.styles[styleName] !== undefined ? Orlavia.styles[styleName] : Orlavia.styles.body
    font.bold: styleName === "titulo" || styleName === "heading" || styleName === "sectionTitle"
    font.underline: styleName === "urlLink"
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    lineHeight: 1.1
}
