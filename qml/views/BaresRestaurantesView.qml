import QtQuick
import Orlavia

// Bars and restaurants by trade name.
DirectoryList {
    catalogueFile: "dao/baresRestaurantes.xml"
    sortField: "nomeFantasia"
    fields: [
        { name: "titulo", field: "nomeFantasia", style: "titulo" },
        { name: "endereco", caption: "ROTULO_ENDERECO" },
        { name: "telefone", caption: "ROTULO_TELEFONE", dial: "discagem" },
        { name: "email", caption: "ROTULO_EMAIL" }
    ]
}
