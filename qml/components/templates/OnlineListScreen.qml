pragma ComponentBehavior: Bound
import QtQuick
import Orlavia

// The screen of an online list (news posts, photos, videos): the screen's list owns its request and
// this shows its state. Loading shows the loading group; a failure with nothing kept says so with a
// retry; rows kept from an earlier visit show at once under a line with the time they were fetched
// (and a retry once the network has failed); a list cut at its row cap ends with a line saying so,
// under the rows.
// Screens set list (a PostList, PhotoList or VideoList with its url) and listView (the rows' view,
// with the list as its model), which this places in the room left.
Screen {
    id: view
    destructionPolicy: ScreenBase.Never

    required property OnlineList list
    property Item listView
    // The list asks when the screen is initialised rather than when it is laid out (the posts).
    property bool sendOnInitialize: false
    readonly property string noItemsText: "Não há itens cadastrados."
    // The closing line of a list cut at its cap ("" when nothing was left out).
    readonly property string footerText: list.dropped > 0 ? qsTrId("SOMENTE_OS_ULTIMOS").arg(list.count) : ""

    Column {
        id: conteudo
        objectName: "conteudo"
        anchors.fill: parent

        Rectangle {
            id: savedOn
            objectName: "savedOn"
            visible: view.list.saved && view.list.state !== OnlineList.Failed
            width: parent.width
            height: visible ? Math.max(52, savedText.implicitHeight + 16) : 0
            color: Theme.backgroundDeep

            AppText {
                id: savedText
                objectName: "savedText"
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.right: savedRetry.left
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                styleName: "caption"
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                text: qsTrId("SALVO_EM").arg(view.list.savedAtText)
            }
            AppButton {
                id: savedRetry
                objectName: "bt_retrySaved"
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                // While the network is asked this is no button: a request is on its way.
                visible: !view.list.loading
                width: visible ? Math.min(parent.width / 2, implicitWidth) : 0 // the saved line wraps instead
                height: 36
                styleName: "grey"
                text: qsTrId("TENTAR_NOVAMENTE")
                onClicked: view.retry()
            }
        }

        GuideLoadingIndicator {
            id: loading
            objectName: "loading"
            visible: view.list.state === OnlineList.Loading
            width: parent.width
            height: visible ? parent.height : 0
        }

        Item {
            id: failed
            objectName: "failed"
            visible: view.list.state === OnlineList.Failed
            width: parent.width
            height: visible ? parent.height : 0

            Column {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                spacing: 20
                AppText {
                    objectName: "failureText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    text: qsTrId("FALHA_NA_CONEXAO")
                }
                AppButton {
                    objectName: "bt_retry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 260)
                    text: qsTrId("TENTAR_NOVAMENTE")
                    onClicked: view.retry()
                }
            }
        }

        Item {
            id: rows
            readonly property bool shown: view.list.state === OnlineList.Listed
            visible: shown
            width: parent.width
            height: shown ? parent.height - savedOn.height - (footer.visible ? footer.height : 0) : 0
        }

        AppText {
            id: noItems
            objectName: "noItems"
            visible: view.list.state === OnlineList.NoItems
            width: parent.width
            topPadding: 40
            leftPadding: 24
            rightPadding: 24
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: view.noItemsText
        }

        AppText {
            id: footer
            objectName: "footerText"
            visible: view.footerText !== "" && rows.shown
            width: parent.width
            padding: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            styleName: "caption"
            color: Theme.textSecondary
            text: view.footerText
        }
    }

    onListViewChanged: {
        if (!listView)
            return
        listView.parent = rows
        listView.anchors.fill = rows
    }
    onInitialize: if (sendOnInitialize) list.send()
    onCreationComplete: if (!sendOnInitialize) list.send()
    // Back while loading or after a failure: the request goes with the screen.
    Component.onDestruction: list.cancel()

    // The same request again.
    function retry() {
        list.send()
    }
}
