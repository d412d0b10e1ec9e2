import QtQuick
import Orlavia

// The embassies: every embassy with its address, phones, fax, hours and contacts, by name.
DirectoryList {
    catalogue: "dao/embaixadas.xml"
    fields: [
        { name: "titulo", style: "titulo" },
        { name: "endereco", caption: "ROTULO_ENDERECO" },
        { name: "bairro", caption: "ROTULO_BAIRRO" },
        { name: "telefone", caption: "ROTULO_TELEFONE", dial: "discagem" },
        { name: "fax", caption: "ROTULO_FAX" },
        { name: "horario", caption: "ROTULO_HORARIO" },
        { name: "site", caption: "ROTULO_SITE", style: "urlLink" },
        { name: "email", caption: "ROTULO_EMAIL" }
    ]
}
