import QtQuick
import Orlavia

// The posts of one news category in the current language, fetched when the screen opens: loading,
// then the posts (thumbnail and title), or the no-items text for a category without posts.
Screen {
    id: view
    readonly property var category: screenData && typeof screenData === "object" ? screenData : ({})
    title: typeof category.name === "string" ? category.name : qsTrId("FIQUE_DE_OLHO")
    destructionPolicy: ScreenBase.Never

    PostList {
        id: posts
    }

    HttpRequest {
        id: xmlData
        objectName: "xmlData"
        onComplete: function (body) { view.xmlData_resultHandler(body) }
    }

    Column {
        id: conteudo
        objectName: "conteudo"
        anchors.fill: parent

        GuideLoadingIndicator {
            id: loading
            objectName: "loading"
            visible: posts.state === OnlineList.Loading
            width: parent.width
            height: visible ? parent.height : 0
        }

        MediaList {
            id: myList
            objectName: "myList"
            visible: posts.state === OnlineList.Listed
            width: visible ? parent.width : 0
            height: visible ? parent.height : 0
            model: posts
            onRowTapped: function (index) { view.myList_clickHandler(index) }
        }

        AppText {
            id: noItems
            objectName: "noItems"
            visible: posts.state === OnlineList.NoItems
            width: parent.width
            topPadding: 40
            leftPadding: 24
            rightPadding: 24
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            text: "Não há itens cadastrados."
        }
    }

    onInitialize: init()

    function init() {
        xmlData.url = Orlavia.setting("contentHost") + "/orlavia/api/get_posts/?category_name="
                + posts.categoryName(category.slug || "", Orlavia.locale) + "&nopaging=1"
        xmlData.send()
    }

    function xmlData_resultHandler(body) {
        posts.load(body)
    }

    function myList_clickHandler(index) {
        if (index < 0 || index >= posts.count)
            return
        Orlavia.push("NoticiasItemView", posts.get(index))
    }
}
