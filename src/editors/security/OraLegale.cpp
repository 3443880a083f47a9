/*
 * Defines the daylight-saving editor over a single record. Its base comes from the Vestra or
 * Korval layout. Byte 10 holds how many hours the clock moves (0..4). Two framed groups of four
 * fields each describe the start and the end of summer time.
 */
#include "editors/security/OraLegale.h"

#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

// "1° del mese" ... "ultimo del mese": which of the month's weekdays.
constexpr VoceLista kPosizioniCambioOra[] = {
    {1, "1\u00b0 del mese", 675},
    {2, "2\u00b0 del mese", 676},
    {3, "3\u00b0 del mese", 677},
    {4, "ultimo del mese", 678},
};

// The fields of one end of summer time: times at +0/+2, weekdays at +4/+5, positions at +6/+7,
// months at +8/+9 (`fine` is the second of each pair).
std::vector<DefCampo> estremo(uint32_t base, const std::string& prefisso, uint32_t fine) {
    // Each field pair is interleaved, with the start at the lower offset. For the start (fine =
    // 0): time at base+0, weekday at base+4, position at base+6, month at base+8. For the end
    // (fine = 1): base+2, base+5, base+7, base+9.
    return {minutiGiorno(prefisso + "Orario", at(base + 2 * fine, 2), "ore", 31),
            lista(prefisso + "Giorno", at(base + 4 + fine, 1), "Giorno", 34, kGiorniSettimana),
            lista(prefisso + "Posizione", at(base + 6 + fine, 1), "Posizione", 674,
                  kPosizioniCambioOra),
            mese(prefisso + "Mese", at(base + 8 + fine, 1), "Mese", 36, false)};
}

}  // namespace

DefEditore definizioneOraLegale(const Pannello& p) {
    uint32_t base = uint32_t(p.vestra ? vestra::kOraLegale : korval::kOraLegale);
    DefEditore e;
    e.titolo = kTitoloOraLegale.italiano;
    e.idTitolo = kTitoloOraLegale.id;
    e.campi = {numero("oreVariazione", at(base + 10, 1), "Ore in variazione", 671, 0, 4)};
    // The frame names must match the titles in riquadri below, or the fields would not land in
    // those frames.
    inRiquadro(e.campi, "Inizio", estremo(base, "inizio", 0));
    inRiquadro(e.campi, "Fine", estremo(base, "fine", 1));
    e.riquadri = {{"Inizio", 672, "", 1, 1}, {"Fine", 673, "", 2, 1}};
    return e;
}

std::unique_ptr<ModelloEditore> apriOraLegale(DocumentoTalven& doc,
                                              std::function<void()> segnaModificato) {
    // The rule is one record, so the editor always works on record 0.
    return apriModello(definizioneOraLegale(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segnaModificato));
}

void aggiungiSezioniOraLegale(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"daylight-saving",
                       kTitoloOraLegale.italiano,
                       kTitoloOraLegale.id,
                       Entrambi,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           return apriOraLegale(d, std::move(segna));
                       }});
}

}  // namespace talven::editors
