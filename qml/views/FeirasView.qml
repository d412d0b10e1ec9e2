import QtQuick
import Orlavia

// The fairs of the current language's section, by name, with place, days and hours.
DirectoryList {
    catalogue: "dao/feiras.xml"
    fields: [
        { name: "nome", style: "titulo" },
        { name: "endereco", caption: "ROTULO_ENDERECO" },
        { name: "dia", caption: "ROTULO_DIA" },
        { name: "horario", caption: "ROTULO_HORARIO" }
    ]
}
