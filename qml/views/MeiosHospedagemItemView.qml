import QtQuick
import Orlavia

// The lodgings of one area; a tap on the phone hands its display form to the call confirmation.
DirectoryRegionItemList {
    groupField: "setor"
    catalogueFile: "dao/meiosHospedagem.xml"
    fields: [
        { name: "nome", style: "titulo" },
        { name: "endereco", caption: "ROTULO_ENDERECO" },
        { name: "telefone", caption: "ROTULO_TELEFONE", dial: "telefone" },
        { name: "email", caption: "ROTULO_EMAIL" },
        { name: "site", caption: "ROTULO_SITE", style: "urlLink" }
    ]
}
