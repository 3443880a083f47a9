/*
 * Builds the declarative editor definitions for the panel's miscellaneous settings and for an
 * input expansion's power origin, opens them as editor models over the document, and registers
 * them as sections. definizioneVarieKV takes the shared fields' offsets from luoghi, so the same
 * field list lands at Korval or Vestra addresses. Fields that exist on one panel only are pinned
 * to that panel's address and tagged with it. The Telmod transmission time is a chooser whose
 * value packs a mode bit with a minute count, and tempoTelmodDaTesto parses typed text into that
 * packed form. The section callbacks rebuild the definition on every open and hand it to
 * apriModello.
 */
#include "editors/security/Varie.h"

#include <array>

#include "editors/pattern/Numeri.h"
#include "editors/pattern/TipiBase.h"
#include "editors/security/Lingue.h"
#include "editors/security/Periferiche.h"
#include "editors/security/TempoTelmod.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "text/MessaggioIntervallo.h"
#include "text/Orari.h"

namespace talven::editors {

namespace {

// "Display codici": the character the terminals show for each digit (0: the digit itself).
constexpr std::array<VoceLista, 5> kDisplayCodici{{
    {0, "reale", kStessoTesto},
    {35, "#", kStessoTesto},
    {42, "*", kStessoTesto},
    {36, "$", kStessoTesto},
    {37, "%", kStessoTesto},
}};

// The expansion's power origin: anything but 0 is the first button and is stored as 0xFF.
constexpr std::array<VoceLista, 2> kOrigineAlimentazione{{
    {0xFF, "Con batteria di backup (Ibo)         Con alimentatore autonomo (Ibra)", 133},
    {0, "Alimentazione da Korval / Vestra", 134},
}};
// Offset inside an input expansion's own area, not the panel image: definizioneVarieIbra applies
// it with .in(Area::EspansioneInput), over the image of the chosen expansion.
constexpr uint32_t kOrigineAlimentazioneIbra = 1433;

// Offsets that differ by panel.
struct Luoghi {
    // One offset per field that both panels have. usciteErrore is the first of four consecutive
    // two-byte output slots.
    uint32_t displayCodici, codiciErrati, usciteErrore, statoSistema, opzioni;
};
// Any panel whose vestra flag is false gets the Korval offsets.
Luoghi luoghi(const Pannello& p) {
    if (p.vestra)
        return {vestra::kVisualizzazioneCodici, vestra::kCodiciErratiAllarme,
                vestra::kUsciteErroreCodice, vestra::kUscitaStatoSistema, vestra::kOpzioni};
    return {korval::kVisualizzazioneCodici, korval::kCodiciErratiAllarme,
            korval::kUsciteErroreCodice, korval::kUscitaStatoSistema, korval::kOpzioni};
}

// Bits of the option byte.
constexpr uint32_t kProgrammazioneAttivo = 0x02;
// Korval: the call queue is reset; Vestra: pending Telmod voice calls are dropped. One bit, one
// box per panel: the box of the other panel neither loads nor stores it.
constexpr uint32_t kCodaChiamate = 0x04;
// Korval option byte at 15526, bit 0.
constexpr uint32_t kVariazioneGruppiAutomatici = 0x01;

// The Telmod event transmission time, its modes, its text and its choosers: TempoTelmod.h.

// "HH:MM" as minutes of the day; the range message of hours or minutes out of range.
Valore oraDigitata(std::string_view t) {
    // Only the first ':' splits the text. Text without it, or with a non-number on either side, is
    // rejected without a range message.
    size_t sep = t.find(':');
    if (sep == std::string_view::npos) return testoRifiutato(t);
    auto ore = interoDigitato(t.substr(0, sep));
    auto minuti = interoDigitato(t.substr(sep + 1));
    if (!ore || !minuti) return testoRifiutato(t);
    // The hours are checked before the minutes, so "24:99" reports the 0–23 range.
    if (*ore < 0 || *ore > 23) return testoRifiutato(t, messaggioIntervallo(0, 23));
    if (*minuti < 0 || *minuti > 59) return testoRifiutato(t, messaggioIntervallo(0, 59));
    // "08:30" gives 8 * 60 + 30 = 510.
    return valoreScelto(uint32_t(*ore * 60 + *minuti));
}

// The transmission time from its text: "120 minuti" (or a number), "08:30", "martedì 08:30".
Valore tempoTelmodDaTesto(std::string_view testo, const Contesto&) {
    // Lowercased so that the "minuti" suffix and the day names match whatever the case typed.
    std::string t = minuscolo(testo);
    const std::string minuti = "minuti";
    // The suffix is stripped only when something precedes it. Text that is just "minuti" stays
    // whole and ends up rejected.
    if (t.size() > minuti.size() && t.compare(t.size() - minuti.size(), minuti.size(), minuti) == 0)
        t = minuscolo(t.substr(0, t.size() - minuti.size()));
    // A plain number is the timed mode: the value is the count itself, with no mode bit. A number
    // out of range is rejected here with the range message and is not tried as a time.
    if (auto n = interoDigitato(t)) {
        if (*n >= 0 && *n <= kRitardoMassimoTelmod) return valoreScelto(uint32_t(*n));
        return testoRifiutato(testo, messaggioIntervallo(0, kRitardoMassimoTelmod));
    }
    // The daily bit is added only to a valid result, so a rejection passes through with its own
    // message.
    auto giornaliera = [](Valore ora) {
        if (ora.valido) ora.numero |= kTrasmissioneGiornaliera;
        return ora;
    };
    // Requiring a number before the colon keeps "martedì 08:30" out of this branch, because
    // "martedì 08" is not a number, so it goes on to the weekly loop. "08:30" becomes
    // kTrasmissioneGiornaliera | 510.
    if (t.find(':') != std::string::npos && interoDigitato(t.substr(0, t.find(':'))))
        return giornaliera(oraDigitata(t));
    // A day's name as the time-of-week text writes it, then the time.
    for (uint32_t g = 0; g < 7; ++g) {
        // Each day's name comes from formatting that day's first minute with the time-of-week text
        // and keeping the word before the first space, so the parser accepts exactly the names the
        // display writes.
        std::string testoGiorno = testoOrarioSettimana(uint16_t(g * kMinutiGiornoTelmod));
        std::string nome = minuscolo(testoGiorno.substr(0, testoGiorno.find(' ')));
        // Prefix match. The first day whose name starts the text wins.
        if (t.rfind(nome, 0) != 0) continue;
        Valore ora = oraDigitata(minuscolo(t.substr(nome.size())));
        if (ora.valido)
            ora.numero = kTrasmissioneSettimanale | (g * kMinutiGiornoTelmod + ora.numero);
        // Once a day name matches, its result is returned even when the time is invalid. Later
        // days are not tried.
        return ora;
    }
    return testoRifiutato(testo);
}

DefScelta sceltaTempoTelmod() {
    DefScelta s;
    s.pulsante = "Varia tempo trasmissione";
    s.idPulsante = 0;
    // Each mode is keyed by its mode bit and bounds the minute part: up to kRitardoMassimoTelmod
    // when timed, one day's minutes less one when daily, seven days' minutes less one when weekly.
    s.modi = {{0, {"Trasmissione temporizzata", 0}, kSceltaRitardoTelmod, 0, kRitardoMassimoTelmod},
              {kTrasmissioneGiornaliera,
               {"Trasmissione giornaliera", 0},
               kSceltaPeriodoTelmod,
               0,
               kMinutiGiornoTelmod - 1},
              {kTrasmissioneSettimanale,
               {"Trasmissione settimanale", 0},
               kSceltaPeriodoTelmod,
               0,
               7 * kMinutiGiornoTelmod - 1}};
    s.bitValore = kBitPeriodoTelmod;
    // The field is two bytes wide, so the value is narrowed to uint16_t before formatting.
    s.testo = [](uint32_t v, const Contesto&) { return testoTempoTrasmissioneTelmod(uint16_t(v)); };
    s.daTesto = tempoTelmodDaTesto;
    return s;
}

}  // namespace

// The field order is the editor's order. Fields at fixed vestra:: or korval:: addresses carry a
// panel tag so that the other panel's editor leaves them alone.
DefEditore definizioneVarieKV(const Pannello& p) {
    const Luoghi l = luoghi(p);
    DefEditore e;
    e.titolo = kTitoloVarieKV;
    auto& c = e.campi;
    // The language exists on Vestra only, at the Vestra map's central-language address.
    inRiquadro(c, "Internazionale",
               {lista("lingua", at(kMappaVestra.linguaCentrale, 2), "Lingua", 508, kLingueDisplay)
                    .solo(Vestra)});
    c.push_back(
        lista("displayCodici", at(l.displayCodici, 2), "Display codici", 0, kDisplayCodici));
    // The range 0–65535 is exactly what the two-byte field holds.
    c.push_back(numero("maxCodiciErrati", at(l.codiciErrati, 2), "Max codici errati", 0, 0, 65535));
    c.push_back(bit("programmazioneAttivo", at(l.opzioni, 1), kProgrammazioneAttivo,
                    "Ingresso in programmazione permesso anche a sistema attivato", 0));
    c.push_back(bit("codaChiamate", at(korval::kOpzioni, 1), kCodaChiamate,
                    "La coda chiamate viene resettata alla disattivazione completa del sistema", 0,
                    Korval));
    c.push_back(bit("variazioneGruppiAutomatici", at(korval::kOpzioniKorval, 1),
                    kVariazioneGruppiAutomatici,
                    "In caso di variazione di stato da gruppi automatici, invia anche la "
                    "variazione effettuata dall'utente",
                    0, Korval));
    // Out1 is at usciteErrore, and Out2, Out3 and Out4 are at +2, +4 and +6. Only Out1 and Out2
    // get a non-zero value in the argument after their label.
    std::vector<DefCampo> errori;
    for (uint32_t k = 0; k < 4; ++k)
        errori.push_back(output("outErroreCodice" + std::to_string(k + 1),
                                at(l.usciteErrore + 2 * k, 2), "Out" + std::to_string(k + 1),
                                k == 0   ? 167
                                : k == 1 ? 168
                                         : 0,
                                0xF03F, FormatoRiferimento::OutputPanel));
    inRiquadro(c, "Errori di codice", std::move(errori));
    inRiquadro(c, "Uscita generale stato sistema",
               {output("outStatoSistema", at(l.statoSistema, 2), "Out", 0, 0x803F)});
    inRiquadro(c, "Stop trasmissioni vocali Telmod",
               {bit("stopVocaliTelmod", at(vestra::kOpzioni, 1), kCodaChiamate,
                    "In caso di disattivazione totale del sistema, le trasmissioni vocali (non in "
                    "corso) di Telmod devono essere annullate",
                    0, Vestra)});
    inRiquadro(c, "Trasmissione eventi Telmod",
               {scelta("tempoTrasmissioneTelmod", at(vestra::kTempoTrasmissioneTelmod, 2), "", 0,
                       sceltaTempoTelmod())
                    .solo(Vestra)});
    // Only "Internazionale" is given an entry here.
    e.idRiquadri = {{"Internazionale", 0}};
    // The long check boxes and the Telmod boxes on the left, the outputs on the right.
    e.riquadri = {{"Internazionale", 0, "", 1},
                  {"Errori di codice", 0, "", 1},
                  {"Uscita generale stato sistema", 0, "", 1},
                  {"Stop trasmissioni vocali Telmod", 0, "", 0},
                  {"Trasmissione eventi Telmod", 0, "", 0}};
    return e;
}

// The header shows the expansion number. The only field is the power-origin radio pair, read from
// that expansion's own area.
DefEditore definizioneVarieIbra(int espansione) {
    DefEditore e;
    e.titolo = kTitoloVarieIbra;
    e.intestazioni = {{"Ibo / Ibra", 637, std::to_string(espansione)}};
    inRiquadro(
        e.campi, "Origine alimentazione espansione",
        {radio("origineAlimentazione", at(kOrigineAlimentazioneIbra, 1).in(Area::EspansioneInput),
               kOrigineAlimentazione, 0, false)});
    return e;
}

std::unique_ptr<ModelloEditore> apriVarieKV(DocumentoTalven& doc,
                                            std::function<void()> segnaModificato) {
    // The panel read from the document decides every shared offset through luoghi.
    return apriModello(definizioneVarieKV(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segnaModificato));
}

std::unique_ptr<ModelloEditore> apriVarieIbra(DocumentoTalven& doc, int espansione,
                                              std::function<void()> segnaModificato) {
    // Uses the chosen expansion's input image, so kOrigineAlimentazioneIbra addresses that
    // expansion and no other.
    return apriModello(definizioneVarieIbra(espansione), immagineEspansioneInput(doc, espansione),
                       0, std::move(segnaModificato));
}

void aggiungiSezioniVarie(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"miscellaneous",
                       kTitoloVarieKV,
                       0,
                       Entrambi,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           // The chosen entry is ignored, because there is a single panel editor.
                           return apriVarieKV(d, std::move(segna));
                       }});
}

void aggiungiSezioniVarieEspansioni(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"expansion-miscellaneous",
                       kTitoloVarieIbra,
                       0,
                       Entrambi,
                       {{"Ibo / Ibra", espansioniDi}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           // The "Ibo / Ibra" list comes from espansioniDi, and the first element
                           // of the chosen entry is passed on as the expansion number.
                           return apriVarieIbra(d, v[0], std::move(segna));
                       }});
}

}  // namespace talven::editors
