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

    Rectangle {
        objectName: "hint"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        width: hintText.implicitWidth + 32
        height: hintText.implicitHeight + 16
        radius: height / 2
        color: Theme.transportBackground
        opacity: mapa.touched ? 0 : 0.88
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        AppText {
            id: hintText
            anchors.centerIn: parent
            text: qsTrId("METRO_DICA")
            styleName: "caption"
            color: Theme.text
            wrapMode: Text.NoWrap
        }
    }
}
