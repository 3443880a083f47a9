/*
 * Builds the definitions of the two Korval siren editors and registers them as sections. Each
 * field pairs a key with a byte position and a caption, and `apriModello` binds a definition to an
 * image. The single-siren editor works on the chosen siren's record, rebuilds byte 22 from three
 * bits, and ties the periodic flashing fields together with two rules. The management editor works
 * on the whole document image, with eight 2-byte panel output references and a 2-byte option word
 * rebuilt from two bits.
 */
#include "editors/security/Sirene.h"

#include <array>

#include "editors/security/Periferiche.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

// Each entry pairs the stored value with its caption; the value equals the entry's position.
constexpr std::array<VoceLista, 7> kToni{{
    {0, "bitonale", kStessoTesto},
    {1, "sale-scende", kStessoTesto},
    {2, "sale-sale", kStessoTesto},
    {3, "scende-scende", kStessoTesto},
    {4, "intermittente 1", kStessoTesto},
    {5, "intermittente 2", kStessoTesto},
    {6, "continuo", kStessoTesto},
}};
constexpr std::array<VoceLista, 4> kSensibilita{{
    {0, "disabilitato", kStessoTesto},
    {1, "bassa sensibilità", kStessoTesto},
    {2, "media sensibilità", kStessoTesto},
    {3, "alta sensibilità", kStessoTesto},
}};
constexpr std::array<VoceLista, 2> kTipiSirena{{
    {0, "AULOS", kStessoTesto},
    {1, "BUCINA", kStessoTesto},
}};
constexpr std::array<VoceLista, 4> kLedAusiliario{{
    {0, "sistema acceso", kStessoTesto},
    {1, "avvenuto allarme", kStessoTesto},
    {2, "guasto sirena", kStessoTesto},
    {3, "nessuna", kStessoTesto},
}};

// Offsets are relative to the siren's record, not to the whole image; the width defaults to one
// byte.
Posizione sirena(uint32_t offset, uint32_t larghezza = 1) {
    return at(offset, larghezza).in(Area::Sirena);
}
// A byte that carries one flag in bit 0; the other bits are kept.
DefCampo flag(const char* chiave, uint32_t offset, const char* didascalia) {
    return bit(chiave, sirena(offset), 0x01, didascalia, 0);
}

// The siren trouble outputs in ProgKorval, all panel outputs of any kind.
constexpr uint16_t kMascheraOutputSirene = 0xF03F;

// Both siren dialogs close with "OK" and "Annulla", in Italian whatever the interface's language.
constexpr const char* kAnnulla = "Annulla";

}  // namespace

DefEditore definizioneSirena(int n) {
    DefEditore e;
    e.titolo = kTitoloSirena;
    e.italiano = true;
    e.annulla = kAnnulla;
    // The header shows the siren number exactly as it is passed in.
    e.intestazioni = {{"Sirena nr.", 0, std::to_string(n)}};
    auto& c = e.campi;
    c.push_back(lista("tono", sirena(5), "Tono sirena", 0, kToni));
    c.push_back(lista("tipoSirena", sirena(15), "Tipo sirena", 0, kTipiSirena));
    c.push_back(lista("sensoreAvvicinamento", sirena(8), "Sensore avvicinamento", 0, kSensibilita));
    c.push_back(lista("ledAusiliario", sirena(20), "Funzione led ausiliario", 0, kLedAusiliario));
    // The alarm time spans bytes 2 and 3 and must be at least 1 second; the other counts here are
    // single bytes.
    c.push_back(numero("tempoAllarme", sirena(2, 2), "Tempo allarme (secondi)", 0, 1, 65535));
    c.push_back(numero("maxAllarmi", sirena(4), "Numero max allarmi", 0, 0, 255));
    c.push_back(numero("checkBatteria", sirena(6), "Esegue un check batteria ogni", 0, 0, 255)
                    .conUnita("giorni"));
    c.push_back(
        numero("assenzaCentrale", sirena(7), "Massima assenza centrale (minuti)", 0, 0, 255));
    // The flash frequency starts at 20 per minute, while the periodic period below takes 10..250
    // tenths of a second.
    c.push_back(numero("frequenzaLampeggi", sirena(9), "Frequenza lampeggi/min", 0, 20, 255));
    c.push_back(gruppi("gruppi", sirena(16, 4), "Abbinata ai gruppi", 0));
    // The two periodic-flash flags sit in separate bytes, 11 and 25, so only the rule below keeps
    // them from both being set.
    inRiquadro(c, "Lampeggi",
               {flag("lampeggioPeriodicoAcceso", 11, "Lampeggio periodico a sistema acceso"),
                flag("lampeggioPeriodicoContinuo", 25, "Lampeggio periodico continuo"),
                numero("lampeggioPeriodico", sirena(24), "Lampeggio periodico ogni", 0, 10, 250)
                    .conUnita("decimi sec"),
                flag("lampeggioVariazione", 12, "Lampeggio alla variazione di stato"),
                flag("lampeggioMemoria", 14, "Lampeggio memoria allarme")});
    // Byte 22 is rebuilt from its three boxes.
    const Posizione opzioni = sirena(22);
    inRiquadro(c, "Opzioni",
               {flag("allarmiBloccati", 10, "Allarmi bloccati a sistema spento"),
                flag("tonoVariazione", 13, "Tono acustico alla variazione di stato"),
                flag("esclusioneTamper", 21, "Esclusione tamper"),
                bit("antiavvicinamentoAcceso", opzioni, 0x01,
                    "Antiavvicinamento solo a sistema acceso", 0),
                bit("tamperAcceso", opzioni, 0x02, "Tamper attivo solo a sistema acceso", 0),
                bit("allarmeTensioneCarica", opzioni, 0x04,
                    "Allarme per assenza tensione carica batteria", 0)});
    e.ricostruiti = {opzioni};
    // The two periodic flashing modes exclude each other; the period counts only with one on.
    e.regole = {escludono({"lampeggioPeriodicoAcceso", "lampeggioPeriodicoContinuo"}),
                abilitaSe({"lampeggioPeriodico"}, [](const ModelloEditore& m) {
                    // The period field is enabled when either periodic flag is non-zero, and
                    // disabled when both bytes are 0.
                    return m.numero("lampeggioPeriodicoAcceso") != 0 ||
                           m.numero("lampeggioPeriodicoContinuo") != 0;
                })};
    e.riquadri = {{"Lampeggi", 0, "", 1}, {"Opzioni", 0, "", 1}};
    return e;
}

DefEditore definizioneGestioneSirene() {
    DefEditore e;
    e.titolo = kTitoloGestioneSirene;
    e.italiano = true;
    e.annulla = kAnnulla;
    // Each output is a 2-byte reference checked in the panel output chooser's form, at an offset
    // in the whole image rather than in a siren record.
    auto out = [](const char* chiave, size_t offset, const char* didascalia) {
        return output(chiave, at(uint32_t(offset), 2), didascalia, 0, kMascheraOutputSirene,
                      FormatoRiferimento::OutputPanel);
    };
    // The tamper, trouble and battery pairs sit at offsets 0, 4 and 8 of the trouble block, two
    // bytes apart for sirens 1 and 2; the Tagra pair has its own block.
    const size_t g = korval::kUsciteGuastoSirene, a = korval::kUsciteAvvicinamentoSirene;
    inRiquadro(
        e.campi, "Uscite di segnalazione e controllo",
        {out("outTamperSirene1", g + 0, "Tamper 1"), out("outTamperSirene2", g + 2, "Tamper 2"),
         out("outAvvicinamentoSirene1", a + 0, "Tagra 1"),
         out("outAvvicinamentoSirene2", a + 2, "Tagra 2"),
         out("outBatteriaSirene1", g + 8, "Batteria 1"),
         out("outBatteriaSirene2", g + 10, "Batteria 2"),
         out("outGuastiSirene1", g + 4, "Guasti 1"), out("outGuastiSirene2", g + 6, "Guasti 2")});
    // `opzioniSirene` is written whole: the bits no box stands for become 0.
    const Posizione opzioni = at(korval::kOpzioniSirene, 2);
    inRiquadro(
        e.campi, "Varie",
        {bit("allarmaTagra", opzioni, 0x0001, "Allarma la sirena stessa per rivelazione TAGRA", 0),
         bit("allarmaTamper", opzioni, 0x0002, "Allarma la sirena stessa per apertura TAMPER", 0)});
    e.ricostruiti = {opzioni};
    return e;
}

std::unique_ptr<ModelloEditore> apriSirena(DocumentoTalven& doc, int n,
                                           std::function<void()> segnaModificato) {
    // `immagineSirena` selects the record of siren n, so the same definition serves every siren.
    return apriModello(definizioneSirena(n), immagineSirena(doc, n), 0, std::move(segnaModificato));
}

std::unique_ptr<ModelloEditore> apriGestioneSirene(DocumentoTalven& doc,
                                                   std::function<void()> segnaModificato) {
    // The whole-document image matches the absolute offsets of the management fields.
    return apriModello(definizioneGestioneSirene(), Immagine(doc), 0, std::move(segnaModificato));
}

void aggiungiSezioniGestioneSirene(std::vector<Sezione>& sezioni) {
    // The empty item list means nothing is chosen before opening, so the opener ignores its
    // `Voce`.
    sezioni.push_back({"siren-management",
                       kTitoloGestioneSirene,
                       0,
                       Korval,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           return apriGestioneSirene(d, std::move(segna));
                       }});
}

void aggiungiSezioniSirene(std::vector<Sezione>& sezioni) {
    // The single item list is filled by `sireneDi`, and the opener takes the chosen siren number
    // from v[0].
    sezioni.push_back({"sirens",
                       kTitoloSirena,
                       0,
                       Korval,
                       {{"Sirena", sireneDi}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return apriSirena(d, v[0], std::move(segna));
                       }});
}

}  // namespace talven::editors
