import QtQuick
import Orlavia

// Below the side menu's entries: which content the visitor has, and the progress and result of an
// update the visitor asked for.
Column {
    id: status
    readonly property ContentUpdates updates: Orlavia.updates
    readonly property bool showing: updates.onDemand && updates.state !== ContentUpdates.Idle
    leftPadding: 20
    rightPadding: 20
    topPadding: 10
    bottomPadding: 10
    spacing: 8

    Text {
        objectName: "contentDate"
        width: status.width - status.leftPadding - status.rightPadding
        text: status.updates.contentLine(status.updates.contentDate, Orlavia.locale)
        color: Theme.textSecondary
        font.pixelSize: Orlavia.styles.caption
        wrapMode: Text.Wrap
    }

    Rectangle {
        objectName: "updateProgress"
        visible: status.updates.busy
        width: status.width - status.leftPadding - status.rightPadding
        height: 4
        radius: 2
        color: Qt.rgba(1, 1, 1, 0.15)
        Rectangle {
            width: status.updates.state === ContentUpdates.Downloading
                   ? parent.width * status.updates.progress
                   : status.updates.state === ContentUpdates.Installing ? parent.width : parent.width * 0.08
            height: parent.height
            radius: 2
            color: Theme.accent
        }
    }

    Text {
        objectName: "updateResult"
        visible: status.showing
        width: status.width - status.leftPadding - status.rightPadding
        color: status.updates.state === ContentUpdates.Failed ? Theme.textSecondary : Theme.text
        font.pixelSize: Orlavia.styles.body
        wrapMode: Text.Wrap
        text: {
            switch (status.updates.state) {
            case ContentUpdates.Checking: return qsTrId("ATUALIZACAO_PROCURANDO")
            case ContentUpdates.Downloading:
                return qsTrId("ATUALIZACAO_BAIXANDO").arg(Math.round(status.updates.progress * 100))
            case ContentUpdates.Installing: return qsTrId("ATUALIZACAO_INSTALANDO")
            case ContentUpdates.Installed: return qsTrId("ATUALIZACAO_CONCLUIDA")
            case ContentUpdates.UpToDate: return qsTrId("ATUALIZACAO_EM_DIA")
            case ContentUpdates.Failed: return qsTrId("ATUALIZACAO_FALHOU")
            default: return ""
            }
        }
    }
}
