import QtQuick

// A horizontal move that plays forwards (by xBy) or backwards (back to where it started).
Item {
    id: effect
    property Item target
    property real xFrom: 0
    property real xBy: 0
    property int duration: 280
    readonly property bool running: animation.running

    function end() {
        if (animation.running)
            animation.complete()
    }
    function play(backwards) {
        animation.stop()
        animation.from = backwards ? xFrom + xBy : xFrom
        animation.to = backwards ? xFrom : xFrom + xBy
        animation.start()
    }

    NumberAnimation {
        id: animation
        target: effect.target
        property: "x"
        duration: effect.duration
        easing.type: Easing.OutCubic
    }
}
