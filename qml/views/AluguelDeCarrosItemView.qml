import QtQuick
import Orlavia

// The car rental firms of one district; a tap on the phone dials its dial form.
DirectoryRegionItemList {
    groupField: "bairro"
    catalogueFile: "dao/aluguelCarros.xml"
    fields: [
        { name: "nome", style: "titulo" },
        { name: "endereco", caption: "ROTULO_ENDERECO" },
        { name: "telefone", caption: "ROTULO_TELEFONE", dial: "discagem" }
    ]
}
