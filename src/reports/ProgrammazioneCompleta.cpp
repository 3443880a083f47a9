#include "reports/ProgrammazioneCompleta.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "editors/Sezioni.h"
#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"
#include "text/TestoEsterno.h"

namespace talven {

// The report's helpers, in a namespace of this file's own with the editors' names.
namespace programmazione_completa {

namespace {

using namespace talven::editors;
using Voci = std::vector<std::vector<std::string>>;

const char* nomeModello(const DocumentoTalven& d) {
    return d.eVestra() ? "VESTRA" : d.eKorvalLite() ? "KORVAL lite" : "KORVAL";
}

std::string presenza(bool presente) {
    return presente ? "presente" : "assente";
}

// The panel model and the peripherals the document declares.
std::vector<std::string> righeComposizione(const DocumentoTalven& d) {
    std::vector<std::string> r{"Centrale: " + std::string(nomeModello(d))};
    const std::string ibo = d.eVestra() ? "Ibra" : "Ibo", uto = d.eVestra() ? "Utra" : "Uto";
    r.push_back("Espansioni input (" + ibo + "): " + std::to_string(d.numEspansioniInput) +
                "   espansioni output (" + uto + "): " + std::to_string(d.numEspansioniOutput) +
                "   terminali: " + std::to_string(d.numTerminali));
    if (d.eVestra())
        r.push_back("Telmod: " + presenza(d.presenzaTelmod != 0) +
                    "   comunicatore: " + presenza(d.presenzaComunicatore != 0));
    else
        r.push_back("Sirene: " + std::to_string(d.numSirene) +
                    "   moduli Arc: " + std::to_string(d.numModuliArc) +
                    "   comunicatore: " + presenza(d.presenzaComunicatore != 0));
    return r;
}

// A new document of the same panel model with the same peripherals: what "factory values" means
// for every item.
std::unique_ptr<DocumentoTalven> documentoDiFabbrica(const DocumentoTalven& d) {
    auto f = std::make_unique<DocumentoTalven>();
    f->ripristina();
    f->tipoCentrale = d.tipoCentrale;
    f->versioneLite = d.versioneLite;
    f->numEspansioniInput = d.numEspansioniInput;
    f->numEspansioniOutput = d.numEspansioniOutput;
    f->numTerminali = d.numTerminali;
    f->numSirene = d.numSirene;
    f->numModuliArc = d.numModuliArc;
    f->numControlliPotenza = d.numControlliPotenza;
    f->presenzaVolan = d.presenzaVolan;
    f->presenzaTelmod = d.presenzaTelmod;
    f->presenzaComunicatore = d.presenzaComunicatore;
    return f;
}

// "Terminale 3", "Ibo/Ibra 2, Input 5": the item as its dimensions name it.
std::string nomeVoce(const Sezione& s, const Voce& v) {
    std::string r;
    for (size_t k = 0; k < v.size() && k < s.voci.size(); ++k)
        r += (r.empty() ? "" : ", ") + s.voci[k].didascalia + " " + std::to_string(v[k]);
    return r;
}

// The items from `a` to `b`: "Codice 4-100", "Ibo 2, Input 3-16", "Ibo 1, Input 3 ... Ibo 2,
// Input 16".
std::string nomeVoci(const Sezione& s, const Voce& a, const Voce& b) {
    if (a == b) return nomeVoce(s, a);
    if (std::equal(a.begin(), a.end() - 1, b.begin()))
        return nomeVoce(s, a) + "-" + std::to_string(b.back());
    return nomeVoce(s, a) + " ... " + nomeVoce(s, b);
}

// Every item of the section: "Terminale 1-32", "Ibo / Ibra 1-16, Input 1-16".
std::string nomeTutte(const Sezione& s, const Pannello& p) {
    std::string r;
    for (const DimensioneVoci& d : s.voci)
        r += (r.empty() ? "" : ", ") + d.didascalia + " 1-" + std::to_string(d.numero(p));
    return r;
}

std::string titoloVoce(const std::string& titolo, const std::string& voce) {
    return voce.empty() ? titolo : titolo + " - " + voce;
}

// The lines of one field: "  caption: value", a list's rows under its caption.
void aggiungiCampo(std::vector<std::string>& r, const CampoMostrato& c) {
    const std::string didascalia = testoVisibile(didascaliaConRiquadro(c));
    if (c.valore.find('\n') == std::string::npos) {
        // Names are padded with blanks to their field's length; the page needs none of them.
        std::string valore = testoVisibile(c.valore);
        valore.erase(valore.find_last_not_of(' ') + 1);
        r.push_back("  " + didascalia + ": " + valore);
        return;
    }
    r.push_back("  " + didascalia + ":");
    size_t inizio = 0;
    while (inizio <= c.valore.size()) {
        size_t fine = c.valore.find('\n', inizio);
        if (fine == std::string::npos) fine = c.valore.size();
        r.push_back("      " + testoVisibile(c.valore.substr(inizio, fine - inizio)));
        inizio = fine + 1;
    }
}

bool stessiValori(const std::vector<CampoMostrato>& a, const std::vector<CampoMostrato>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].nome != b[i].nome || a[i].valore != b[i].valore) return false;
    return true;
}

void aggiungiSezione(Voci& voci, const Sezione& s, DocumentoTalven& doc,
                     DocumentoTalven& fabbrica) {
    const std::vector<Voce> tutte = vociDi(s, pannelloDi(doc));
    if (tutte.empty()) return;
    std::string titolo;
    // A run of items at factory values, from `primaDiFabbrica` to the last one seen.
    std::optional<size_t> primaDiFabbrica;
    size_t ultimaDiFabbrica = 0;
    const size_t inizioSezione = voci.size();
    auto chiudiCorsa = [&] {
        if (!primaDiFabbrica) return;
        voci.push_back(
            {titoloVoce(titolo, nomeVoci(s, tutte[*primaDiFabbrica], tutte[ultimaDiFabbrica])) +
             ": " + kValoriDiFabbrica});
        primaDiFabbrica.reset();
    };
    bool tuttiDiFabbrica = true;
    for (size_t i = 0; i < tutte.size(); ++i) {
        auto m = s.apri(doc, tutte[i], {});
        if (titolo.empty()) titolo = testoVisibile(m->titolo());
        const std::vector<CampoMostrato> campi = campiMostrati(*m);
        auto f = s.apri(fabbrica, tutte[i], {});
        if (stessiValori(campi, campiMostrati(*f))) {
            if (!primaDiFabbrica) primaDiFabbrica = i;
            ultimaDiFabbrica = i;
            continue;
        }
        tuttiDiFabbrica = false;
        chiudiCorsa();
        std::vector<std::string> r{titoloVoce(titolo, nomeVoce(s, tutte[i]))};
        for (const CampoMostrato& c : campi) aggiungiCampo(r, c);
        voci.push_back(std::move(r));
    }
    if (tuttiDiFabbrica) {
        // The whole section in one line.
        voci.resize(inizioSezione);
        voci.push_back(
            {titoloVoce(titolo, nomeTutte(s, pannelloDi(doc))) + ": " + kValoriDiFabbrica});
        return;
    }
    chiudiCorsa();
}

}  // namespace

}  // namespace programmazione_completa

std::vector<std::vector<std::string>> vociProgrammazioneCompleta(const DocumentoTalven& d) {
    using namespace programmazione_completa;
    // The editors open on a copy: nothing they do on loading can reach the document.
    auto doc = std::make_unique<DocumentoTalven>(d);
    auto fabbrica = documentoDiFabbrica(d);
    Voci voci{righeComposizione(d)};
    const Pannello p = pannelloDi(*doc);
    for (const Sezione& s : sezioni())
        if (s.delPannello(p) && s.nelRapporto) aggiungiSezione(voci, s, *doc, *fabbrica);
    return voci;
}

}  // namespace talven
