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
        // A tap on the panel does nothing.
        MouseArea { anchors.fill: parent }

        OverlayText {
            id: text
            objectName: "text"
            x: 30
            y: 60
            width: 0.6 * overlay.w - 60
            wrapMode: Text.WordWrap
            color: "#000000"
            text: qsTrId("CONFIRMAR_LIGACAO") + " " + overlay.number + "?"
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
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            MouseArea {
                anchors.fill: parent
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
                // A long caption shrinks to fit the button rather than spilling over it.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            MouseArea {
                anchors.fill: parent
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
            onClicked: Orlavia.closePopup()
        }
    }
}
