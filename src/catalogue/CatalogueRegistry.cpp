/*
 * Keeps one fixed table of catalogue files with the way each is read, and turns a line of it into
 * a query for the store. all() hands out the table, find() looks a file up in it by its exact
 * path, and query() combines the line found with the caller's locale.
 */
#include "catalogue/CatalogueRegistry.h"

#include <algorithm>

namespace {

using Catalogue::Localisation;

// Values are matched to CatalogueSettings by position, so their order must follow its members.
// Carried fields come from the entry instead of its language's child: for atrativosValmira.xml,
// titulo is read from the child, id and mapa from the entry.
std::vector<CatalogueSettings> makeTable()
{
    const Localisation none = Localisation::None;
    const Localisation records = Localisation::Records;
    const Localisation sections = Localisation::Sections;
    return {
        // file, localisation, sort field, carried fields
        {"dao/atrativosValmira.xml", records, "titulo", {"id", "mapa"}},
        {"dao/roteiroArquitetonico.xml", records, "titulo", {}},
        {"dao/roteiroArte.xml", records, "titulo", {}},
        {"dao/roteiroCivico.xml", records, "titulo", {}},
        {"dao/roteiroDiversao.xml", records, "", {}}, // the leisure route keeps its file's order
        {"dao/roteiroEcologico.xml", records, "titulo", {}},
        {"dao/roteiroEsporte.xml", records, "titulo", {}},
        {"dao/roteiroGastronomico.xml", records, "titulo", {}},
        {"dao/roteiroJuridico.xml", records, "titulo", {}},
        {"dao/roteiroReligioso.xml", records, "titulo", {}},
        {"dao/roteiroRural.xml", records, "titulo", {}},
        {"dao/visitaGuiada.xml", records, "", {"endereco"}},
        {"dao/embaixadas.xml", none, "titulo", {}},
        {"dao/baresRestaurantes.xml", none, "nomeFantasia", {}},
        {"dao/guiasTuristicos.xml", none, "nome", {}},
        {"dao/feiras.xml", sections, "nome", {}},
        {"dao/casasCambio.xml", none, "nomeFantasia", {}},
        {"dao/agenciasTurismo.xml", none, "nomeFantasia", {}},
        {"dao/taxiAereo.xml", records, "", {}},
        {"dao/meiosHospedagem.xml", none, "setor", {}},
        {"dao/aluguelCarros.xml", none, "bairro", {}},
        {"dao/companhiasAereasNacionais.xml", records, "", {}},
        {"dao/companhiasAereasInternacionais.xml", records, "", {}},
        {"dao/telefonesUteis.xml", records, "servico", {}},
        {"dao/frasesUteis.xml", records, "", {"audio"}},
        {"dao/cats.xml", none, "", {}},
        {"dao/currencies.xml", none, "", {}},
        {"dao/linhasOnibusBusca.xml", none, "", {}},
    };
}

} // namespace

// The entry name and groupField keep the defaults of Catalogue::Query. Cached results are keyed by
// them too, so two callers share a result only when these also match.
Catalogue::Query CatalogueSettings::query(const QString &locale) const
{
    Catalogue::Query query;
    query.localisation = localisation;
    query.locale = locale;
    query.carry = carry;
    query.sortField = sortField;
    return query;
}

namespace CatalogueRegistry {

const std::vector<CatalogueSettings> &all()
{
    // Built once, on the first call, and kept until the program ends, so the pointers find()
    // returns into it stay valid and are not the caller's to delete.
    static const std::vector<CatalogueSettings> table = makeTable();
    return table;
}

const CatalogueSettings *find(QStringView file)
{
    const auto &table = all();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const CatalogueSettings &settings) { return settings.file == file; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace CatalogueRegistry
