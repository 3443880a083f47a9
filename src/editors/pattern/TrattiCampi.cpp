#include "editors/pattern/TrattiCampi.h"

#include <algorithm>
#include <tuple>

#include "editors/pattern/Immagine.h"

namespace talven::editors {

namespace {

// The positions of the fields an item stores on its panel, then the option words it rebuilds,
// each in the block it lives in on that panel.
std::vector<Posizione> posizioniDi(const ModelloEditore& m) {
    std::vector<Posizione> r;
    auto aggiungi = [&](Posizione p) {
        p.area = areaEffettiva(p.area, m.pannello().vestra);
        r.push_back(p);
    };
    for (const DefCampo& c : m.definizione().campi)
        if (m.delPannello(c)) aggiungi(c.pos);
    for (const Posizione& p : m.definizione().ricostruiti) aggiungi(p);
    return r;
}

Tratto trattoDi(const Posizione& p, int indice, int record) {
    switch (p.forma) {
        case Forma::Nibble: {
            const uint32_t i = p.offset + p.elementoDi(indice) / 2;
            return {p.area, record, i, i + 1};
        }
        case Forma::BitTabella: {
            const uint32_t i = p.offset + p.elementoDi(indice) / 8;
            return {p.area, record, i, i + 1};
        }
        case Forma::Byte:
        case Forma::Parola:
            break;
    }
    return {p.area, record, p.indirizzo(indice), p.indirizzo(indice) + p.larghezza};
}

std::array<int, kNumeroAree> recordDi(const ModelloEditore& m) {
    std::array<int, kNumeroAree> r{};
    for (size_t a = 0; a < kNumeroAree; ++a) r[a] = m.immagine().record(Area(a));
    return r;
}

}  // namespace

std::vector<Tratto> trattiDeiCampi(const ModelloEditore& m) {
    std::vector<Tratto> r;
    for (const Posizione& p : posizioniDi(m))
        r.push_back(trattoDi(p, m.indice(), m.immagine().record(p.area)));
    return r;
}

bool improntaNeiTratti(const ModelloEditore& m) {
    // The runs in order, overlapping ones joined, so each declared byte is found by a search:
    // an editor of a whole table declares thousands of fields.
    std::vector<Tratto> tratti = trattiDeiCampi(m);
    auto chiave = [](const Tratto& t) { return std::tuple(t.area, t.record, t.inizio); };
    std::sort(tratti.begin(), tratti.end(),
              [&](const Tratto& x, const Tratto& y) { return chiave(x) < chiave(y); });
    std::vector<Tratto> uniti;
    for (const Tratto& t : tratti) {
        Tratto* ultimo = uniti.empty() ? nullptr : &uniti.back();
        if (ultimo && ultimo->area == t.area && ultimo->record == t.record &&
            t.inizio <= ultimo->fine)
            ultimo->fine = std::max(ultimo->fine, t.fine);
        else
            uniti.push_back(t);
    }
    for (const auto& voce : m.impronta()) {
        const Tratto byte{voce.first.first, m.immagine().record(voce.first.first),
                          voce.first.second, 0};
        // The last run that starts at or before the byte.
        auto it = std::upper_bound(
            uniti.begin(), uniti.end(), byte,
            [&](const Tratto& x, const Tratto& y) { return chiave(x) < chiave(y); });
        if (it == uniti.begin()) return false;
        --it;
        if (it->area != byte.area || it->record != byte.record || byte.inizio >= it->fine)
            return false;
    }
    return true;
}

bool haCampiCalcolati(const ModelloEditore& m) {
    for (const DefCampo& c : m.definizione().campi)
        if (c.tipo->haValore() && !c.tipo->memorizzato() && m.delPannello(c)) return true;
    return false;
}

TrattiSezione::TrattiSezione(const Sezione& s, DocumentoTalven& doc,
                             const std::vector<Voce>& voci) {
    if (voci.empty()) return;
    primo_ = s.apri(doc, voci.front(), {});
    contenuta_ = improntaNeiTratti(*primo_);
    if (!contenuta_ || haCampiCalcolati(*primo_)) return;
    posizioni_ = posizioniDi(*primo_);
    origine_ = voci.front();
    base_ = {primo_->indice(), recordDi(*primo_)};
    // One item on along each dimension: what it moves (a declaration may place an item's fields
    // by its number as well as by the editor's item).
    std::vector<Voce> prove;
    for (size_t d = 0; d < origine_.size(); ++d) {
        Voce accanto = origine_;
        ++accanto[d];
        Passo passo;
        passo.spostamenti.resize(posizioni_.size());
        if (std::find(voci.begin(), voci.end(), accanto) != voci.end()) {
            auto m = s.apri(doc, accanto, {});
            passo.indice = m->indice() - base_.indice;
            const std::array<int, kNumeroAree> record = recordDi(*m);
            for (size_t a = 0; a < kNumeroAree; ++a) passo.record[a] = record[a] - base_.record[a];
            const std::vector<Posizione> posizioni = posizioniDi(*m);
            if (posizioni.size() != posizioni_.size()) return;
            for (size_t k = 0; k < posizioni.size(); ++k)
                passo.spostamenti[k] = {int64_t(posizioni[k].offset) - posizioni_[k].offset,
                                        int64_t(posizioni[k].elemento) - posizioni_[k].elemento};
            prove.push_back(std::move(accanto));
        }
        passi_.push_back(std::move(passo));
    }
    // Borne out by the items stepped to, the middle one and the last: the same runs as their
    // own editors give, and nothing those runs cannot tell.
    prove.push_back(voci[voci.size() / 2]);
    prove.push_back(voci.back());
    std::vector<Tratto> derivati;
    for (const Voce& v : prove) {
        if (v == origine_) continue;
        auto m = s.apri(doc, v, {});
        trattiDi(v, derivati);
        if (derivati != trattiDeiCampi(*m) || !improntaNeiTratti(*m) || haCampiCalcolati(*m))
            return;
    }
    derivabili_ = true;
}

void TrattiSezione::trattiDi(const Voce& v, std::vector<Tratto>& r) const {
    int indice = base_.indice;
    std::array<int, kNumeroAree> record = base_.record;
    for (size_t d = 0; d < passi_.size() && d < v.size(); ++d) {
        const int n = v[d] - origine_[d];
        indice += n * passi_[d].indice;
        for (size_t a = 0; a < kNumeroAree; ++a) record[a] += n * passi_[d].record[a];
    }
    r.clear();
    for (size_t k = 0; k < posizioni_.size(); ++k) {
        Posizione p = posizioni_[k];
        for (size_t d = 0; d < passi_.size() && d < v.size(); ++d) {
            const int64_t n = v[d] - origine_[d];
            p.offset = uint32_t(p.offset + n * passi_[d].spostamenti[k].first);
            p.elemento = uint32_t(p.elemento + n * passi_[d].spostamenti[k].second);
        }
        r.push_back(trattoDi(p, indice, record[size_t(p.area)]));
    }
}

}  // namespace talven::editors
