/*
 * Maps each Listato to its definition and its header title, then lays out any listing as pages.
 * Every page carries the system name read from the main image of the document's panel model.
 * impaginaListato takes the five Korval bodies from vociListato and the complete report from
 * vociProgrammazioneCompleta. It puts the same header block in front of either body and ends each
 * item with a blank line.
 */
#include "reports/Listati.h"

#include "events/StampaEventi.h"
#include "model/DocumentoTalven.h"
#include "reports/ProgrammazioneCompleta.h"
#include "text/TestoEsterno.h"

namespace talven {

namespace {

struct Testata {
    Listato listato;
    const char* titolo;  // the header line's title, its trailing blank included
};

// Holds five entries only; ProgrammazioneCompleta is absent, so titoloListato builds that title
// from the panel model instead.
constexpr Testata kTitoli[] = {
    {Listato::LineeCanali, "STAMPA LINEE-CANALI KORVAL "},
    {Listato::Raggruppamenti, "STAMPA RAGGRUPPAMENTI LINEE-CANALI KORVAL "},
    {Listato::CodiciUtente, "STAMPA CODICI UTENTE KORVAL "},
    {Listato::Uscite, "STAMPA USCITE KORVAL "},
    {Listato::NumeriTelefonici, "STAMPA NUMERI TELEFONICI COMUNICATORE KORVAL "},
};

}  // namespace

// Built on the first call as a function-local static; the order of the list is the dialog's order.
const std::vector<DefListato>& listati() {
    static const std::vector<DefListato> tutti{
        {Listato::LineeCanali, "linee-canali", "linee-canali", "TALVEN - Stampa linee e canali",
         true},
        {Listato::Raggruppamenti, "raggruppamenti linee-canali", "raggruppamenti",
         "TALVEN - Stampa raggruppamenti", true},
        {Listato::CodiciUtente, "codici utente", "codici-utente", "TALVEN - Stampa codici utente",
         true},
        {Listato::Uscite, "uscite", "uscite", "TALVEN - Stampa caratteristiche uscite", true},
        {Listato::NumeriTelefonici, "numeri telefonici", "numeri-telefonici",
         "TALVEN - Stampa numeri telefonici", true},
        {Listato::ProgrammazioneCompleta, "programmazione completa", "full",
         "TALVEN - Stampa programmazione completa", false},
    };
    return tutti;
}

// A value that is not in the list gets the first definition, LineeCanali, rather than failing.
const DefListato& definizione(Listato l) {
    for (const DefListato& d : listati())
        if (d.listato == l) return d;
    return listati().front();
}

// Matches either name: "raggruppamenti" and "raggruppamenti linee-canali" both find
// Raggruppamenti, and "full" finds the complete report.
const DefListato* trovaListato(std::string_view nome) {
    for (const DefListato& d : listati())
        if (nome == d.nome || nome == d.voce) return &d;
    return nullptr;
}

bool listatoDisponibile(Listato l, const DocumentoTalven& doc) {
    return !definizione(l).soloKorval || doc.eKorval();
}

// For the complete report, Vestra is tested before Korval lite: a Vestra document gives "STAMPA
// PROGRAMMAZIONE COMPLETA VESTRA ", with the same trailing blank as the table's titles.
std::string titoloListato(Listato l, const DocumentoTalven& doc) {
    for (const Testata& t : kTitoli)
        if (t.listato == l) return t.titolo;
    return std::string("STAMPA PROGRAMMAZIONE COMPLETA ") + (doc.eVestra()       ? "VESTRA "
                                                             : doc.eKorvalLite() ? "KORVAL lite "
                                                                                 : "KORVAL ");
}

std::vector<Pagina> impaginaListato(Listato l, const DocumentoTalven& doc,
                                    const FormatoPagina& formato, const DataOra& quando) {
    // Vestra and Korval keep the system name at different offsets of different images, so both the
    // image and the offset follow eVestra().
    const uint8_t* principale = doc.eVestra() ? doc.progVestra.dati() : doc.progKorval.dati();
    const size_t offsetNome = doc.eVestra() ? kMappaVestra.nomeSistema : kMappaKorval.nomeSistema;
    const std::string nome = testoVisibileDaCampo(principale + offsetNome, kLunghezzaNomeSistema);
    // Every page ends with the system name and its number.
    Impaginatore p(formato, nome);
    // Line 1, the system name; line 3, the header; the body from line 6.
    p.riga("=> " + nome + " <=");
    p.avanza();
    p.riga(intestazioneStampa(titoloListato(l, doc), quando));
    p.avanza();
    p.avanza();
    // vociListato returns nothing for the complete report, so that report needs its own builder.
    const auto voci = l == Listato::ProgrammazioneCompleta ? vociProgrammazioneCompleta(doc)
                                                           : vociListato(l, doc);
    for (const auto& voce : voci) {
        for (const std::string& riga : voce) p.riga(riga);
        p.avanza();
    }
    return p.chiudi();
}

}  // namespace talven
