// The command line as the installer types it, the fuzz input split at its zero bytes into
// arguments: talven-cli's LINK options, --file-code, --lines-per-page, and set's FIELD=VALUE
// given to the editor of a section (the first byte picks the section, its item and the panel)
// on one prepared document, reset after each input that changed it. Nothing may crash; the LINK
// options give a usage error or one link; values set refuses leave the document as they found it.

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

    cli::OpzioniCollegamento o;
    std::vector<std::string> resto;
    const std::string errore = cli::leggiOpzioniCollegamento(a, o, resto);
    if (errore.empty() && resto.size() > a.size()) std::abort();

    cli::CodiciFile codici;
    for (size_t i = 0; i < a.size(); ++i) {
        std::string e;
        if (cli::opzioneCodiceFile(a, i, codici, e) && e.empty() && codici.back() > 999999999)
            std::abort();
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
