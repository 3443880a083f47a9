// The command line as the installer types it, the fuzz input split at its zero bytes into
// arguments: talven-cli's LINK options, --file-code, --lines-per-page, and set's FIELD=VALUE
// given to the editor of a section (the first byte picks the section, its item and the panel)
// on one prepared document, reset after each input that changed it. Nothing may crash; the LINK
// options give a usage error or one link; values set refuses leave the document as they found it.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cli/CampiCli.h"
#include "cli/OpzioniCollegamento.h"
#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Numeri.h"

using namespace talven;

namespace {

std::vector<std::string> argomenti(const uint8_t* dati, size_t n) {
    std::vector<std::string> a(1);
    for (size_t i = 0; i < n; ++i) {
        if (dati[i] == 0)
            a.emplace_back();
        else
            a.back() += char(dati[i]);
    }
    return a;
}

struct Documenti {
    std::unique_ptr<DocumentoTalven> fabbrica[2], doc[2];
    Documenti() {
        for (int v = 0; v < 2; ++v) {
            fabbrica[v] = std::make_unique<DocumentoTalven>();
            fabbrica[v]->ripristina();
            fabbrica[v]->tipoCentrale = v ? kCentraleVestra : kCentraleKorval;
            doc[v] = std::make_unique<DocumentoTalven>(*fabbrica[v]);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    if (n < 2) return 0;
    const std::vector<std::string> a = argomenti(dati + 2, n - 2);

    // The LINK options and --file-code as talven-cli declares them; the other words are left
    // over. A value an option refuses is a usage error, never a crash.
    cli::OpzioniCollegamento o;
    cli::CodiciFile codici;
    CLI::App app("", "talven-cli");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.allow_extras();
    cli::opzioniCollegamento(app, o);
    cli::opzioneCodiceFile(app, codici);
    std::vector<std::string> daLeggere(a.rbegin(), a.rend());  // read back to front
    try {
        app.parse(daLeggere);
        (void)cli::completaCollegamento(o);
        for (uint64_t c : codici)
            if (c > 999999999) std::abort();
    } catch (const CLI::ParseError&) {
    }
    for (const std::string& x : a)
        if (auto righe = editors::interoDigitato(x); righe && *righe >= 1 && *righe <= 100000)
            (void)righe;

    static Documenti d;
    const bool vestra = dati[0] & 1;
    const auto& sezioni = editors::sezioni();
    const editors::Sezione& s = sezioni[(dati[0] >> 1) % sezioni.size()];
    const editors::Pannello p{vestra, false};
    if (!s.delPannello(p)) return 0;
    const std::vector<editors::Voce> voci = editors::vociDi(s, p);
    if (!s.voci.empty() && voci.empty()) return 0;
    const editors::Voce voce = voci.empty() ? editors::Voce{} : voci[dati[1] % voci.size()];
    std::vector<editors::Assegnazione> assegnazioni;
    for (const std::string& x : a) {
        const auto uguale = x.find('=');
        if (uguale != std::string::npos && uguale > 0)
            assegnazioni.push_back({x.substr(0, uguale), x.substr(uguale + 1)});
    }
    if (assegnazioni.empty()) return 0;
    DocumentoTalven& doc = *d.doc[vestra];
    auto m = s.apri(doc, voce, {});
    const bool grezzo = dati[1] & 0x80;
    const bool rifiutato = editors::impostaCampi(*m, assegnazioni, grezzo, nullptr).has_value();
    const bool cambiato = !(doc == *d.fabbrica[vestra]);
    // Values the editor refuses leave the document as it was (raw values are stored one by one,
    // and set then saves nothing).
    if (rifiutato && !grezzo && cambiato) std::abort();
    if (cambiato) doc = *d.fabbrica[vestra];
    return 0;
}
