#include "editors/pattern/CampiNominati.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "editors/pattern/Numeri.h"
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
        int n = d.numero(p);
        for (const Voce& v : r)
            for (int k = 1; k <= n; ++k) {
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
    for (int n : v) r += (r.empty() ? "" : "/") + std::to_string(n);
    return r;
}

std::string intervalloVoci(const Sezione& s, const Pannello& p) {
    std::string r;
    for (const DimensioneVoci& d : s.voci)
        r += (r.empty() ? "" : "/") + std::string("1-") + std::to_string(d.numero(p));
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
        if (!n || *n < 1 || *n > 100000) {
            errore = "\"" + std::string(testo) + "\" is not an item number (1, 2, ... or 3/5)";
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
        if (cercata[k] > s.voci[k].numero(p)) {
            errore = "item " + std::string(testo) + " is outside " + intervalloVoci(s, p) +
                     " on this panel";
            return std::nullopt;
        }
    std::vector<Voce> r;
    for (const Voce& v : vociDi(s, p))
        if (std::equal(cercata.begin(), cercata.end(), v.begin())) r.push_back(v);
    return r;
}

std::vector<CampoMostrato> campiMostrati(const ModelloEditore& m, bool grezzo) {
    std::vector<CampoMostrato> r;
    for (const DefCampo& c : m.definizione().campi) {
        if (!c.tipo->haValore() || !m.delPannello(c)) continue;
        std::string didascalia = m.etichetta(c);
        if (!c.unita.empty())
            didascalia += " (" + (c.idUnita > 0 ? testoLingua(c.unita, c.idUnita) : c.unita) + ")";
        r.push_back({c.chiave, didascalia, c.riquadro.empty() ? "" : m.testoRiquadro(c.riquadro),
                     grezzo ? m.grezzo(c.chiave) : m.testoCampo(c.chiave)});
    }
    return r;
}

std::string didascaliaConRiquadro(const CampoMostrato& c) {
    if (c.riquadro.empty()) return c.didascalia;
    if (c.didascalia.empty() || c.didascalia == c.riquadro) return c.riquadro;
    return c.riquadro + " / " + c.didascalia;
}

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
    for (const Assegnazione& x : a) {
        const DefCampo& c = m.campo(x.campo);
        if (!m.abilitato(c) || (!c.riquadro.empty() && !m.riquadroAbilitato(c.riquadro)))
            return "field \"" + x.campo + "\" cannot be changed with the values the item has now";
        m.impostaTesto(x.campo, x.valore);
        if (auto e = c.tipo->errore(m.valore(x.campo), m.contesto())) return x.campo + ": " + *e;
        m.cambiato(x.campo);
    }
    // The rules may have changed a value given on the line: what was given wins.
    for (const Assegnazione& x : a) m.impostaTesto(x.campo, x.valore);
    // What was given is stored whole or not at all: a refusal of one field refuses the change.
    if (auto e = m.conferma(canale, true)) return e->chiave + ": " + e->messaggio;
    return std::nullopt;
}

namespace {

// The bits every section declares, by block: (area, record, offset) -> bits.
using Dichiarati = std::map<std::tuple<Area, int, uint32_t>, uint8_t>;

struct Blocco {
    Area area;
    int record;
    std::string nome;
};

std::vector<std::string> righeDi(const std::string& testo) {
    std::vector<std::string> r;
    size_t inizio = 0;
    for (size_t fine; (fine = testo.find('\n', inizio)) != std::string::npos; inizio = fine + 1)
        r.push_back(testo.substr(inizio, fine - inizio));
    r.push_back(testo.substr(inizio));
    return r;
}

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

std::span<uint8_t> bytesDi(DocumentoTalven& d, const Blocco& b) {
    return Immagine(d).conRecord(b.area, b.record).blocco(b.area);
}

void confrontaByte(DocumentoTalven& a, DocumentoTalven& b, const Dichiarati& dichiarati,
                   std::vector<DifferenzaByte>& r) {
    for (const Blocco& blocco : blocchiDi(a)) {
        std::span<uint8_t> x = bytesDi(a, blocco), y = bytesDi(b, blocco);
        DifferenzaByte corrente;
        bool aperta = false;
        auto chiudi = [&] {
            if (aperta) r.push_back(std::move(corrente));
            corrente = {};
            aperta = false;
        };
        for (uint32_t i = 0; i < x.size() && i < y.size(); ++i) {
            auto it = dichiarati.find({blocco.area, blocco.record, i});
            uint8_t liberi = uint8_t(~(it == dichiarati.end() ? 0 : it->second));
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

}  // namespace

Confronto confronta(DocumentoTalven& a, DocumentoTalven& b, const std::vector<Sezione>& sezioni) {
    Confronto r;
    Pannello pa = pannelloDi(a);
    Dichiarati dichiarati;
    for (const Sezione& s : sezioni) {
        if (!s.delPannello(pa)) continue;
        for (const Voce& v : vociDi(s, pa)) {
            auto ma = s.apri(a, v, {});
            auto mb = s.apri(b, v, {});
            for (const auto& [dove, bits] : ma->impronta())
                dichiarati[{dove.first, ma->immagine().record(dove.first), dove.second}] |= bits;
            std::vector<CampoMostrato> ca = campiMostrati(*ma), cb = campiMostrati(*mb);
            for (size_t k = 0; k < ca.size() && k < cb.size(); ++k) {
                if (ca[k].valore == cb[k].valore) continue;
                // A value of several lines (a computed list) differs line by line.
                std::vector<std::string> la = righeDi(ca[k].valore), lb = righeDi(cb[k].valore);
                for (size_t n = 0; n < std::max(la.size(), lb.size()); ++n) {
                    std::string x = n < la.size() ? la[n] : "", y = n < lb.size() ? lb[n] : "";
                    if (x != y)
                        r.campi.push_back(
                            {s.nome, testoVoce(v), ca[k].nome, ca[k].didascalia, x, y});
                }
            }
        }
    }
    confrontaByte(a, b, dichiarati, r.byte);
    return r;
}

}  // namespace talven::editors
