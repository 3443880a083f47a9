/*
 * Describes the six timer tables as positions in the panel map: system timer events and
 * variations, output timer events and variations, and the per-group warnings and re-arming times.
 * For each table it builds an item editor, the reset layout and texts of its summary list, and the
 * list rows. Offsets and counts come from `mappaPannello`, so the same code serves Vestra and
 * Korval. `definizioneTimer` is the one switch that `apriTimer` and the section table both go
 * through. `RiassuntoTimer` takes its item count, reset layout, texts and config from the same
 * table choice. Editors open on the whole image with the item index, and each `Posizione` stride
 * selects that item's record.
 */
#include "editors/security/Timer.h"

#include <stdexcept>

#include "editors/security/Gruppi.h"
#include "editors/security/MappaPannello.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "text/Gruppi.h"
#include "text/Lingua.h"
#include "text/Orari.h"
#include "text/Riferimenti.h"

namespace talven::editors {

namespace {

// The on/off bits of the system timer: bit n for event (variation) n, 1 = "Accensione".
uint32_t bitEventi(const Pannello& p) {
    // Vestra and Korval keep the on/off bit table in different places. Bit n of that table belongs
    // to item n, as read by `bitTabella(..., 0)` with the item index.
    return uint32_t(p.vestra ? vestra::kBitEventiTimer : korval::kBitEventiTimer);
}
uint32_t bitVariazioni(const Pannello& p) {
    return uint32_t(p.vestra ? vestra::kBitVariazioniTimer : korval::kBitVariazioniTimer);
}

// Where each record lies.
Posizione orarioEvento(const Pannello& p) {
    // The third argument is the stride: event i reads 2 bytes at `eventiTimer + i ×
    // kDimEventoTimer`. Its groups take 4 bytes from offset 4 of the same record.
    return at(uint32_t(mappaPannello(p).eventiTimer), 2, kDimEventoTimer);
}
Posizione gruppiEvento(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).eventiTimer) + 4, 4, kDimEventoTimer);
}
Posizione dataVariazione(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).variazioniTimer), 2, kDimVariazioneTimer);
}
Posizione gruppiVariazione(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).variazioniTimer) + 4, 4, kDimVariazioneTimer);
}
Posizione orarioEventoUscite(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).eventiTimerUscite), 2, kDimEventoTimerUscite);
}
Posizione azioneEventoUscite(const Pannello& p) {
    // The output-timer records hold the time in bytes 0..1 and the action word in bytes 2..3.
    return at(uint32_t(mappaPannello(p).eventiTimerUscite) + 2, 2, kDimEventoTimerUscite);
}
Posizione dataVariazioneUscite(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).variazioniTimerUscite), 2, kDimVariazioneTimerUscite);
}
Posizione azioneVariazioneUscite(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).variazioniTimerUscite) + 2, 2, kDimVariazioneTimerUscite);
}
Posizione minutiAnticipo(const Pannello& p) {
    // The per-group tables store a single value per group: one byte of warning minutes, two bytes
    // of warning output and two bytes of re-arming minutes.
    return at(uint32_t(mappaPannello(p).anticipoMinuti), 1, 1);
}
Posizione uscitaAnticipo(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).anticipoUscite), 2, 2);
}
Posizione minutiRiattivazione(const Pannello& p) {
    return at(uint32_t(mappaPannello(p).riattivazioneTimer), 2, 2);
}

// Bits of the action word `azione`: the output (bits 0..11 and 15), activation (14), the time
// is the sunrise or sunset (13, Korval events), at sunset (12).
constexpr uint32_t kBitsUscita = 0x8FFF;
constexpr uint32_t kAttivaTimer = 0x4000;
constexpr uint32_t kEffemeridiTimer = 0x2000;
constexpr uint32_t kTramonto = 0x1000;

// The radio values are the bit itself: 1 writes the bit set and 0 clear.
constexpr VoceLista kAccensione[] = {{1, "Accensione", 388}, {0, "Spegnimento", 389}};
constexpr VoceLista kEsegui[] = {{1, "Esegui ATTIVAZIONE", 0}, {0, "Esegui DISATTIVAZIONE", 0}};
constexpr VoceLista kAttivaDisattiva[] = {{1, "Attiva", 394}, {0, "Disattiva", 395}};
constexpr VoceLista kAlbaTramonto[] = {{0, "Esegui all'alba", 0}, {1, "Esegui al tramonto", 0}};
// One dash per group, matching what the groups field shows when it holds no group.
const std::string kNessunGruppo(32, '-');

// The value of a time of the week (its low 16 bits, the sunrise flag above them) or of a date
// that stands for no time.
bool senzaOrario(const Valore& v) {
    // Only the low 16 bits are compared, so a Korval time carrying the sunrise flag above them
    // still counts as unset. An invalid value never counts as unset.
    return v.valido && (v.numero & 0xFFFF) == kOrarioNonProgrammato;
}
bool senzaData(const Valore& v) {
    // Only byte 1 of the date is tested for 255. The reset writes 255 into both bytes.
    return v.valido && ((v.numero >> 8) & 0xFF) == 255;
}

// While `sorgente` stands for no time the fields take the given texts and take no input; OK
// stores them so ("DISATTIVATO" stores groups 0 however the item was loaded).
void vuotiSenza(DefEditore& e, const std::string& sorgente, bool (*vuoto)(const Valore&),
                std::vector<std::pair<std::string, std::string>> valori) {
    // Adds two rules: the listed fields are enabled only while the source holds a real time or
    // date, and when it becomes empty they are overwritten with the given texts. The lambda copies
    // `valori` and `sorgente`, so it does not depend on this call's arguments after it returns.
    std::vector<std::string> chiavi;
    for (const auto& [chiave, testo] : valori) chiavi.push_back(chiave);
    e.regole.push_back(abilitaSe(chiavi, sorgente, [vuoto](const Valore& v) { return !vuoto(v); }));
    e.regole.push_back(quandoCambia(
        sorgente,
        [sorgente, vuoto, valori](ModelloEditore& m) {
            if (!vuoto(m.valore(sorgente))) return;
            for (const auto& [chiave, testo] : valori) m.impostaTesto(chiave, testo);
        },
        true));
}

DefEditore eventoTimer(const Pannello& p, int i) {
    DefEditore e;
    e.titolo = "Programmazione evento timer";
    e.idTitolo = 385;
    // The heading shows the 1-based number, while `i` stays 0-based.
    e.intestazioni = {{"Numero evento", 386, std::to_string(i + 1)}};
    e.campi = {
        orarioSettimana("orario", orarioEvento(p), "Giorno", 34, FineSettimana::Disattivato),
        gruppi("gruppi", gruppiEvento(p), "Gruppi", 387),
        radio("accensione", bitTabella(bitEventi(p), 0), kAccensione),
    };
    // With "DISATTIVATO" chosen, the groups are forced to the empty text.
    vuotiSenza(e, "orario", senzaOrario, {{"gruppi", kNessunGruppo}});
    return e;
}

DefEditore variazioneTimer(const Pannello& p, int i) {
    DefEditore e;
    e.titolo = "Programmazione variazione timer";
    e.idTitolo = 566;
    e.intestazioni = {{"Numero variazione", 567, std::to_string(i + 1)}};
    e.campi = {
        data("data", dataVariazione(p), "Giorno", 34),
        gruppi("gruppi", gruppiVariazione(p), "Gruppi", 387),
        radio("accensione", bitTabella(bitVariazioni(p), 0), kAccensione),
    };
    vuotiSenza(e, "data", senzaData, {{"gruppi", kNessunGruppo}});
    return e;
}

DefEditore eventoTimerUscite(const Pannello& p, int i) {
    DefEditore e;
    e.titolo = "Programmazione evento timer uscite";
    e.idTitolo = 392;
    e.intestazioni = {{"Evento", 391, std::to_string(i + 1)}};
    // A single action word backs the sunrise/sunset, output and activation fields, each through
    // its own bit mask.
    Posizione azione = azioneEventoUscite(p);
    auto& c = e.campi;
    // On Korval the time may be the sunrise or sunset (bit 13 of the action word); a Vestra has
    // neither that nor "esegui sempre", and a value with bit 15 shows no day there.
    if (p.vestra)
        c.push_back(orarioSettimana("orario", orarioEventoUscite(p), "Giorno", 34,
                                    FineSettimana::NonEseguireMai));
    else
        c.push_back(orarioEffemeridi("orario", orarioEventoUscite(p), "Giorno", 34));
    inRiquadro(c, kRiquadroAlbaTramonto,
               {radio("tramonto", azione.bits(kTramonto), kAlbaTramonto).solo(Korval)});
    inRiquadro(c, kRiquadroAzioneTimer,
               {output("uscita", azione.bits(kBitsUscita), "Uscita", 393, 0x803F),
                radio("attivazione", azione.bits(kAttivaTimer), kEsegui)});
    // The time value carries the action word's flags above its low 16 bits. The box is enabled
    // only while bit 13 is there. Example: a value of (0x2000 << 16) | time enables it.
    e.regole.push_back(abilitaSe({kRiquadroAlbaTramonto}, "orario", [](const Valore& v) {
        return ((v.numero >> 16) & kEffemeridiTimer) != 0;
    }));
    // "non eseguire mai": no output, deactivation, sunrise (the whole action word 0).
    vuotiSenza(e, "orario", senzaOrario,
               {{"uscita", "0"}, {"attivazione", "0"}, {"tramonto", "0"}});
    // Bits 12..14 are rebuilt: a Vestra never keeps 12 and 13.
    e.ricostruiti = {azione.bits(kAttivaTimer | kEffemeridiTimer | kTramonto)};
    // Only the action box gets a caption id, id 0.
    e.idRiquadri = {{kRiquadroAzioneTimer, 0}};
    return e;
}

DefEditore variazioneTimerUscite(const Pannello& p, int i) {
    DefEditore e;
    e.titolo = "Programmazione variazione timer uscite";
    e.idTitolo = 568;
    e.intestazioni = {{"Variazione", 569, std::to_string(i + 1)}};
    Posizione azione = azioneVariazioneUscite(p);
    // A variation has no sunrise/sunset field. Still, the same three flag bits are listed as
    // rebuilt below, as for the events.
    e.campi = {
        data("data", dataVariazioneUscite(p), "Giorno", 34),
        output("uscita", azione.bits(kBitsUscita), "Uscita", 393, 0x803F),
        radio("attivazione", azione.bits(kAttivaTimer), kAttivaDisattiva),
    };
    // An empty date also clears the output and the activation choice.
    vuotiSenza(e, "data", senzaData, {{"uscita", "0"}, {"attivazione", "0"}});
    e.ricostruiti = {azione.bits(kAttivaTimer | kEffemeridiTimer | kTramonto)};
    return e;
}

DefEditore anticipoTimer(const Pannello& p, int i) {
    DefEditore e;
    e.titolo = "Segnale anticipo timer";
    // The heading shows the group number as the panel numbers its groups, not `i + 1`.
    e.intestazioni = {{"Anticipo gruppo", 0, std::to_string(numeroMostratoGruppo(p, i))}};
    e.campi = {
        numero("minuti", minutiAnticipo(p), "Minuti anticipo", 81, 0, 255),
        output("uscita", uscitaAnticipo(p), "Uscita anticipo", 83, 0x803F),
    };
    return e;
}

DefEditore riattivazioneTimer(const Pannello& p, int i) {
    DefEditore e;
    e.titolo = "Autoriattivazione timer";
    e.intestazioni = {
        {"Gruppo in autoriattivazione", 0, std::to_string(numeroMostratoGruppo(p, i))}};
    // 0..65535 fills the whole two-byte field.
    e.campi = {numero("minuti", minutiRiattivazione(p), "Ritardo autoriattivazione (minuti)", 0, 0,
                      65535)};
    return e;
}

// What a list of a summary shows and says.
struct Elenco {
    ConfigRiassunto config;
    Didascalia nessunaSelezione, nessunaSelezioneReset, conferma;
};

Elenco elenco(TabellaTimer t, const Pannello& p) {
    Elenco e;
    ConfigRiassunto& c = e.config;
    // None of the six lists offers copying.
    c.conCopia = false;
    switch (t) {
        case TabellaTimer::Eventi:
            c.intestazione = {"Eventi timer", 459};
            c.programma = {"Programma Evento timer", 461};
            c.ripristina = {"Reset  Evento timer", 462};
            c.ripristinaTutto = {"Reset     totale eventi", 463};
            c.progresso = {"Analisi eventi timer in corso...", 467};
            // Only the Vestra system-timer events use a progress step of 4; every other list keeps
            // the default.
            c.passoProgresso = p.vestra ? 4 : 1;
            e.nessunaSelezione =
                e.nessunaSelezioneReset = {"Nessun evento timer \u00e9 stato selezionato", 471};
            e.conferma = {"Richiesta reinizializzazione totale eventi timer. Proseguo?", 472};
            break;
        case TabellaTimer::Variazioni:
            c.intestazione = {"Variazioni agli eventi timer", 460};
            c.programma = {"Programma variaz. timer", 464};
            c.ripristina = {"Reset   variaz. timer", 465};
            c.ripristinaTutto = {"Reset totale variazioni", 466};
            c.progresso = {"Lettura variazioni agli eventi timer in corso...", 469};
            e.nessunaSelezione = {"Nessuna variazione al timer \u00e9 stata selezionata", 470};
            e.nessunaSelezioneReset = {"Nessuna variazione del timer \u00e9 stata selezionata", 0};
            e.conferma = {"Richiesta reinizializzazione totale variazioni timer. Proseguo?", 474};
            break;
        case TabellaTimer::EventiUscite:
            c.intestazione = {"Eventi timer delle uscite", 479};
            c.programma = {"Programma Evento timer", 461};
            c.ripristina = {"Reset  Evento timer", 462};
            c.ripristinaTutto = {"Reset     totale eventi", 463};
            c.progresso = {"Analisi eventi timer delle uscite in corso...", 475};
            e.nessunaSelezione = e.nessunaSelezioneReset = {
                "Nessun evento timer uscite \u00e9 stato selezionato", 0};
            e.conferma = {"Richiesta reinizializzazione totale eventi timer uscite. Proseguo?", 0};
            break;
        case TabellaTimer::VariazioniUscite:
            c.intestazione = {"Variazioni agli eventi timer delle uscite", 480};
            c.programma = {"Programma variaz. timer", 464};
            c.ripristina = {"Reset   variaz. timer", 465};
            c.ripristinaTutto = {"Reset totale variazioni", 466};
            c.progresso = {"Lettura variazioni eventi timer delle uscite in corso...", 477};
            e.nessunaSelezione = {"Nessuna variazione al timer uscite \u00e9 stata selezionata", 0};
            e.nessunaSelezioneReset = {
                "Nessuna variazione del timer uscite \u00e9 stata selezionata", 0};
            e.conferma = {"Richiesta reinizializzazione totale variazioni timer uscite. Proseguo?",
                          0};
            break;
        case TabellaTimer::Anticipi:
            c.intestazione = {"Segnalazione di anticipo timer", 0};
            c.programma = {"Programma anticipo timer", 0};
            c.ripristina = {"Reset  anticipo timer", 0};
            c.ripristinaTutto = {"Reset     totale anticipi", 0};
            e.nessunaSelezione = {"Nessun anticipo al timer \u00e9 stato selezionato", 0};
            e.nessunaSelezioneReset = {"Nessun anticipo al timer \u00e8 stato selezionato", 0};
            e.conferma = {
                "Richiesta reinizializzazione totale segnali di anticipo timer. Proseguo?", 0};
            break;
        case TabellaTimer::Riattivazioni:
            c.intestazione = {"Minuti autoriattivazione", 0};
            c.programma = {"Programma riattivazione", 0};
            c.ripristina = {"Reset  riattivazione", 0};
            c.ripristinaTutto = {"Reset totale riattivazioni", 0};
            e.nessunaSelezione = {"Nessuna autoriattivazione \u00e8 stata selezionata", 0};
            e.nessunaSelezioneReset = {
                "Nessuna autoriattivazione del timer \u00e8 stata selezionata", 0};
            e.conferma = {
                "Richiesta reinizializzazione totale autoriattivazioni del timer. Proseguo?", 0};
            break;
    }
    return e;
}

// Only the three message texts move into `TestiRiassunto`. The captions and titles stay in
// `config`.
TestiRiassunto testi(const Elenco& e) {
    TestiRiassunto t;
    t.nessunaSelezione = e.nessunaSelezione.testo();
    t.nessunaSelezioneRipristino = e.nessunaSelezioneReset.testo();
    t.confermaTutto = e.conferma.testo();
    return t;
}

// Reset: "non programmato" and nothing chosen; the on/off bits of the system timer stay.
Tracciato tracciato(TabellaTimer t, const Pannello& p) {
    // Builds a one-byte position with the same stride, so each byte of a date can be given 255 on
    // its own.
    auto byteDi = [](Posizione d, uint32_t k) { return at(d.offset + k, 1, d.passo); };
    switch (t) {
        case TabellaTimer::Eventi:
            // An event is reset to the unset-time value and to no groups.
            return {{{orarioEvento(p), kOrarioNonProgrammato}, {gruppiEvento(p), 0}}, {}};
        case TabellaTimer::Variazioni:
            return {{{byteDi(dataVariazione(p), 0), 255},
                     {byteDi(dataVariazione(p), 1), 255},
                     {gruppiVariazione(p), 0}},
                    {}};
        case TabellaTimer::EventiUscite:
            // Zeroing the output-timer action word clears the output, the activation and both
            // sunrise flags at once.
            return {{{orarioEventoUscite(p), kOrarioNonProgrammato}, {azioneEventoUscite(p), 0}},
                    {}};
        case TabellaTimer::VariazioniUscite:
            return {{{byteDi(dataVariazioneUscite(p), 0), 255},
                     {byteDi(dataVariazioneUscite(p), 1), 255},
                     {azioneVariazioneUscite(p), 0}},
                    {}};
        case TabellaTimer::Anticipi:
            // The warning is reset to 0 minutes on output 0, and the re-arming time to 0 minutes.
            return {{{minutiAnticipo(p), 0}, {uscitaAnticipo(p), 0}}, {}};
        case TabellaTimer::Riattivazioni:
            return {{{minutiRiattivazione(p), 0}}, {}};
    }
    return {};
}

std::string accensione(const Immagine& img, uint32_t bit, int i) {
    // Reads bit `i` of the panel's on/off table. The leading space separates the word from the tab
    // before it.
    return img.leggi(bitTabella(bit, 0), i) ? " ACCENSIONE" : " SPEGNIMENTO";
}

}  // namespace

int numeroVociTimer(TabellaTimer t, const Pannello& p) {
    const MappaComune& m = mappaPannello(p);
    switch (t) {
        case TabellaTimer::Eventi:
            return int(m.numEventiTimer);
        case TabellaTimer::Variazioni:
            return int(m.numVariazioniTimer);
        case TabellaTimer::EventiUscite:
            return int(m.numEventiTimerUscite);
        case TabellaTimer::VariazioniUscite:
            return int(m.numVariazioniTimerUscite);
        case TabellaTimer::Anticipi:
        case TabellaTimer::Riattivazioni:
            // Warnings and re-arming have one item per group, whatever the panel.
            return int(kNumGruppi);
    }
    return 0;
}

DefEditore definizioneTimer(TabellaTimer t, const Pannello& p, int indice) {
    switch (t) {
        case TabellaTimer::Eventi:
            return eventoTimer(p, indice);
        case TabellaTimer::Variazioni:
            return variazioneTimer(p, indice);
        case TabellaTimer::EventiUscite:
            return eventoTimerUscite(p, indice);
        case TabellaTimer::VariazioniUscite:
            return variazioneTimerUscite(p, indice);
        case TabellaTimer::Anticipi:
            return anticipoTimer(p, indice);
        case TabellaTimer::Riattivazioni:
            return riattivazioneTimer(p, indice);
    }
    // Reached only for a value outside the six enumerators.
    throw std::invalid_argument("no such timer table");
}

std::unique_ptr<ModelloEditore> apriTimer(TabellaTimer t, DocumentoTalven& doc, int indice,
                                          std::function<void()> segnaModificato) {
    // The model gets the whole image together with `indice`. The stride of each `Posizione` then
    // picks that item's bytes.
    return apriModello(definizioneTimer(t, pannelloDi(doc), indice), Immagine(doc), indice,
                       std::move(segnaModificato));
}

RiassuntoTimer::RiassuntoTimer(TabellaTimer t, const Immagine& immagine, UserChannel& canale,
                               std::function<void()> segnaModificato)
    : ModelloRiassunto(immagine, numeroVociTimer(t, immagine.pannello()),
                       tracciato(t, immagine.pannello()), testi(elenco(t, immagine.pannello())),
                       canale, std::move(segnaModificato), elenco(t, immagine.pannello()).config),
      tabella_(t) {}

std::string RiassuntoTimer::riga(int i) const {
    const Immagine& img = immagine();
    const Pannello& p = img.pannello();
    // Rows of the first four tables start with the 1-based item number and a tab.
    std::string r = std::to_string(i + 1) + "\t";
    const std::string gruppi = testoLingua("gruppi ", 468);
    const std::string uscita = testoLingua("uscita ", 476);
    switch (tabella_) {
        case TabellaTimer::Eventi:
            return r + testoOrarioSettimana(uint16_t(img.leggi(orarioEvento(p), i))) + "\t" +
                   gruppi + testoGruppi(img.leggi(gruppiEvento(p), i)) + "\t" +
                   accensione(img, bitEventi(p), i);
        case TabellaTimer::Variazioni: {
            uint32_t d = img.leggi(dataVariazione(p), i);
            // The low byte and the high byte of the date word are passed to `testoData`
            // separately.
            return r + testoData(d & 0xFF, d >> 8, " ") + "\t" + gruppi +
                   testoGruppi(img.leggi(gruppiVariazione(p), i)) + "\t" +
                   accensione(img, bitVariazioni(p), i);
        }
        case TabellaTimer::EventiUscite: {
            uint16_t azione = uint16_t(img.leggi(azioneEventoUscite(p), i));
            r += testoOrarioSettimana(uint16_t(img.leggi(orarioEventoUscite(p), i))) + "\t" +
                 uscita + testoAzioneTimer(azione);
            // Only Korval events with a non-zero action get the extra column. Bit 13 clear reads
            // "su orologio"; otherwise bit 12 chooses sunset or sunrise. Example: 0x3005 reads "al
            // tramonto".
            if (!p.vestra && azione != 0)
                r += !(azione & kEffemeridiTimer) ? "\tsu orologio"
                     : azione & kTramonto         ? "\tal tramonto"
                                                  : "\tall'alba";
            return r;
        }
        case TabellaTimer::VariazioniUscite: {
            uint32_t d = img.leggi(dataVariazioneUscite(p), i);
            return r + testoData(d & 0xFF, d >> 8, " ") + "\t" + uscita +
                   testoAzioneTimer(uint16_t(img.leggi(azioneVariazioneUscite(p), i)));
        }
        case TabellaTimer::Anticipi:
            // Per-group rows start with the group's shown number and letter instead of `i + 1`.
            return std::to_string(numeroMostratoGruppo(p, i)) + "\t(" + letteraGruppo(i) + ")\t" +
                   std::to_string(img.leggi(minutiAnticipo(p), i)) + " minuti su output " +
                   testoRiferimentoOutput(uint16_t(img.leggi(uscitaAnticipo(p), i)));
        case TabellaTimer::Riattivazioni:
            return std::to_string(numeroMostratoGruppo(p, i)) + "\t(" + letteraGruppo(i) + ")\t" +
                   std::to_string(img.leggi(minutiRiattivazione(p), i)) + " minuti";
    }
    // Returns just the number column if the table is none of the six.
    return r;
}

std::unique_ptr<RiassuntoTimer> apriRiassuntoTimer(TabellaTimer t, DocumentoTalven& doc,
                                                   UserChannel& canale,
                                                   std::function<void()> segnaModificato) {
    return std::make_unique<RiassuntoTimer>(t, Immagine(doc), canale, std::move(segnaModificato));
}

void aggiungiSezioniTimer(std::vector<Sezione>& sezioni) {
    struct SezioneTimer {
        const char* nome;
        TabellaTimer tabella;
        const char* dimensione;
    };
    constexpr SezioneTimer kSezioni[] = {
        {"timer-events", TabellaTimer::Eventi, "Evento"},
        {"timer-variations", TabellaTimer::Variazioni, "Variazione"},
        {"timer-warnings", TabellaTimer::Anticipi, "Gruppo"},
        {"timer-rearming", TabellaTimer::Riattivazioni, "Gruppo"},
        {"output-timer-events", TabellaTimer::EventiUscite, "Evento"},
        {"output-timer-variations", TabellaTimer::VariazioniUscite, "Variazione"},
    };
    for (const SezioneTimer& v : kSezioni) {
        TabellaTimer t = v.tabella;
        // The definition is built here only to read its title and title id. A default panel and
        // index 0 are enough for that.
        DefEditore d = definizioneTimer(t, Pannello{}, 0);
        // The rows per group are numbered as the groups are.
        const bool perGruppo = t == TabellaTimer::Anticipi || t == TabellaTimer::Riattivazioni;
        DimensioneVoci voci = perGruppo ? vociGruppi(v.dimensione)
                                        : DimensioneVoci{v.dimensione, [t](const Pannello& p) {
                                                             return numeroVociTimer(t, p);
                                                         }};
        auto apri = [t, voci](DocumentoTalven& doc, const Voce& voce, std::function<void()> segna) {
            // Turns the item's shown number into a 0-based index by subtracting the dimension's
            // first number for this panel. Example: with a first number of 1, item 5 opens index
            // 4.
            return apriTimer(t, doc, voce[0] - voci.primoDi(pannelloDi(doc)), std::move(segna));
        };
        // The section carries the title from the definition and a single dimension. `apri`
        // captures `t` and `voci` by value, so it keeps them after this loop.
        sezioni.push_back({v.nome, d.titolo, d.idTitolo, Entrambi, {voci}, std::move(apri)});
    }
}

}  // namespace talven::editors
