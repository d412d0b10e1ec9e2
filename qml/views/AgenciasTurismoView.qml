import QtQuick
import Orlavia

// Travel agencies by trade name; several hundred of them, all in one list.
DirectoryList {
    catalogue: "dao/agenciasTurismo.xml"
    fields: [
        { name: "titulo", field: "nomeFantasia", style: "titulo" },
        { name: "endereco", caption: "ROTULO_ENDERECO" },
        { name: "telefone", caption: "ROTULO_TELEFONE", dial: "discagem" },
        { name: "email", caption: "ROTULO_EMAIL" }
    ]
}
