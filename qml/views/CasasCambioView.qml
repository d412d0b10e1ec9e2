import QtQuick
import Orlavia

// Exchange houses by trade name.
DirectoryList {
    catalogue: "dao/casasCambio.xml"
    fields: [
        { name: "titulo", field: "nomeFantasia", style: "titulo" },
        { name: "endereco", caption: "ROTULO_ENDERECO" },
        { name: "bairro", caption: "ROTULO_BAIRRO" },
        { name: "telefone", caption: "ROTULO_TELEFONE", dial: "discagem" }
    ]
}
