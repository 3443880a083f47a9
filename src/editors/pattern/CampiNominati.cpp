#include "editors/pattern/CampiNominati.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

#include "editors/pattern/Immagine.h"
#include "editors/pattern/Numeri.h"
#include "editors/pattern/TrattiCampi.h"
#include "model/DocumentoTalven.h"
#include "text/Lingua.h"

namespace talven::editors {

Sezione sezioneSingola(
    std::string nome, std::string titolo, Pannelli pannelli,
    std::function<std::unique_ptr<ModelloEditore>(DocumentoTalven&, std::function<void()>)> apri) {
    return {std::move(nome),
            std::move(titolo),
            0,
            pannelli,
            {},
            [apri = std::move(apri)](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                return apri(d, std::move(segna));
            }};
}

Sezione sezioneNumerata(
    std::string nome, std::string titolo, Pannelli pannelli, DimensioneVoci voci,
    std::function<std::unique_ptr<ModelloEditore>(DocumentoTalven&, int, std::function<void()>)>
        apri) {
    return {
        std::move(nome),
        std::move(titolo),
        0,
        pannelli,
        {std::move(voci)},
        [apri = std::move(apri)](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
            return apri(d, v[0], std::move(segna));
        }};
}

std::vector<Voce> vociDi(const Sezione& s, const Pannello& p) {
    std::vector<Voce> r{Voce{}};
    for (const DimensioneVoci& d : s.voci) {
        std::vector<Voce> nuove;
        const int primo = d.primoDi(p), n = d.numero(p);
        for (const Voce& v : r)
            for (int k = primo; k < primo + n; ++k) {
                Voce w = v;
                w.push_back(k);
                nuove.push_back(std::move(w));
            }
        r = std::move(nuove);
    }
    return r;
}

std::string testoVoce(const Voce& v) {
    std::string r;
    for (int n : v) {
        if (!r.empty()) r += '/';
        r += std::to_string(n);
    }
    return r;
}

std::string intervalloVoci(const Sezione& s, const Pannello& p) {
    std::string r;
    for (const DimensioneVoci& d : s.voci) {
        const int primo = d.primoDi(p);
        if (!r.empty()) r += '/';
        r += std::to_string(primo);
        r += '-';
        r += std::to_string(primo + d.numero(p) - 1);
    }
    return r;
}

std::optional<std::vector<Voce>> leggiVoci(const Sezione& s, const Pannello& p,
                                           std::string_view testo, std::string& errore) {
    Voce cercata;
    if (testo.empty()) {
        errore = "name an item: " + intervalloVoci(s, p);
        return std::nullopt;
    }
    size_t inizio = 0;
    while (inizio <= testo.size() && !testo.empty()) {
        size_t fine = testo.find('/', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        auto n = interoDigitato(testo.substr(inizio, fine - inizio));
        if (!n || *n < 0 || *n > 100000) {
            errore = std::string(1, '"').append(testo).append(
                "\" is not an item number (1, 2, ... or 3/5)");
            return std::nullopt;
        }
        cercata.push_back(int(*n));
        inizio = fine + 1;
    }
    if (cercata.size() > s.voci.size()) {
        errore = s.voci.empty() ? "section " + s.nome + " has no item numbers"
                                : "section " + s.nome + " has items " + intervalloVoci(s, p);
        return std::nullopt;
    }
    for (size_t k = 0; k < cercata.size(); ++k)
        if (cercata[k] < s.voci[k].primoDi(p) ||
            cercata[k] >= s.voci[k].primoDi(p) + s.voci[k].numero(p)) {
            errore = "item " + std::string(testo) + " is outside " + intervalloVoci(s, p) +
                     " on this panel";
            return std::nullopt;
        }
    std::vector<Voce> r;
    for (const Voce& v : vociDi(s, p))
        if (std::equal(cercata.begin(), cercata.end(), v.begin())) r.push_back(v);
    return r;
}

namespace {

// The fields that show a value on the item's panel, in the editor's order.
std::vector<const DefCampo*> campiConValore(const ModelloEditore& m) {
    std::vector<const DefCampo*> r;
    for (const DefCampo& c : m.definizione().campi)
        if (c.tipo->haValore() && m.delPannello(c)) r.push_back(&c);
    return r;
}

// A field's caption in the current language, with its unit.
std::string didascaliaDi(const ModelloEditore& m, const DefCampo& c) {
    std::string didascalia = m.etichetta(c);
    if (!c.unita.empty())
        didascalia += " (" + (c.idUnita > 0 ? testoLingua(c.unita, c.idUnita) : c.unita) + ")";
    return didascalia;
}

}  // namespace

std::vector<CampoMostrato> campiMostrati(const ModelloEditore& m, bool grezzo) {
    std::vector<CampoMostrato> r;
    for (const DefCampo* c : campiConValore(m))
        r.push_back({c->chiave, didascaliaDi(m, *c),
                     c->riquadro.empty() ? "" : m.testoRiquadro(c->riquadro),
                     grezzo ? m.grezzo(c->chiave) : m.testoCampo(c->chiave)});
    return r;
}

std::vector<CampoMostrato> intestazioniMostrate(const ModelloEditore& m) {
    std::vector<CampoMostrato> r;
    for (const Intestazione& i : m.definizione().intestazioni)
        r.push_back({{},
                     i.idCatalogo > 0 ? testoLingua(i.didascalia, i.idCatalogo) : i.didascalia,
                     {},
                     i.valore});
    return r;
}

std::string didascaliaConRiquadro(const CampoMostrato& c) {
    if (c.riquadro.empty()) return c.didascalia;
    if (c.didascalia.empty() || c.didascalia == c.riquadro) return c.riquadro;
    return c.riquadro + " / " + c.didascalia;
}

namespace {

// The bytes of the document an item covers, put back when a change is refused after something
// was stored (an editor that stores each change at once, a parent's OK).
class Istantanea {
  public:
    explicit Istantanea(const ModelloEditore& m) : immagine_(m.radice().immagine()) {
        for (const auto& [dove, bits] : m.impronta()) {
            std::span<uint8_t> b = immagine_.blocco(dove.first);
            if (dove.second < b.size()) byte_.push_back({dove.first, dove.second, b[dove.second]});
        }
    }
    void ripristina() const {
        for (const Byte& x : byte_) immagine_.blocco(x.area)[x.offset] = x.valore;
    }

  private:
    struct Byte {
        Area area;
        uint32_t offset;
        uint8_t valore;
    };
    const Immagine& immagine_;
    std::vector<Byte> byte_;
};

// A value as given on the line: the number and the text its field shows for it.
struct Dato {
    std::string chiave;
    int64_t numero;
    bool valido;
    std::string mostrato;
};
Dato datoDi(const ModelloEditore& m, const std::string& chiave) {
    const Valore& v = m.valore(chiave);
    return {chiave, v.numero, v.valido, m.testoCampo(chiave)};
}
bool invariato(const ModelloEditore& m, const Dato& d) {
    const Valore& v = m.valore(d.chiave);
    return v.numero == d.numero && v.valido == d.valido && m.testoCampo(d.chiave) == d.mostrato;
}

// A field given on the line that a rule has changed since it was given: the message that
// refuses the change, naming both fields. `regola` is the field whose value ran the rule, as it
// was changed (`allaModifica`) or as OK found it.
std::optional<std::string> conflitto(const ModelloEditore& m, const std::vector<Dato>& dati,
                                     const std::string& regola, bool allaModifica = true) {
    for (const Dato& d : dati) {
        const std::string& chiave = d.chiave;
        if (chiave == regola || invariato(m, d)) continue;
        if (m.siEscludono(chiave, regola))
            return chiave + " e " + regola + " si escludono a vicenda";
        if (!allaModifica) return regola + " cambia anche " + chiave;
        return regola + " cambia anche " + chiave + ": indicare " + chiave + " dopo " + regola;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> impostaCampi(ModelloEditore& m, const std::vector<Assegnazione>& a,
                                        bool grezzo, UserChannel* canale) {
    for (const Assegnazione& x : a) {
        if (!m.presente(x.campo) || !m.campo(x.campo).tipo->haValore())
            return "no field \"" + x.campo + "\" in this section";
        const DefCampo& c = m.campo(x.campo);
        if (!m.delPannello(c)) return "field \"" + x.campo + "\" does not exist on this panel";
        if (!c.tipo->memorizzato() || (!grezzo && (c.soloLettura || m.definizione().soloLettura)))
            return "field \"" + x.campo + "\" is read-only";
    }
    if (grezzo) {
        // Raw values go to the image as they are: nothing of the editor runs.
        for (const Assegnazione& x : a)
            if (auto e = m.impostaGrezzo(x.campo, x.valore)) return x.campo + ": " + *e;
        return std::nullopt;
    }
    m.testiDaRigaDiComando();
    // As the dialog: each value in the order given, the rules after each. A rule that changes a
    // value the line gives refuses the whole change; so does any refusal, and what was stored on
    // the way is put back.
    const Istantanea prima(m);
    auto rifiuta = [&](std::string messaggio) -> std::optional<std::string> {
        prima.ripristina();
        return messaggio;
    };
    std::vector<Dato> dati;
    for (const Assegnazione& x : a) {
        const DefCampo& c = m.campo(x.campo);
        if (!m.abilitato(c) || (!c.riquadro.empty() && !m.riquadroAbilitato(c.riquadro)))
            return rifiuta("field \"" + x.campo +
                           "\" cannot be changed with the values the item has now");
        m.impostaTesto(x.campo, x.valore);
        if (auto e = m.erroreValore(x.campo)) return rifiuta(x.campo + ": " + *e);
        m.cambiato(x.campo);
        if (auto e = conflitto(m, dati, x.campo)) return rifiuta(*e);
        std::erase_if(dati, [&](const Dato& d) { return d.chiave == x.campo; });
        dati.push_back(datoDi(m, x.campo));
    }
    // The rules OK runs again before it stores.
    for (const Regola& r : m.definizione().regole)
        if (r.tipo == Regola::QuandoCambia && r.suOk) {
            r.azione(m);
            if (auto e = conflitto(m, dati, r.sorgente, false)) return rifiuta(*e);
        }
    // What was given is stored whole or not at all: a refusal of one field refuses the change.
    if (auto e = m.conferma(canale, true)) return rifiuta(e->chiave + ": " + e->messaggio);
    // A sub-dialog's values must survive its parent's OK (which may drop them by its own rule).
    if (const ModelloEditore* genitore = m.genitore())
        for (const Dato& d : dati)
            if (m.campo(d.chiave).tipo->numeroDelCampo() &&
                m.memorizzato(d.chiave).numero != d.numero)
                return rifiuta(d.chiave + ": OK di \"" + genitore->titolo() +
                               "\" non lo memorizza");
    return std::nullopt;
}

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
            if (aperta) r.push_back(std::move(corrente));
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

Confronto confronta(DocumentoTalven& a, DocumentoTalven& b, const std::vector<Sezione>& sezioni) {
    Confronto r;
    Pannello pa = pannelloDi(a);
    // Every value shown is read from the image: equal images show equal values.
    if (blocchiUguali(a, b)) return r;
    Dichiarati dichiarati(a);
    std::vector<Tratto> tratti;
    for (const Sezione& s : sezioni) {
        if (!s.delPannello(pa)) continue;
        const std::vector<Voce> voci = vociDi(s, pa);
        TrattiSezione sagoma(s, a, voci);
        // What an item shows is read from its declared bits: where those are equal in both
        // documents, so is every value shown, and no editor need open. The bytes of its fields'
        // positions tell at once for most items, found without an editor where the section's
        // items follow its first; the declared bits themselves for the rest, noted for the byte
        // comparison on the way.
        std::vector<const Voce*> daAprire;
        for (const Voce& v : voci) {
            if (sagoma.derivabili()) {
                sagoma.trattiDi(v, tratti);
                if (trattiUguali(tratti, a, b)) continue;
            }
            daAprire.push_back(&v);
        }
        // Room for every field of every item that may differ, grown as a vector grows: the
        // records of two unrelated documents run to hundreds of thousands.
        if (sagoma.primo() && !daAprire.empty()) {
            const size_t servono =
                r.campi.size() + daAprire.size() * campiConValore(*sagoma.primo()).size();
            if (servono > r.campi.capacity())
                r.campi.reserve(std::max(servono, 2 * r.campi.capacity()));
        }
        for (const Voce* pv : daAprire) {
            const Voce& v = *pv;
            std::unique_ptr<ModelloEditore> ma =
                sagoma.primo() && v == voci.front() ? std::move(sagoma.primo()) : s.apri(a, v, {});
            const bool calcolati = haCampiCalcolati(*ma);
            if (!sagoma.derivabili() && !calcolati && sagoma.contenuta() &&
                trattiUguali(trattiDeiCampi(*ma), a, b))
                continue;
            if (!segnaEConfronta(*ma, a, b, dichiarati) && !calcolati) continue;
            // What the item shows in the first document, then the same editor moved onto the
            // second (one declaration built, not two), or one opened there.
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
            for (size_t k = 0; k < ca.size() && k < cb.size(); ++k) {
                const std::string& chiave = ca[k]->chiave;
                std::string& x = xa[k];
                std::string y = mb.testoCampo(*cb[k]);
                if (x == y) {
                    // A value shown alike may be stored otherwise (a user code shows only that
                    // it is there): listed all the same, so that no change goes unseen.
                    if (ca[k]->tipo->memorizzato() &&
                        memorizzatoDiverso(ia, *ca[k], mb.immagine(), *cb[k], indice))
                        r.campi.push_back({s.nome, voce, chiave,
                                           didascalie[k] + " " + kValoreMemorizzatoDiverso,
                                           std::move(x), std::move(y)});
                    continue;
                }
                if (x.find('\n') == std::string::npos && y.find('\n') == std::string::npos) {
                    r.campi.push_back({s.nome, voce, chiave, std::move(didascalie[k]), std::move(x),
                                       std::move(y)});
                    continue;
                }
                // A value of several lines (a computed list) differs line by line.
                std::vector<std::string> la = righeDi(x), lb = righeDi(y);
                for (size_t n = 0; n < std::max(la.size(), lb.size()); ++n) {
                    std::string rx = n < la.size() ? la[n] : "", ry = n < lb.size() ? lb[n] : "";
                    if (rx != ry) r.campi.push_back({s.nome, voce, chiave, didascalie[k], rx, ry});
                }
            }
        }
    }
    confrontaByte(a, b, dichiarati, r.byte);
    return r;
}

}  // namespace talven::editors
