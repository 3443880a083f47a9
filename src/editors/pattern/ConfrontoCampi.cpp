#include "editors/pattern/ConfrontoCampi.h"

#include <algorithm>
#include <exception>
#include <map>
#include <span>
#include <thread>

#include "editors/pattern/CampiNominati.h"
#include "editors/pattern/Immagine.h"
#include "editors/pattern/TrattiCampi.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {

namespace {

// The bits every section declares: one mask byte for each byte of a block, by (area, record).
class Dichiarati {
  public:
    explicit Dichiarati(DocumentoTalven& d) : doc_(d) {}
    // The masks of one block, made (all clear) the first time it is asked for.
    std::vector<uint8_t>* maschere(Area area, int record) {
        auto [it, nuovo] = maschere_.try_emplace({area, record});
        if (nuovo) it->second.assign(bytesDi(doc_, area, record).size(), 0);
        return &it->second;
    }
    const std::vector<uint8_t>* trova(Area area, int record) const {
        auto it = maschere_.find({area, record});
        return it == maschere_.end() ? nullptr : &it->second;
    }
    static std::span<uint8_t> bytesDi(DocumentoTalven& d, Area area, int record) {
        return Immagine(d).conRecord(area, record).blocco(area);
    }
    // Adds the bits another part of the comparison noted.
    void unisci(const Dichiarati& altri) {
        for (const auto& [blocco, maschere] : altri.maschere_) {
            auto [it, nuovo] = maschere_.try_emplace(blocco, maschere);
            if (nuovo) continue;
            for (size_t i = 0; i < maschere.size() && i < it->second.size(); ++i)
                it->second[i] |= maschere[i];
        }
    }

  private:
    DocumentoTalven& doc_;
    std::map<std::pair<Area, int>, std::vector<uint8_t>> maschere_;
};

std::vector<std::string> righeDi(const std::string& testo) {
    std::vector<std::string> r;
    size_t inizio = 0;
    for (size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
        r.push_back(testo.substr(inizio, fine - inizio));
    r.push_back(testo.substr(inizio));
    return r;
}

void confrontaByte(DocumentoTalven& a, DocumentoTalven& b, const Dichiarati& dichiarati,
                   std::vector<DifferenzaByte>& r) {
    for (const Blocco& blocco : blocchiDi(a)) {
        std::span<uint8_t> x = Dichiarati::bytesDi(a, blocco.area, blocco.record),
                           y = Dichiarati::bytesDi(b, blocco.area, blocco.record);
        const size_t n = std::min(x.size(), y.size());
        // Most blocks of two readings of one installation are equal through and through.
        if (std::equal(x.begin(), x.begin() + n, y.begin())) continue;
        const std::vector<uint8_t>* maschere = dichiarati.trova(blocco.area, blocco.record);
        DifferenzaByte corrente;
        bool aperta = false;
        auto chiudi = [&] {
            if (!aperta) return;
            r.push_back(std::move(corrente));
            corrente = {};
            aperta = false;
        };
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t liberi = uint8_t(~(maschere ? (*maschere)[i] : 0));
            if ((x[i] & liberi) == (y[i] & liberi)) {
                chiudi();
                continue;
            }
            if (!aperta) {
                corrente.blocco = blocco.nome;
                corrente.inizio = i;
                aperta = true;
            }
            corrente.a.push_back(x[i]);
            corrente.b.push_back(y[i]);
        }
        chiudi();
    }
}

// Notes the item's declared bits and tells whether any of them differs between the documents.
bool segnaEConfronta(const ModelloEditore& m, DocumentoTalven& a, DocumentoTalven& b,
                     Dichiarati& dichiarati) {
    bool diverso = false;
    // The footprint runs area by area: look each block up once.
    Area corrente{};
    std::vector<uint8_t>* maschere = nullptr;
    std::span<uint8_t> x, y;
    for (const auto& [dove, bits] : m.impronta()) {
        if (!maschere || dove.first != corrente) {
            corrente = dove.first;
            const int record = m.immagine().record(corrente);
            maschere = dichiarati.maschere(corrente, record);
            x = Dichiarati::bytesDi(a, corrente, record);
            y = Dichiarati::bytesDi(b, corrente, record);
        }
        if (dove.second >= maschere->size()) continue;
        (*maschere)[dove.second] |= bits;
        if (dove.second < y.size() && ((x[dove.second] ^ y[dove.second]) & bits)) diverso = true;
    }
    return diverso;
}

bool trattiUguali(const std::vector<Tratto>& tratti, DocumentoTalven& a, DocumentoTalven& b) {
    // Consecutive positions of an item lie in one block: look it up once per change of block.
    std::span<uint8_t> x, y;
    const Tratto* precedente = nullptr;
    for (const Tratto& t : tratti) {
        if (!precedente || t.area != precedente->area || t.record != precedente->record) {
            x = Dichiarati::bytesDi(a, t.area, t.record);
            y = Dichiarati::bytesDi(b, t.area, t.record);
        }
        precedente = &t;
        if (t.fine > x.size() || t.fine > y.size()) return false;
        if (!std::equal(x.begin() + t.inizio, x.begin() + t.fine, y.begin() + t.inizio))
            return false;
    }
    return true;
}

// Whether a field's stored value differs between two images (what grezzo shows of it).
bool memorizzatoDiverso(const Immagine& ia, const DefCampo& ca, const Immagine& ib,
                        const DefCampo& cb, int indice) {
    if (ca.pos.forma != Forma::Byte || cb.pos.forma != Forma::Byte)
        return ca.pos.forma != cb.pos.forma || ia.leggi(ca.pos, indice) != ib.leggi(cb.pos, indice);
    std::span<uint8_t> x = ia.byte(ca.pos, indice), y = ib.byte(cb.pos, indice);
    return !std::equal(x.begin(), x.end(), y.begin(), y.end());
}

bool blocchiUguali(DocumentoTalven& a, DocumentoTalven& b) {
    for (const Blocco& blocco : blocchiDi(a)) {
        std::span<uint8_t> x = Dichiarati::bytesDi(a, blocco.area, blocco.record),
                           y = Dichiarati::bytesDi(b, blocco.area, blocco.record);
        if (!std::equal(x.begin(), x.end(), y.begin(), y.end())) return false;
    }
    return true;
}

}  // namespace

std::vector<Blocco> blocchiDi(const DocumentoTalven& d) {
    std::vector<Blocco> r;
    auto tabella = [&](Area a, size_t n, const char* nome) {
        for (size_t k = 0; k < n; ++k)
            r.push_back({a, int(k), std::string(nome) + " " + std::to_string(k + 1)});
    };
    if (d.eVestra()) {
        r.push_back({Area::ProgVestra, 0, "ProgVestra"});
        tabella(Area::EspansioneInput, d.espansioniInputVestra.capacita(), "EspansioneInput");
        tabella(Area::EspansioneOutput, d.espansioniOutputVestra.capacita(), "EspansioneOutput");
        r.push_back({Area::ProgTelmod, 0, "ProgTelmod"});
    } else {
        r.push_back({Area::ProgKorval, 0, "ProgKorval"});
        tabella(Area::EspansioneInput, d.espansioniInputKorval.capacita(), "EspansioneInput");
        tabella(Area::EspansioneOutput, d.espansioniOutputKorval.capacita(), "EspansioneOutput");
        r.push_back({Area::RadioVolan, 0, "RadioVolan"});
        tabella(Area::Sirena, d.sirene.capacita(), "Sirena");
        tabella(Area::ModuloArc, d.moduliArc.capacita(), "ModuloArc");
        tabella(Area::TerminaleOrizzonte, d.terminaliOrizzonte.capacita(), "TerminaleOrizzonte");
    }
    tabella(Area::Terminale, d.terminali.capacita(), "Terminale");
    r.push_back({Area::Comunicatore, 0, "Comunicatore"});
    return r;
}

namespace {

// A section some of whose items may differ (those whose bytes alone do not show them equal).
struct SezioneDaAprire {
    const Sezione* sezione;
    std::vector<Voce> voci;
    TrattiSezione sagoma;
};

// One item to open: its section (of the SezioneDaAprire), the item (of its voci), and how many
// fields it may list.
struct VoceDaAprire {
    size_t sezione, voce, campi;
};

// One part of the comparison: the items it opens, with the bits they declare and the fields
// that differ.
struct ParteConfronto {
    explicit ParteConfronto(DocumentoTalven& a) : dichiarati(a) {}
    Dichiarati dichiarati;
    std::vector<Differenza> campi;
};

// Compares item `k` of a section: nothing when its declared bits are equal, otherwise every
// field that shows (or stores) a different value.
void confrontaVoce(SezioneDaAprire& sezione, size_t k, DocumentoTalven& a, DocumentoTalven& b,
                   ParteConfronto& parte) {
    const Sezione& s = *sezione.sezione;
    const Voce& v = sezione.voci[k];
    TrattiSezione& sagoma = sezione.sagoma;
    // The first item's editor is already open (only the part that has the first item takes it).
    std::unique_ptr<ModelloEditore> ma =
        k == 0 && sagoma.primo() ? std::move(sagoma.primo()) : s.apri(a, v, {});
    const bool calcolati = haCampiCalcolati(*ma);
    if (!sagoma.derivabili() && !calcolati && sagoma.contenuta() &&
        trattiUguali(trattiDeiCampi(*ma), a, b))
        return;
    if (!segnaEConfronta(*ma, a, b, parte.dichiarati) && !calcolati) return;
    // What the item shows in the first document, then the same editor moved onto the second
    // (one declaration built, not two), or one opened there.
    const std::vector<const DefCampo*> ca = campiConValore(*ma);
    std::vector<std::string> xa, didascalie;
    xa.reserve(ca.size());
    didascalie.reserve(ca.size());
    for (const DefCampo* c : ca) {
        xa.push_back(ma->testoCampo(*c));
        didascalie.push_back(didascaliaDi(*ma, *c));
    }
    const Immagine ia = ma->immagine();
    const int indice = ma->indice();
    std::unique_ptr<ModelloEditore> aperto;
    if (!ma->ricaricaSu(b)) aperto = s.apri(b, v, {});
    const ModelloEditore& mb = aperto ? *aperto : *ma;
    const std::vector<const DefCampo*> cb = aperto ? campiConValore(mb) : ca;
    const std::string voce = testoVoce(v);
    std::vector<Differenza>& r = parte.campi;
    for (size_t n = 0; n < ca.size() && n < cb.size(); ++n) {
        const std::string& chiave = ca[n]->chiave;
        std::string& x = xa[n];
        std::string y = mb.testoCampo(*cb[n]);
        if (x == y) {
            // A value shown alike may be stored otherwise (a user code shows only that it is
            // there): listed all the same, so that no change goes unseen.
            if (ca[n]->tipo->memorizzato() &&
                memorizzatoDiverso(ia, *ca[n], mb.immagine(), *cb[n], indice))
                r.push_back({s.nome, voce, chiave, didascalie[n] + " " + kValoreMemorizzatoDiverso,
                             std::move(x), std::move(y)});
            continue;
        }
        if (x.find('\n') == std::string::npos && y.find('\n') == std::string::npos) {
            r.push_back(
                {s.nome, voce, chiave, std::move(didascalie[n]), std::move(x), std::move(y)});
            continue;
        }
        // A value of several lines (a computed list) differs line by line.
        std::vector<std::string> la = righeDi(x), lb = righeDi(y);
        for (size_t riga = 0; riga < std::max(la.size(), lb.size()); ++riga) {
            std::string rx = riga < la.size() ? la[riga] : "",
                        ry = riga < lb.size() ? lb[riga] : "";
            if (rx != ry) r.push_back({s.nome, voce, chiave, didascalie[n], rx, ry});
        }
    }
}

// How many parts the items to open are split into: those asked for (at most one an item), or one
// for each core (a few at most), and one alone where there are too few items for a thread to pay
// for itself.
size_t partiPer(size_t voci, size_t chieste) {
    if (chieste > 0) return std::clamp<size_t>(chieste, 1, std::max<size_t>(voci, 1));
    constexpr size_t kVociPerParte = 64;
    const size_t nuclei = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    return std::clamp<size_t>(voci / kVociPerParte, 1, nuclei);
}

}  // namespace

Confronto confronta(DocumentoTalven& a, DocumentoTalven& b, const std::vector<Sezione>& sezioni,
                    size_t partiChieste) {
    Confronto r;
    Pannello pa = pannelloDi(a);
    // Every value shown is read from the image: equal images show equal values.
    if (blocchiUguali(a, b)) return r;
    // What an item shows is read from its declared bits: where those are equal in both
    // documents, so is every value shown, and no editor need open. The bytes of its fields'
    // positions tell at once for most items, found without an editor where the section's items
    // follow its first; the declared bits themselves for the rest, noted for the byte comparison
    // on the way.
    std::vector<SezioneDaAprire> sezioniDaAprire;
    std::vector<VoceDaAprire> voci;  // in order
    std::vector<Tratto> tratti;
    for (const Sezione& s : sezioni) {
        if (!s.delPannello(pa)) continue;
        std::vector<Voce> tutte = vociDi(s, pa);
        TrattiSezione sagoma(s, a, tutte);
        const size_t prima = voci.size();
        const size_t campi = sagoma.primo() ? campiConValore(*sagoma.primo()).size() : 0;
        for (size_t k = 0; k < tutte.size(); ++k) {
            if (sagoma.derivabili()) {
                sagoma.trattiDi(tutte[k], tratti);
                if (trattiUguali(tratti, a, b)) continue;
            }
            voci.push_back({sezioniDaAprire.size(), k, campi});
        }
        if (voci.size() > prima)
            sezioniDaAprire.push_back({&s, std::move(tutte), std::move(sagoma)});
    }

    // The items are compared in parts of about equal work (counted in fields), each on a core
    // of its own: the editors opened read the documents and the declarations, and each part
    // notes its own bits and fields, put together in order at the end. Part p takes the items
    // from inizi[p] to inizi[p + 1].
    const size_t nParti = partiPer(voci.size(), partiChieste);
    std::vector<ParteConfronto> parti;
    parti.reserve(nParti);
    for (size_t p = 0; p < nParti; ++p) parti.emplace_back(a);
    std::vector<size_t> inizi(nParti + 1, voci.size());
    {
        size_t totale = 0, fatti = 0;
        for (const VoceDaAprire& v : voci) totale += v.campi + 1;
        inizi[0] = 0;
        for (size_t i = 0, p = 1; i < voci.size() && p < nParti; ++i) {
            fatti += voci[i].campi + 1;
            if (fatti * nParti >= totale * p) inizi[p++] = i + 1;
        }
    }
    // Room for every field that may differ, made at once: the records of two unrelated
    // documents run to hundreds of thousands, and a vector grown by doubling copies them. The
    // first part's holds them all, so that the others are only moved in after it.
    size_t servono = 0;
    for (size_t p = nParti; p-- > 0;) {
        size_t n = 0;
        for (size_t i = inizi[p]; i < inizi[p + 1]; ++i) n += voci[i].campi;
        servono += n;
        parti[p].campi.reserve(p == 0 ? servono : n);
    }
    std::vector<std::exception_ptr> errori(nParti);
    auto confrontaParte = [&](size_t p) {
        try {
            for (size_t i = inizi[p]; i < inizi[p + 1]; ++i)
                confrontaVoce(sezioniDaAprire[voci[i].sezione], voci[i].voce, a, b, parti[p]);
        } catch (...) {
            errori[p] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> altre;
        for (size_t p = 1; p < nParti; ++p) altre.emplace_back(confrontaParte, p);
        confrontaParte(0);
    }
    for (const std::exception_ptr& e : errori)
        if (e) std::rethrow_exception(e);

    r.campi = std::move(parti[0].campi);
    for (size_t p = 1; p < nParti; ++p) {
        r.campi.insert(r.campi.end(), std::make_move_iterator(parti[p].campi.begin()),
                       std::make_move_iterator(parti[p].campi.end()));
        parti[0].dichiarati.unisci(parti[p].dichiarati);
    }
    confrontaByte(a, b, parti[0].dichiarati, r.byte);
    return r;
}

}  // namespace talven::editors
