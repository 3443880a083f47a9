/*
 * Gives each terminal- or user-indexed table of the main image one place per panel, as a Tabella
 * of row 0's position, the step between rows and a row count clipped to the terminals the panel
 * takes, so editors that share a table touch the same bytes and stop at its end. campiRighe turns
 * a Tabella into one field per row. righeNumerate and righeTerminali turn those field names into a
 * numbered list, and listaInsiemi chains both and adds the list's actions. Row actions capture the
 * field names by value and change the editor only through impostaNumero. ripristinaTutte reads
 * each default from a reset image built once.
 */
#include "editors/security/TabelleTerminali.h"

#include <algorithm>

#include "editors/pattern/ModelloEditore.h"
#include "editors/security/ScelteValori.h"
#include "model/DocumentoTalven.h"
#include "model/LimitiPeriferiche.h"
#include "model/MappaImmagine.h"
#include "model/Predefiniti.h"
#include "text/Gruppi.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {
uint32_t dove(const Pannello& p, size_t korval, size_t vestra) {
    return uint32_t(p.vestra ? vestra : korval);
}
// Rows a panel shows of a table of `korval` or `vestra` entries: one per terminal it takes, and
// never more than the table holds.
int righeTerminali(const Pannello& p, int korval, int vestra) {
    // The smaller of the panel's terminals and the table's size: a panel taking 4 terminals gets
    // min(4, 32) = 4 rows of a 32-entry Korval table, and a 256-terminal Vestra gets min(256, 64)
    // = 64 rows of gruppiAttivabili. A size of 0 gives no rows, which is how evidenziazioneStato
    // hides itself on Korval and terminaliAccessoEsterno on Vestra.
    return std::min(terminaliDi(p), p.vestra ? vestra : korval);
}
}  // namespace

int terminaliDi(const Pannello& p) {
    return terminaliDelModello(p.vestra, p.lite);
}

Tabella gruppiTerminale(const Pannello& p) {
    return {at(dove(p, korval::kGruppiTerminale, vestra::kGruppiTerminale), 4), 4,
            righeTerminali(p, 32, 256)};
}

Tabella gruppiAttivabili(const Pannello& p) {
    return {at(dove(p, korval::kGruppiAttivabiliTerminale, vestra::kGruppiAttivabiliTerminale), 4),
            4, righeTerminali(p, 32, 64)};
}

Tabella uscitaTerminale(const Pannello& p) {
    // The width differs by panel (u32 on Vestra, u16 on Korval), so both the position's size and
    // the step change, not only the offset.
    if (p.vestra) return {at(vestra::kUscitaTerminale, 4), 4, righeTerminali(p, 32, 256)};
    return {at(korval::kUscitaTerminale, 2), 2, righeTerminali(p, 32, 256)};
}

Tabella evidenziazioneStato(const Pannello& p) {
    // The position is the Vestra one on both panels, but Korval gets 0 rows, so it is never read
    // there; bits(0x01) keeps the other bits of each byte untouched.
    return {at(vestra::kOpzioneDisplayTerminale, 1).bits(0x01), 1, righeTerminali(p, 0, 256)};
}

Tabella terminaliUtente(const Pannello& p) {
    // Not clipped by terminals: one row per user, a fixed 500 on Vestra and 100 on Korval.
    return {at(dove(p, korval::kTerminaliUtente, vestra::kTerminaliUtente), 4), 4,
            p.vestra ? 500 : 100};
}

Tabella terminaliAccessoEsterno(const Pannello& p) {
    // A bit table: the step counts elements, so row k is bit element k from element 0.
    return {bitTabella(korval::kTerminaliAccessoEsterno, 0), 1, righeTerminali(p, 32, 0)};
}

uint32_t valoreNuovoDocumento(const Pannello& p, const Posizione& pos) {
    // Each main image as a new document lays it, made once.
    static const auto korval = [] {
        // Each image is built and reset only on the first call, as a function-local static whose
        // initialisation C++ runs once, and is kept for the rest of the program.
        auto b = std::make_unique<ProgKorval>();
        ripristinaProgKorval(*b);
        return b;
    }();
    static const auto vestra = [] {
        auto b = std::make_unique<ProgVestra>();
        ripristinaProgVestra(*b);
        return b;
    }();
    std::span<uint8_t> blocco =
        p.vestra ? std::span<uint8_t>(vestra->byte) : std::span<uint8_t>(korval->byte);
    // A throwaway Immagine of panel p with the reset block as its main area; pos already points at
    // the row's own place, so it is read at index 0.
    return Immagine(p).conBlocco(Area::Principale, blocco).leggi(pos, 0);
}

Posizione opzioniCentrale(const Pannello& p) {
    return at(dove(p, korval::kOpzioni, vestra::kOpzioni), 1);
}

Posizione terminaliTagra(const Pannello& p) {
    return at(dove(p, korval::kTerminaliTagra, vestra::kTerminaliTagra), 4);
}

Posizione terminaliSottoCodice(const Pannello& p) {
    return at(dove(p, korval::kTerminaliSottoCodice, vestra::kTerminaliSottoCodice), 4);
}

Posizione stringaDisplay(const Pannello& p) {
    return byteA(dove(p, korval::kStringaDisplay, vestra::kStringaDisplay), 20);
}

std::string rigaTerminale(int numero, const std::string& testo) {
    // Uses testo() of the caption, while didascaliaTerminale uses its Italian text; number 5 and
    // "x" give the caption, "5", a tab and "x".
    return kTerminaleNr.testo() + std::to_string(numero) + "\t" + testo;
}

DefScelta sceltaSettoriGruppi(std::string pulsante, int idPulsante) {
    DefScelta s;
    s.tipo = kSceltaSettori;
    s.pulsante = std::move(pulsante);
    s.idPulsante = idPulsante;
    s.testo = [](uint32_t v, const Contesto&) { return testoGruppi(v); };
    // The inverse of testo: the group text is parsed back into a set by gruppiScelti.
    s.daTesto = [](std::string_view t, const Contesto&) { return valoreScelto(gruppiScelti(t)); };
    return s;
}

std::string nessunTerminale(int id) {
    return testoLingua("Nessun terminale é stato selezionato", id);
}

DefScelta sceltaTerminaliTutti() {
    DefScelta s = sceltaTerminali();
    s.pulsante = "Varia";
    s.idPulsante = 0;
    s.testo = [](uint32_t v, const Contesto&) {
        // Only the value with all 32 bits set shows "TUTTI"; any other set is shown by
        // testoInsieme.
        return v == 0xFFFFFFFFu ? testoLingua("TUTTI", 763) : testoInsieme(v);
    };
    // The inherited parser is copied out first, so the new lambda can fall back to it; capturing
    // s.daTesto itself would call the replacement.
    auto insieme = s.daTesto;
    s.daTesto = [insieme](std::string_view t, const Contesto& c) {
        // Both the Italian literal and the catalogue text map back to all bits set, so a text
        // shown in either language parses.
        if (t == "TUTTI" || t == testoLingua("TUTTI", 763)) return valoreScelto(0xFFFFFFFFu);
        return insieme(t, c);
    };
    return s;
}

std::vector<std::string> campiRighe(std::vector<DefCampo>& campi, const std::string& prefisso,
                                    const Tabella& t, const CreaCampoRiga& crea,
                                    const std::string& riquadro) {
    std::vector<std::string> nomi;
    // Prefix "gruppi" and 3 rows give gruppi1..gruppi3 at t.riga(0..2) with numbers 1..3; 0 rows
    // add nothing and return no names.
    for (int k = 0; k < t.righe; ++k) {
        std::string chiave = prefisso + std::to_string(k + 1);
        campi.push_back(crea(chiave, t.riga(k), k + 1));
        // Set after crea returns, so the box given here wins over any box crea set.
        campi.back().riquadro = riquadro;
        nomi.push_back(std::move(chiave));
    }
    return nomi;
}

DefRighe righeNumerate(std::vector<std::string> campi, Didascalia numero,
                       std::string nessunaSelezione) {
    DefRighe r;
    r.campi = std::move(campi);
    // The names are copied into the lambda, so the row text does not depend on r staying alive; k
    // indexes them unchecked and must be below their count.
    r.riga = [nomi = r.campi, numero](const ModelloEditore& m, int k) {
        return numero.testo() + std::to_string(k + 1) + "\t" + m.testoCampo(nomi[size_t(k)]);
    };
    r.doppioClic = 0;
    r.nessunaSelezione = std::move(nessunaSelezione);
    return r;
}

DefRighe righeTerminali(std::vector<std::string> campi, std::string nessunaSelezione) {
    return righeNumerate(std::move(campi), kTerminaleNr, std::move(nessunaSelezione));
}

std::string didascaliaTerminale(int numero) {
    return kTerminaleNr.italiano + std::to_string(numero);
}

std::vector<std::string> listaInsiemi(std::vector<DefCampo>& campi, const std::string& chiave,
                                      const std::string& prefisso, const Tabella& t,
                                      const std::string& riquadro, const DefScelta& s,
                                      std::string nessunaSelezione, bool conResetTutto) {
    auto nomi = campiRighe(
        campi, prefisso, t,
        [&s](std::string k, Posizione pos, int n) {
            // Every row field is captioned "Terminale nr." n, whatever the table indexes.
            return scelta(std::move(k), pos, didascaliaTerminale(n), 0, s);
        },
        riquadro);
    DefRighe r = righeTerminali(nomi, std::move(nessunaSelezione));
    // This action only marks sceglie and has no esegui, so "Varia" opens the selected row's
    // chooser.
    r.azioni = {variaConScelta()};
    if (conResetTutto) r.azioni.push_back(ripristinaTutte(nomi));
    // The row fields were added to campi first; the list field, keyed `chiave`, goes into the same
    // box after them.
    inRiquadro(campi, riquadro, {righe(chiave, "", 0, std::move(r))});
    return nomi;
}

namespace {
// A button of a row list that changes the editor's values of the rows through `fa`.
AzioneRighe azione(std::string didascalia, int id, bool richiedeRiga,
                   std::function<void(ModelloEditore&, int riga)> fa) {
    AzioneRighe a;
    a.didascalia = std::move(didascalia);
    a.idCatalogo = id;
    a.richiedeRiga = richiedeRiga;
    // Wraps fa so every action reports success and ignores the user channel.
    a.esegui = [fa = std::move(fa)](ModelloEditore& m, int riga, UserChannel&) {
        fa(m, riga);
        return true;
    };
    return a;
}
}  // namespace

AzioneRighe variaConScelta(std::string didascalia, int id) {
    AzioneRighe a;
    a.didascalia = std::move(didascalia);
    a.idCatalogo = id;
    a.sceglie = true;
    return a;
}

AzioneRighe variaStato(std::vector<std::string> campi, std::string didascalia, int id) {
    return azione(std::move(didascalia), id, true,
                  [campi = std::move(campi)](ModelloEditore& m, int riga) {
                      // riga indexes the names unchecked; it is only reached with a row selected,
                      // as richiedeRiga is true.
                      const std::string& c = campi[size_t(riga)];
                      // Any nonzero code becomes 0 and 0 becomes 1: a stored 2 turns to 0.
                      m.impostaNumero(c, m.numero(c) ? 0 : 1);
                  });
}

AzioneRighe impostaRiga(std::vector<std::string> campi, std::string didascalia, int id,
                        int64_t valore) {
    return azione(std::move(didascalia), id, true,
                  [campi = std::move(campi), valore](ModelloEditore& m, int riga) {
                      m.impostaNumero(campi[size_t(riga)], valore);
                  });
}

AzioneRighe impostaTutte(std::vector<std::string> campi, std::string didascalia, int id,
                         int64_t valore) {
    return azione(std::move(didascalia), id, false,
                  [campi = std::move(campi), valore](ModelloEditore& m, int) {
                      for (const std::string& c : campi) m.impostaNumero(c, valore);
                  });
}

AzioneRighe ripristinaTutte(std::vector<std::string> campi) {
    return azione(kResetTutto.italiano, kResetTutto.id, false,
                  [campi = std::move(campi)](ModelloEditore& m, int) {
                      for (const std::string& c : campi)
                          m.impostaNumero(c, valoreNuovoDocumento(m.pannello(), m.campo(c).pos));
                  });
}

}  // namespace talven::editors
