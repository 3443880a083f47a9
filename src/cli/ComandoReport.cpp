// talven-cli report: the printed listings of a configuration document, as text or PDF: the five
// listings of a Korval programming and the complete report of any document.
//
//   report FILE.kv LISTING [--lines-per-page L] [--text | --pdf OUT.pdf] [--lang it|en]
//          [--file-code N]

#include <cstdio>
#include <string>

#include "cli/CampiCli.h"
#include "cli/Command.h"
#include "cli/Pdf.h"
#include "common/Clock.h"
#include "editors/pattern/Numeri.h"
#include "reports/Listati.h"

namespace talven::cli {
namespace {

constexpr const char* kNome = "report";
constexpr const char* kUso =
    "report FILE.kv LISTING [--lines-per-page L] [--text | --pdf OUT.pdf] [--lang it|en] "
    "[--file-code N]\n"
    "       LISTING: linee-canali, raggruppamenti, codici-utente, uscite, numeri-telefonici "
    "(KORVAL), full (every panel)";

int report(const std::vector<std::string>& args) {
    std::vector<std::string> posizionali;
    bool testo = false;
    std::string pdf;
    int righePerPagina = 0;
    CodiciFile codici;
    std::string errore;
    for (size_t i = 0; i < args.size(); ++i) {
        if (opzioneCodiceFile(args, i, codici, errore)) {
            if (!errore.empty()) return erroreUso(kNome, errore);
            continue;
        }
        const std::string& a = args[i];
        const bool conValore = a == "--pdf" || a == "--lines-per-page" || a == "--lang";
        if (conValore && i + 1 >= args.size()) return erroreUso(kNome, a + " needs a value");
        if (a == "--text") {
            testo = true;
        } else if (a == "--pdf") {
            pdf = args[++i];
            if (pdf.empty()) return erroreUso(kNome, "--pdf needs a file name");
        } else if (a == "--lines-per-page") {
            auto n = editors::interoDigitato(args[++i]);
            if (!n || *n < 1 || *n > 100000)
                return erroreUso(kNome, "--lines-per-page takes a number from 1 to 100000");
            righePerPagina = int(*n);
        } else if (a == "--lang") {
            if (!impostaLingua(args[++i])) return erroreUso(kNome, "--lang takes it or en");
        } else if (!a.empty() && a[0] == '-') {
            return erroreUso(kNome, "unknown option " + a);
        } else {
            posizionali.push_back(a);
        }
    }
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
    const std::string t =
        testoPagine(impagina(FormatoPagina(righePerPagina > 0 ? righePerPagina : 60)));
    std::fwrite(t.data(), 1, t.size(), stdout);
    return kOk;
}

TALVEN_CLI_COMMAND({kNome, kUso, report});

}  // namespace
}  // namespace talven::cli
