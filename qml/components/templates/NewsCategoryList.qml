import QtQuick
import Orlavia

// The list of a news category screen: one row per category record { slug, name, icon }, built from a
// table of { slug, key, icon } rows with the keys' texts in the current locale.
SectionMenuList {
    id: list
    property var categories: []

    function load(table) {
        categories = table.map(function (row) {
            return { slug: row.slug, name: qsTrId(row.key), icon: { src: row.icon, width: 48, height: 48 } }
        })
        model = categories
    }

    // The category record of a tapped row, or null for a tap that selects none.
    function categoryAt(index) {
        return index >= 0 && index < categories.length ? categories[index] : null
    }
}
