import QtQuick
import Orlavia

// The call confirmation, drawn on the stage in device pixels: backdrop, panel with the question and
// two buttons, and the close circle on the panel's top right corner.
Item {
    id: overlay
    objectName: "callOverlay"
    property string number: ""
    property real stageWidth: 0
    property real stageHeight: 0
    readonly property real w: stageWidth
    readonly property real h: stageHeight
    width: w
    height: h

    component OverlayText: Text {
        font.family: "sans-serif"
        font.pixelSize: 26
        horizontalAlignment: Text.AlignHCenter
    }

    // The number as drawn: the blanks between its digits do not break, so a line ends before the
    // number or after it, never inside it. Blanks around other marks ("/", "ou") still break.
    function keptWhole(number) {
        return number.replace(/([0-9)+]) (?=[0-9(])/g, "$1\u00A0")
    }

    Rectangle {
        id: backGroundFade
        objectName: "backGroundFade"
        x: 0
        y: 0
        width: overlay.w
        height: overlay.h
        color: "#000000"
        opacity: 0.4
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("ACESSO_FECHAR")
            Accessible.onPressAction: if (enabled) clicked(null)
            onClicked: Orlavia.closePopup()
        }
    }

    Rectangle {
        id: fadeArea
        objectName: "fadeArea"
        x: 0.2 * overlay.w
        y: 0.25 * overlay.h
        width: 0.6 * overlay.w
        height: text.height + 245
        color: "#FFFFFF"
        Accessible.role: Accessible.Dialog
        Accessible.name: qsTrId("ACESSO_PERGUNTA")
        // A tap on the panel does nothing.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }

        // The question: `text` is it exactly as asked, the label draws it with the number kept whole.
        Item {
            id: text
            objectName: "text"
            property string text: qsTrId("CONFIRMAR_LIGACAO") + " " + overlay.number + "?"
            readonly property alias font: question.font
            readonly property alias horizontalAlignment: question.horizontalAlignment
            readonly property alias wrapMode: question.wrapMode
            readonly property alias lineCount: question.lineCount
            readonly property alias contentWidth: question.contentWidth
            readonly property alias contentHeight: question.contentHeight
            implicitWidth: question.implicitWidth
            implicitHeight: question.implicitHeight
            x: 30
            y: 60
            width: 0.6 * overlay.w - 60
            height: question.height
            Accessible.role: Accessible.StaticText
            Accessible.name: text.text

            OverlayText {
                id: question
                objectName: "question"
                width: parent.width
                // Lines break between words. A number a little wider than the line stands out into
                // the panel's margins, centred; only one wider than the whole panel breaks inside.
                wrapMode: numberMetrics.advanceWidth > fadeArea.width - 20 ? Text.Wrap : Text.WordWrap
                color: "#000000"
                text: qsTrId("CONFIRMAR_LIGACAO") + " " + overlay.keptWhole(overlay.number) + "?"
                TextMetrics {
                    id: numberMetrics
                    font: question.font
                    // the widest run that must not break: a whole number of a list of numbers
                    text: overlay.number.split(/\s+[^0-9()+\s]+\s+/).reduce(function (a, b) {
                        return b.length > a.length ? b : a
                    }, "") + "?"
                }
            }
        }

        Rectangle {
            id: greenAreaOK
            objectName: "greenAreaOK"
            property string name: overlay.number
            x: 0.3 * overlay.w - 90
            y: text.height + 100
            width: 80
            height: 40
            color: Theme.green
            OverlayText {
                objectName: "textOK"
                x: 0
                y: 3
                width: 80
                height: 40
                color: "#FFFFFF"
                text: "OK"
            }
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: "OK"
                Accessible.onPressAction: if (enabled) clicked(null)
                onClicked: Orlavia.callNumber()
            }
        }

        Rectangle {
            id: greenAreaCancell
            objectName: "greenAreaCancell"
            x: 0.3 * overlay.w + 10
            y: text.height + 100
            width: 80
            height: 40
            color: Theme.green
            OverlayText {
                objectName: "textCancell"
                x: 0
                y: 3
                width: 80
                height: 40
                color: "#FFFFFF"
                text: qsTrId("SAIR")
            }
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: qsTrId("SAIR")
                Accessible.onPressAction: if (enabled) clicked(null)
                onClicked: Orlavia.closePopup()
            }
        }
    }

    Rectangle {
        id: closeBttn
        objectName: "closeBttn"
        readonly property real centerX: 0.8 * overlay.w
        readonly property real centerY: 0.25 * overlay.h
        x: centerX - 30
        y: centerY - 30
        width: 60
        height: 60
        radius: 30
        color: "#A10113"
        Image {
            id: closeIcon
            objectName: "closeIcon"
            x: 30 - 38
            y: 30 - 38
            source: Orlavia.asset("assets/img/icons/appbar.close.png")
        }
        MouseArea {
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("ACESSO_FECHAR")
            Accessible.onPressAction: if (enabled) clicked(null)
            onClicked: Orlavia.closePopup()
        }
    }
}
