// talven-cli report: the printed listings of a configuration document, as text or PDF: the five
// listings of a Korval programming and the complete report of any document.
//
//   report FILE.kv LISTING [--lines-per-page L] [--text | --pdf OUT.pdf] [--lang it|en]
//          [--file-code N]

#include <cstdio>
#include <optional>
#include <string>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "cli/Pdf.h"
#include "common/Clock.h"
#include "editors/pattern/Numeri.h"
#include "reports/Listati.h"

namespace talven::cli {
namespace comando_report {

// Prints one listing of a document as paged text on standard output, or writes it as a PDF. report
// checks the document and listing names and opens the document with its file codes. It rejects a
// KORVAL listing that listatoDisponibile refuses for this document. The impagina lambda pages the
// listing through impaginaListato with one fixed time. The same lambda is passed to scriviPdf or
// called once with a text page format, so both outputs share one pagination path.
constexpr const char* kNome = "report";
constexpr const char* kUso =
    "report FILE.kv LISTING [--lines-per-page L] [--text | --pdf OUT.pdf] [--lang it|en] "
    "[--file-code N]\n"
    "       LISTING: linee-canali, raggruppamenti, codici-utente, uscite, numeri-telefonici "
    "(KORVAL), full (every panel)";

struct Opzioni {
    std::vector<std::string> posizionali;
    bool testo = false;
    std::optional<std::string> pdf;
    int righePerPagina = 0;
    CodiciFile codici;
};

int report(const Opzioni& o) {
    const std::vector<std::string>& posizionali = o.posizionali;
    const bool testo = o.testo;
    // An empty --pdf must be caught here, because below an empty name means no PDF and the command
    // would fall through to text output.
    if (o.pdf && o.pdf->empty()) return erroreUso(kNome, "--pdf needs a file name");
    const std::string pdf = o.pdf.value_or("");
    const int righePerPagina = o.righePerPagina;
    const CodiciFile& codici = o.codici;
    std::string errore;
    // Exactly two positionals: the document path and the listing name.
    if (posizionali.size() != 2) return erroreUso(kNome);
    if (testo && !pdf.empty()) return erroreUso(kNome, "--text and --pdf exclude each other");
    const DefListato* listato = trovaListato(posizionali[1]);
    if (!listato) return erroreUso(kNome, "no listing " + posizionali[1]);
    auto doc = apriKv(posizionali[0], codici);
    if (!doc) return kFallito;
    if (!listatoDisponibile(listato->listato, *doc)) {
        std::fprintf(stderr,
                     "talven-cli report: %s is a listing of a KORVAL programming; for a VESTRA "
                     "document use full\n",
                     listato->nome);
        return kFallito;
    }
    // The time is read once, so every call of impagina receives the same value.
    const DataOra quando = orologio()();
    auto impagina = [&](const FormatoPagina& f) {
        return impaginaListato(listato->listato, *doc, f, quando);
    };
    if (!pdf.empty()) {
        if (!scriviPdf(pdf, listato->nomeLavoro, impagina, righePerPagina, errore)) {
            std::fprintf(stderr, "talven-cli: %s\n", errore.c_str());
            return kFallito;
        }
        return kOk;
    }
    // Both --text and no output option end here; without --lines-per-page a page holds 60 lines.
    const std::string t =
        testoPagine(impagina(FormatoPagina(righePerPagina > 0 ? righePerPagina : 60)));
    std::fwrite(t.data(), 1, t.size(), stdout);
    return kOk;
}

Esecuzione prepara(CLI::App& app) {
    auto o = std::make_shared<Opzioni>();
    app.add_option("FILE.kv LISTING", o->posizionali, "the document and the listing");
    app.add_option_function<std::string>(
           "--lines-per-page",
           [o](const std::string& v) {
               // Only whole numbers from 1 to 100000 are stored; for example "0" or "abc" goes to
               // rifiuta, and "250" sets 250 lines per page.
               auto n = editors::interoDigitato(v);
               if (!n || *n < 1 || *n > 100000)
                   rifiuta("--lines-per-page takes a number from 1 to 100000");
               o->righePerPagina = int(*n);
           },
           "lines on a page (default 60)")
        ->type_name("L");
    app.add_flag("--text", o->testo, "the pages as text on standard output (the default)");
    app.add_option_function<std::string>(
           "--pdf", [o](const std::string& v) { o->pdf = v; }, "the pages as a PDF file")
        ->type_name("OUT.pdf");
    opzioneLingua(app);
    opzioneCodiceFile(app, o->codici);
    return [o] { return report(*o); };
}

TALVEN_CLI_COMMAND({kNome, kUso, "the printed listings of a document, as text or PDF", prepara});

}  // namespace comando_report
}  // namespace talven::cli
