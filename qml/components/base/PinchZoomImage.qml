import QtQuick
import Orlavia

// A picture larger than its frame, such as a map: fitted into the frame, panned with one finger and
// zoomed with two up to maxZoom times the fitted scale, never leaving a gap along its long side. The
// steps are PinchZoomSteps'; this frame only hands it the raw touch points in stage (window)
// coordinates. On the desktop the mouse is a finger of its own (a drag pans) and the wheel zooms.
Item {
    id: frame
    property alias source: image.source
    property alias maxZoom: steps.maxZoom
    property color backgroundColor: Theme.white
    readonly property alias image: image
    readonly property alias steps: steps
    // Set by the first touch or wheel step, for screens that show a hint until then.
    property bool touched: false

    clip: true

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: frame.backgroundColor
    }

    Image {
        id: image
        objectName: "image"
        x: steps.x
        y: steps.y
        scale: steps.scale
        transformOrigin: Item.TopLeft
        asynchronous: true
        smooth: true
        mipmap: true
        fillMode: Image.Pad
    }

    PinchZoomSteps {
        id: steps
        frameWidth: frame.width
        frameHeight: frame.height
        imageWidth: image.status === Image.Ready ? image.implicitWidth : 0
        imageHeight: image.status === Image.Ready ? image.implicitHeight : 0
    }

    MultiPointTouchArea {
        id: touchArea
        objectName: "touchArea"
        anchors.fill: parent
        mouseEnabled: true
        onPressed: function (points) {
            frame.touched = true
            for (const p of points) {
                const at = frame.stagePosition(p)
                steps.container_touchBeginHandler(p.pointId, at.x, at.y)
            }
        }
        onUpdated: function (points) {
            for (const p of points) {
                const at = frame.stagePosition(p)
                steps.container_touchMoveHandler(p.pointId, at.x, at.y)
            }
        }
        onReleased: function (points) {
            for (const p of points)
                steps.container_touchEndHandler(p.pointId)
        }
        onCanceled: function (points) {
            for (const p of points)
                steps.container_touchEndHandler(p.pointId)
        }
    }

    WheelHandler {
        objectName: "wheel"
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        target: null
        onWheel: function (event) {
            frame.touched = true
            const at = frame.mapToItem(null, event.x, event.y)
            // one notch of 120 zooms by a tenth
            steps.wheelZoom(Math.pow(1.1, event.angleDelta.y / 120), at.x, at.y)
        }
    }

    function stagePosition(point) {
        return frame.mapToItem(null, point.x, point.y)
    }

    Component.onCompleted: steps.creationCompleteHandler()
}
