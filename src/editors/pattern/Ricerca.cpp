#include "editors/pattern/Ricerca.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {

namespace {

// U+00C0 .. U+00FF as plain lower-case letters (0: kept as it is).
constexpr char kLatino1[64] = {
    'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // À..Ï
    0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   0,    // Ð..ß
    'a', 'a', 'a', 'a', 'a', 'a', 0,   'c', 'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // à..ï
    0,   'n', 'o', 'o', 'o', 'o', 'o', 0,   'o', 'u', 'u', 'u', 'u', 'y', 0,   'y',  // ð..ÿ
};

constexpr char kSeparatore = '\0';  // between a field's caption, name and value
constexpr char kFineCampo = '\1';

std::string_view senzaSpazi(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// The line of a value of several lines that holds the folded text, or the first.
std::string rigaCon(const std::string& valore, const std::string& cercato) {
    if (valore.find('\n') == std::string::npos) return valore;
    std::string prima;
    size_t inizio = 0;
    while (inizio <= valore.size()) {
        size_t fine = valore.find('\n', inizio);
        if (fine == std::string::npos) fine = valore.size();
        std::string riga = valore.substr(inizio, fine - inizio);
        if (piegaTesto(riga).find(cercato) != std::string::npos) return riga;
        if (inizio == 0) prima = std::move(riga);
        inizio = fine + 1;
    }
    return prima;
}

}  // namespace

std::string piegaTesto(std::string_view testo) {
    std::string r;
    r.reserve(testo.size());
    for (size_t i = 0; i < testo.size(); ++i) {
        const auto c = static_cast<unsigned char>(testo[i]);
        if (c >= 'A' && c <= 'Z') {
            r += char(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < testo.size()) {
            const auto d = static_cast<unsigned char>(testo[i + 1]);
            if (d >= 0x80 && d <= 0xBF && kLatino1[d - 0x80]) {
                r += kLatino1[d - 0x80];
                ++i;
            } else {
                r += char(c);
            }
        } else {
            r += char(c);
        }
    }
    return r;
}

IndiceRicerca::IndiceRicerca(const DocumentoTalven& documento,
                             const std::vector<Sezione>& sezioni) {
    // The editors open on a copy: nothing they do when loading reaches the document.
    auto copia = std::make_unique<DocumentoTalven>(documento);
    const Pannello p = pannelloDi(*copia);
    std::unordered_map<std::string, uint32_t> indiceParole;
    std::vector<std::string> piegate;
    auto parola = [&](std::string testo) {
        auto [it, nuova] = indiceParole.try_emplace(testo, uint32_t(parole_.size()));
        if (nuova) {
            piegate.push_back(piegaTesto(testo));
            parole_.push_back(std::move(testo));
        }
        return it->second;
    };
    for (const Sezione& s : sezioni) {
        if (!s.delPannello(p)) continue;
        for (Voce& v : vociDi(s, p)) {
            auto m = s.apri(*copia, v, {});
            const auto voce = uint32_t(voci_.size());
            voci_.push_back({&s, std::move(v)});
            for (CampoMostrato& c : campiMostrati(*m)) {
                Campo f{voce, parola(c.nome), parola(didascaliaConRiquadro(c)),
                        uint32_t(testi_.size()), std::move(c.valore)};
                testi_ += piegate[f.didascalia];
                testi_ += kSeparatore;
                testi_ += piegate[f.nome];
                testi_ += kSeparatore;
                testi_ += piegaTesto(f.valore);
                testi_ += kFineCampo;
                campi_.push_back(std::move(f));
            }
        }
    }
    testi_.shrink_to_fit();
    campi_.shrink_to_fit();
}

std::vector<Trovato> IndiceRicerca::cerca(std::string_view testo, size_t massimo,
                                          size_t* totale) const {
    std::vector<Trovato> r;
    size_t n = 0;
    const std::string cercato = piegaTesto(senzaSpazi(testo));
    if (!cercato.empty()) {
        size_t pos = 0;
        while ((pos = testi_.find(cercato, pos)) != std::string::npos) {
            // The field the text lies in: the last one starting at or before it.
            auto it = std::upper_bound(campi_.begin(), campi_.end(), pos,
                                       [](size_t o, const Campo& c) { return o < c.inizio; });
            const Campo& c = *std::prev(it);
            ++n;
            if (r.size() < massimo) {
                const VoceIndice& v = voci_[c.voce];
                std::string valore = rigaCon(c.valore, cercato);
                // A name shows the blanks that pad it to its width: not in a list of results.
                valore.erase(valore.find_last_not_of(' ') + 1);
                r.push_back(
                    {v.sezione, v.voce, parole_[c.nome], parole_[c.didascalia], std::move(valore)});
            }
            // On to the next field: one field is found once.
            pos = it == campi_.end() ? testi_.size() : it->inizio;
        }
    }
    if (totale) *totale = n;
    return r;
}

}  // namespace talven::editors
