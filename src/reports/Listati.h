#pragma once
// The printed listings of a configuration document: the five listings of the Korval programming
// (inputs and radio channels, the inputs of each group, user codes, outputs, the communicator's
// telephone numbers) and the complete report of any document. Each is laid out as pages of lines
// (text/Impaginazione.h); a printer, a PDF writer or a terminal renders them. Nothing of the
// document is changed.

#include <string>
#include <string_view>
#include <vector>

#include "common/Clock.h"
#include "text/Impaginazione.h"

namespace talven {

class DocumentoTalven;

enum class Listato {
    LineeCanali,
    Raggruppamenti,
    CodiciUtente,
    Uscite,
    NumeriTelefonici,
    ProgrammazioneCompleta,
};

struct DefListato {
    Listato listato;
    const char* voce;        // the entry of the dialog's list: "linee-canali", ...
    const char* nome;        // the name on talven-cli's command line: "linee-canali", "full", ...
    const char* nomeLavoro;  // the print job's name
    bool soloKorval;         // written for the Korval image alone
};

// Every listing, in the order of the dialog's list.
const std::vector<DefListato>& listati();
const DefListato& definizione(Listato l);
// The listing named so on the command line or in the dialog's list; nullptr for another name.
const DefListato* trovaListato(std::string_view nome);
// Whether the listing can be made from the document (the five listings need a Korval document).
bool listatoDisponibile(Listato l, const DocumentoTalven& doc);

// The title of the header line; the complete report names the document's panel model.
std::string titoloListato(Listato l, const DocumentoTalven& doc);

// The body of one of the five listings: one entry per item, its lines in order (the blank line
// after each item is the layout's). Empty for the complete report, or for a Vestra document.
std::vector<std::vector<std::string>> vociListato(Listato l, const DocumentoTalven& doc);

// The expansions the listings walk: the document's count, never more than its panel's table
// holds (16, two on a Korval lite), whatever count the main view accepted.
int espansioniInputListate(const DocumentoTalven& doc);
int espansioniOutputListate(const DocumentoTalven& doc);

// The pages of a listing: "=> " and the system name at line 1, the header line (title, time and
// date of `quando`) at line 3, the items from line 6 with a blank line after each, and on the last
// line of every page the system name with "Pagina n di m". There is always a first page.
std::vector<Pagina> impaginaListato(Listato l, const DocumentoTalven& doc,
                                    const FormatoPagina& formato, const DataOra& quando);

}  // namespace talven
