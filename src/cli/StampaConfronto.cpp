/*
 * Prints an editors::Confronto either as text lines or as one JSON object. Field differences come
 * first, then runs of bytes no editor declares, shown as hex. In JSON, TipiCampi opens the editor
 * of each named section and item once on a copy of a reference document, so valoreJson can type a
 * value by its field's kind. Without a reference, or when no editor fits, each value stays a JSON
 * string.
 */
#include "cli/StampaConfronto.h"

#include <cstdio>
#include <map>
#include <memory>

#include "cli/CampiCli.h"
#include "editors/Sezioni.h"
#include "editors/pattern/ModelloEditore.h"

namespace talven::cli {

namespace {

// Shows at most the first 16 bytes as uppercase hex pairs with spaces: 20 bytes give 16 pairs
// followed by " ...".
std::string esadecimale(const std::vector<uint8_t>& b) {
    std::string r;
    // Two hex digits and the terminator fit in four characters.
    char buf[4];
    for (size_t i = 0; i < b.size() && i < 16; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", b[i]);
        if (!r.empty()) r += ' ';
        r += buf;
    }
    if (b.size() > 16) r += " ...";
    return r;
}

// The editors of the items a comparison names, opened once each on a copy of the document, to
// type the values by their fields' kinds.
class TipiCampi {
  public:
    // The editors are opened on this owned copy, not on the caller's const document.
    explicit TipiCampi(const DocumentoTalven* doc)
        : doc_(doc ? std::make_unique<DocumentoTalven>(*doc) : nullptr) {}
    std::string json(const editors::Differenza& d, const std::string& valore) {
        const editors::CampoMostrato c{d.campo, {}, {}, valore};
        const editors::ModelloEditore* m = modello(d);
        // With no editor for the item, the value is written as a plain JSON string.
        return m ? valoreJson(*m, c) : stringaJson(valore);
    }

  private:
    const editors::ModelloEditore* modello(const editors::Differenza& d) {
        if (!doc_) return nullptr;
        // One editor per section and item pair, kept for every later difference of that pair.
        const std::string chiave = d.sezione + " " + d.voce;
        if (auto m = modelli_.find(chiave); m != modelli_.end()) return m->second.get();
        // The slot is made before the checks, so a pair with no editor stays cached as null and is
        // not tried again.
        auto& m = modelli_[chiave];
        const editors::Sezione* s = editors::trovaSezione(d.sezione);
        const editors::Pannello p = editors::pannelloDi(*doc_);
        if (!s || !s->delPannello(p)) return nullptr;
        editors::Voce voce;
        // An empty item opens the section with a default Voce; otherwise the text must name
        // exactly one item, or the value stays untyped.
        if (!d.voce.empty()) {
            std::string errore;
            const auto voci = editors::leggiVoci(*s, p, d.voce, errore);
            if (!voci || voci->size() != 1) return nullptr;
            voce = voci->front();
        }
        m = s->apri(*doc_, voce, {});
        return m.get();
    }
    std::unique_ptr<DocumentoTalven> doc_;
    std::map<std::string, std::unique_ptr<editors::ModelloEditore>> modelli_;
};

}  // namespace

void stampaConfronto(const editors::Confronto& c, bool json, const std::string& nomeA,
                     const std::string& nomeB, const DocumentoTalven* riferimento) {
    // The two side names are escaped once and reused as keys in every entry.
    const std::string a = stringaJson(nomeA), b = stringaJson(nomeB);
    if (json) {
        TipiCampi tipi(riferimento);
        std::printf("{\"fields\": [");
        // A comma precedes every entry but the first, each on its own line.
        for (size_t i = 0; i < c.campi.size(); ++i) {
            const editors::Differenza& d = c.campi[i];
            std::printf(
                "%s\n {\"section\": %s, \"item\": %s, \"name\": %s, \"caption\": %s, "
                "%s: %s, %s: %s}",
                i ? "," : "", stringaJson(d.sezione).c_str(), stringaJson(d.voce).c_str(),
                stringaJson(d.campo).c_str(), stringaJson(d.didascalia).c_str(), a.c_str(),
                tipi.json(d, d.a).c_str(), b.c_str(), tipi.json(d, d.b).c_str());
        }
        std::printf("\n], \"bytes\": [");
        for (size_t i = 0; i < c.byte.size(); ++i) {
            const editors::DifferenzaByte& d = c.byte[i];
            // The length comes from side A's bytes; both sides show at most 16 of them.
            std::printf("%s\n {\"block\": %s, \"offset\": %u, \"length\": %zu, %s: %s, %s: %s}",
                        i ? "," : "", stringaJson(d.blocco).c_str(), d.inizio, d.a.size(),
                        a.c_str(), stringaJson(esadecimale(d.a)).c_str(), b.c_str(),
                        stringaJson(esadecimale(d.b)).c_str());
        }
        std::printf("\n]}\n");
        return;
    }
    // In text, an empty item adds no extra space after the section.
    for (const editors::Differenza& d : c.campi)
        std::printf("%s%s%s  %s [%s]: %s  ->  %s\n", d.sezione.c_str(), d.voce.empty() ? "" : " ",
                    d.voce.c_str(), d.didascalia.c_str(), d.campo.c_str(), d.a.c_str(),
                    d.b.c_str());
    // The range is inclusive: a run at offset 10 with 4 bytes prints "10-13".
    for (const editors::DifferenzaByte& d : c.byte)
        std::printf("%s %u-%zu (not in any editor): %s  ->  %s\n", d.blocco.c_str(), d.inizio,
                    d.inizio + d.a.size() - 1, esadecimale(d.a).c_str(), esadecimale(d.b).c_str());
}

}  // namespace talven::cli
