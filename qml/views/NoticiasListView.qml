import QtQuick
import Orlavia

// The posts of one news category in the current language, fetched when the screen is initialised:
// loading, then the posts (thumbnail and title), the no-items text for a category without posts, or
// the failure with a retry.
OnlineListScreen {
    id: view
    readonly property var category: screenData && typeof screenData === "object" ? screenData : ({})
    title: typeof category.name === "string" ? category.name : qsTrId("FIQUE_DE_OLHO")
    sendOnInitialize: true

    list: posts

    readonly property PostList posts: PostList {
        url: Orlavia.setting("contentHost") + "/orlavia/api/get_posts/?category_name="
             + categoryName(view.category.slug || "", Orlavia.locale) + "&nopaging=1"
    }
    listView: MediaList {
        objectName: "myList"
        model: view.posts
        onRowTapped: function (index) { view.myList_clickHandler(index) }
    }

    function myList_clickHandler(index) {
        if (index < 0 || index >= posts.count)
            return
        Orlavia.push("NoticiasItemView", posts.get(index))
    }
}
