import QtQuick
import Orlavia

// Tourist guides by name, with the tours they offer and the languages they speak.
DirectoryList {
    catalogue: "dao/guiasTuristicos.xml"
    fields: [
        { name: "titulo", field: "nome", style: "titulo" },
        { name: "categoria", caption: "ROTULO_CATEGORIA" },
        { name: "idioma", caption: "ROTULO_IDIOMA" },
        { name: "telefone", caption: "ROTULO_TELEFONE", dial: "discagem" }
    ]
}
