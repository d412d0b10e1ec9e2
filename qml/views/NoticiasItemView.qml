import QtQuick
import Orlavia

// A news post: its picture across the top, its title, and its body as plain text.
Screen {
    id: view
    readonly property var post: screenData && typeof screenData === "object" ? screenData : ({})
    title: qsTrId("FIQUE_DE_OLHO")

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: page.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            width: scroller.width
            bottomPadding: 28

            Item {
                objectName: "imageFrame"
                width: page.width
                height: news_image.visible ? news_image.height : 0
                clip: true

                Image {
                    id: news_image
                    objectName: "news_image"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0
                    height: 0
                    asynchronous: true
                    visible: status === Image.Ready
                    fillMode: Image.PreserveAspectFit
                    onStatusChanged: if (status === Image.Ready) Orlavia.resizeImage(news_image)
                }
            }

            Column {
                id: conteudo
                objectName: "conteudo"
                x: 18
                width: page.width - 36
                topPadding: 18
                spacing: 14

                AppText {
                    id: news_title
                    objectName: "news_title"
                    width: parent.width
                    styleName: "heading"
                    visible: text !== ""
                }
                Rectangle {
                    visible: news_title.visible
                    width: 56
                    height: 3
                    radius: 1.5
                    color: Theme.accent
                }
                AppText {
                    id: news_content
                    objectName: "news_content"
                    width: parent.width
                    visible: text !== ""
                    lineHeight: 1.3
                }
            }
        }
    }

    onCreationComplete: init()

    function init() {
        news_title.text = typeof post.title === "string" ? post.title : ""
        news_content.text = typeof post.content === "string" ? post.content : ""
        if (typeof post.image === "string" && post.image !== "")
            news_image.source = post.image
    }
}
