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

}  // namespace talven::editors
