import QtQuick
import Orlavia

// Bars and restaurants by trade name.
DirectoryList {
    catalogue: "dao/baresRestaurantes.xml"
    fields: [
        { name: "titulo", field: "nomeFantasia", style: "titulo" },
        { name: "endereco", caption: "ROTULO_ENDERECO" },
        { name: "telefone", caption: "ROTULO_TELEFONE", dial: "discagem" },
        { name: "email", caption: "ROTULO_EMAIL" }
    ]
}
