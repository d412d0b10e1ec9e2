import QtQuick
import Orlavia

// The metro map, fitted to the screen; two fingers zoom it up to one and a half times, one pans it.
Screen {
    id: view
    title: screenData && typeof screenData.title === "string" && screenData.title !== ""
           ? screenData.title : qsTrId("METRO")
    backgroundColor: Theme.transportBackground

    PinchZoomImage {
        id: mapa
        objectName: "mapa"
        anchors.fill: parent
        backgroundColor: Theme.white
        source: Orlavia.asset("../assets/img/mapa_metro.jpg")
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTrId("METRO")
    }

    // The map's legend begins at this share of its height (tools/media/metro.py draws it there).
    readonly property real legendTop: 1530 / 1760
    // Where the fitted map ends and its legend begins, on the screen.
    readonly property real mapBottom: mapa.steps.y + mapa.image.implicitHeight * mapa.steps.scale
    readonly property real legendY: mapa.steps.y + mapa.image.implicitHeight * mapa.steps.scale * legendTop

    // The hint stands below the map where there is room, else just above the legend: never on it.
    Rectangle {
        id: hint
        objectName: "hint"
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property real margin: 10
        y: view.height - view.mapBottom >= height + 2 * margin ? view.height - height - margin
                                                               : Math.max(margin, view.legendY - height - margin)
        width: Math.min(hintText.implicitWidth + 32, view.width - 24)
        height: hintText.implicitHeight + 16
        radius: Math.min(height / 2, 18)
        color: Theme.transportBackground
        opacity: mapa.touched ? 0 : 0.88
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        AppText {
            id: hintText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, view.width - 56)
            text: qsTrId("METRO_DICA")
            styleName: "caption"
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
    }
}
