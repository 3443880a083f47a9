/*
 * Holds the reference cities and builds two Korval editors, the sunrise/sunset settings and the
 * Vespera function. Each field is a byte or word at a fixed offset from its block start. The city
 * list is sorted by name but stores each city's code, and rules make the early and late
 * corrections of an event exclude each other. Vespera opens through ModelloVespera, which turns
 * the stored 255 "no window" marker into 0:00 on load and writes it back on store when start and
 * end are typed the same. Both editors are registered as Korval sections.
 */
#include "editors/security/Effemeridi.h"

#include <algorithm>

#include "editors/pattern/Riferimenti.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

// Codes run 0..34 in table order, so each entry's code equals its index.
const std::array<VoceLista, 35> kCitta{{
    {0, "TORINO", kStessoTesto},
    {1, "GENOVA", kStessoTesto},
    {2, "FIRENZE", kStessoTesto},
    {3, "ROMA", kStessoTesto},
    {4, "PALERMO", kStessoTesto},
    {5, "NAPOLI", kStessoTesto},
    {6, "CATANIA", kStessoTesto},
    {7, "BARI", kStessoTesto},
    {8, "MILANO", kStessoTesto},
    {9, "TRENTO", kStessoTesto},
    {10, "GORIZIA", kStessoTesto},
    {11, "VENEZIA", kStessoTesto},
    {12, "VERONA", kStessoTesto},
    {13, "BOLOGNA", kStessoTesto},
    {14, "PERUGIA", kStessoTesto},
    {15, "ANCONA", kStessoTesto},
    {16, "L'AQUILA", kStessoTesto},
    {17, "PESCARA", kStessoTesto},
    {18, "CAMPOBASSO", kStessoTesto},
    {19, "POTENZA", kStessoTesto},
    {20, "LECCE", kStessoTesto},
    {21, "CATANZARO", kStessoTesto},
    {22, "REGGIO CALABRIA", kStessoTesto},
    {23, "TRAPANI", kStessoTesto},
    {24, "MESSINA", kStessoTesto},
    {25, "RAVENNA", kStessoTesto},
    {26, "CAGLIARI", kStessoTesto},
    {27, "SASSARI", kStessoTesto},
    {28, "IMPERIA", kStessoTesto},
    {29, "LA SPEZIA", kStessoTesto},
    {30, "LIVORNO", kStessoTesto},
    {31, "CUNEO", kStessoTesto},
    {32, "ASTI", kStessoTesto},
    {33, "ALESSANDRIA", kStessoTesto},
    {34, "MANTOVA", kStessoTesto},
}};

namespace {

namespace k = korval;
// `Effemeridi`: the sensor input at 15230, then the switch, the city and the four corrections.
constexpr uint32_t kIngressoCrepuscolare = k::kEffemeridi;
// The sensor input takes the two bytes at the block start; offsets +2 and +3 belong to no field
// here.
constexpr uint32_t kAbilitazione = k::kEffemeridi + 4;
constexpr uint32_t kCittaCampione = k::kEffemeridi + 5;
constexpr uint32_t kAnticipoAlba = k::kEffemeridi + 6;
constexpr uint32_t kRitardoAlba = k::kEffemeridi + 7;
constexpr uint32_t kAnticipoTramonto = k::kEffemeridi + 8;
constexpr uint32_t kRitardoTramonto = k::kEffemeridi + 9;
// `FunzioneVespera`: the option bits, the start and end of the time window.
constexpr uint32_t kOpzioniVespera = k::kOpzioniVespera;
constexpr uint32_t kInizioVespera = k::kOpzioniVespera + 4;
constexpr uint32_t kFineVespera = k::kOpzioniVespera + 5;
// Written into both time bytes when there is no window, and read back from either of them.
constexpr uint8_t kNessunaFinestra = 255;

// The cities as the list shows them: sorted by name, each keeping its code.
std::vector<VoceMostrata> cittaOrdinate(const Contesto&) {
    // Sorting moves only the display order; each entry keeps its code, so the stored byte is the
    // code and not the list position. Example: "ALESSANDRIA" (33) comes first, then "ANCONA" (15),
    // then "ASTI" (32).
    std::vector<VoceMostrata> r;
    for (const VoceLista& c : kCitta) r.push_back({c.codice, c.italiano});
    std::sort(r.begin(), r.end(),
              [](const VoceMostrata& a, const VoceMostrata& b) { return a.testo < b.testo; });
    return r;
}

}  // namespace

DefEditore definizioneEffemeridi() {
    DefEditore e;
    e.titolo = kTitoloEffemeridi.italiano;
    auto& c = e.campi;
    c.push_back(
        bit("abilitazione", at(kAbilitazione, 1), 0x01, "Abilita il calcolo delle Effemeridi", 0));
    c.push_back(listaDinamica("citta", at(kCittaCampione, 1), "Citt\u00e0 campione di riferimento",
                              0, cittaOrdinate));
    // The corrections are single bytes, hence the range 0..255 minutes.
    c.push_back(
        numero("anticipoAlba", at(kAnticipoAlba, 1), "Anticipo calcolo alba (minuti)", 0, 0, 255));
    c.push_back(
        numero("ritardoAlba", at(kRitardoAlba, 1), "Ritardo calcolo alba (minuti)", 0, 0, 255));
    c.push_back(numero("anticipoTramonto", at(kAnticipoTramonto, 1),
                       "Anticipo calcolo tramonto (minuti)", 0, 0, 255));
    c.push_back(numero("ritardoTramonto", at(kRitardoTramonto, 1),
                       "Ritardo calcolo tramonto (minuti)", 0, 0, 255));
    c.push_back(input("ingressoCrepuscolare", at(kIngressoCrepuscolare, 2),
                      "Ingresso sensore crepuscolare", 0, kInputScheda | kInputIbra | kInputArc,
                      kProgramma));
    // Editing one correction of an event clears the other: at most one of them is not 0.
    e.regole = {escludonoNumeri({"anticipoAlba", "ritardoAlba"}, true),
                escludonoNumeri({"anticipoTramonto", "ritardoTramonto"}, true)};
    // The switch is the whole byte.
    e.ricostruiti = {at(kAbilitazione, 1)};
    return e;
}

DefEditore definizioneVespera() {
    DefEditore e;
    e.titolo = kTitoloVespera.italiano;
    auto& c = e.campi;
    // This bit, "attiva" (0x01) and "comandoManuale" (0x02) share one option byte, which the
    // definition lists as rebuilt.
    inRiquadro(c, "Attivazione crepuscolare",
               {bit("crepuscolare", at(kOpzioniVespera, 1), 0x04,
                    "Usa il calcolo delle Effemeridi o il sensore crepuscolare", 0)});
    inRiquadro(c, "Attivazione oraria",
               {oraDieciMinuti("inizio", at(kInizioVespera, 1), "Inizio ore", 0, true, 50),
                oraDieciMinuti("fine", at(kFineVespera, 1), "Fine ore", 0, true, 50)});
    c.push_back(bit("attiva", at(kOpzioniVespera, 1), 0x01, "Funzione attiva ", 0));
    c.push_back(bit("comandoManuale", at(kOpzioniVespera, 1), 0x02,
                    "Comando manuale senza codice abilitato domotica", 0));
    e.ricostruiti = {at(kOpzioniVespera, 1)};
    return e;
}

void ModelloVespera::dopoCarica() {
    // A single 255 is enough: start 255 and end 30 both open as 0:00, so a half-set marker never
    // shows as a time.
    if (numero("inizio") == kNessunaFinestra || numero("fine") == kNessunaFinestra) {
        impostaNumero("inizio", 0);
        impostaNumero("fine", 0);
    }
}

void ModelloVespera::primaDiMemorizzare() {
    // The times as typed, before they are rounded down to 10 minutes.
    auto digitata = [this](const std::string& chiave) {
        const Valore& v = valore(chiave);
        return v.testo.empty() ? testoCampo(chiave) : v.testo;
    };
    // Comparing typed text keeps windows such as 10:03 to 10:07 distinct even though both round
    // down to 10:00. A window loaded as 255 opens as 0:00 to 0:00 and, if left unchanged, is
    // stored as 255 again.
    if (digitata("inizio") == digitata("fine")) {
        impostaNumero("inizio", kNessunaFinestra);
        impostaNumero("fine", kNessunaFinestra);
    }
}

std::unique_ptr<ModelloEditore> apriEffemeridi(DocumentoTalven& doc,
                                               std::function<void()> segnaModificato) {
    return apriModello(definizioneEffemeridi(), Immagine(doc), 0, std::move(segnaModificato));
}

std::unique_ptr<ModelloEditore> apriVespera(DocumentoTalven& doc,
                                            std::function<void()> segnaModificato) {
    // Only Vespera opens through the derived model, so only it gets the load and store hooks;
    // Effemeridi uses the base model.
    return apriModello<ModelloVespera>(definizioneVespera(), Immagine(doc), 0,
                                       std::move(segnaModificato));
}

void aggiungiSezioniEffemeridi(std::vector<Sezione>& sezioni) {
    // Both entries ignore the Voce and have no chooser list, so each section opens a single
    // editor.
    sezioni.push_back({"twilight-lighting",
                       kTitoloVespera.italiano,
                       0,
                       Korval,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           return apriVespera(d, std::move(segna));
                       }});
    sezioni.push_back({"sunrise-sunset",
                       kTitoloEffemeridi.italiano,
                       0,
                       Korval,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           return apriEffemeridi(d, std::move(segna));
                       }});
}

}  // namespace talven::editors
