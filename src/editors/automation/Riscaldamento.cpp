/*
 * Builds the heating dialog's definition from fixed image offsets and registers it ahead of the
 * thermostat program sections. The options byte holds two switches and is followed by the season,
 * whose two dates come from stagione. The boiler output, the display times, the two
 * temperature-alarm outputs and the MIN/MAX tables sit at fixed offsets after it. Each of the
 * eight thermostats adds one box, with fields from its own record plus bits and bytes in shared
 * tables indexed by the thermostat. Every output goes through uscitaRiscaldamento.
 */
#include "editors/automation/Riscaldamento.h"

#include "editors/automation/ProgrammaTermostato.h"
#include "editors/pattern/Riferimenti.h"
#include "editors/pattern/Righe.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

namespace k = korval;
constexpr uint32_t kOpzioniRiscaldamento = k::kOpzioniRiscaldamento;  // then the season, 4 bytes
// The boiler output is a 2-byte reference at +6, right after the season's 4 bytes at +1..+4; the
// display options follow at +8 and +9.
constexpr uint32_t kCaldaia = kOpzioniRiscaldamento + 6;
constexpr uint32_t kMostraOgni = kOpzioniRiscaldamento + 8;
constexpr uint32_t kMostraPer = kOpzioniRiscaldamento + 9;
constexpr uint32_t kAllarmi = 15240;  // bit t: thermostat t + 1
// One byte per thermostat: the minimums are at 15241..15248 and the maximums at 15249..15256.
constexpr uint32_t kMinime = 15241, kMassime = 15249;
constexpr uint32_t kUsciteAllarmeTemperature = 15258;  // 2 × u16
// Inside a `Termostato`.
constexpr uint32_t kNomeTermostato = 0, kEstate = 100, kRitorno = 101, kValvola = 102, kDelta = 104;

// The boiler and the zone valves may not be sirens; the alarm outputs may.
constexpr uint16_t kMascheraCaldaiaEValvole = 0xB03F;
constexpr uint16_t kMascheraAllarmiTemperature = 0xF03F;

constexpr const char* kPaginaGeneraleRiscaldamento = "Generale";

uint32_t termostato(int t) {
    return uint32_t(k::kTermostati + k::kDimTermostato * size_t(t));
}

DefCampo uscitaRiscaldamento(std::string chiave, uint32_t offset, std::string didascalia,
                             uint16_t maschera) {
    // Every output here is a 2-byte reference, restricted by the given mask and shown in the
    // output-panel format.
    return output(std::move(chiave), at(offset, 2), std::move(didascalia), 0, maschera,
                  FormatoRiferimento::OutputPanel, kProgramma);
}

}  // namespace

void stagione(DefEditore& e, uint32_t meseInizio, const std::string& pagina) {
    struct Gruppo {
        const char* riquadro;
        int id;
        const char* chiave;
        const char* reset;
        uint32_t offset;
    } gruppi[] = {{"Dal", 434, "dal", "resetDal", meseInizio},
                  {"Al", 435, "al", "resetAl", meseInizio + 2}};
    for (const Gruppo& g : gruppi) {
        // The key is copied into the Reset action by value, so the action still names its own
        // field when it runs long after this loop has ended.
        std::string chiave = g.chiave;
        inRiquadro(
            e.campi, g.riquadro,
            {data(chiave, at(g.offset, 2), "Giorno", 34, /*mesePrima=*/true, 0),
             pulsante(g.reset, kReset.italiano, kReset.id, {.azione = [chiave](ModelloEditore& m) {
                          m.impostaTesto(chiave, "DISATTIVATO");
                      }})});
        e.riquadri.push_back({g.riquadro, g.id, pagina, 1, 1});
    }
}

DefEditore definizioneRiscaldamento() {
    DefEditore e;
    e.titolo = kTitoloRiscaldamento.italiano;
    e.idTitolo = kTitoloRiscaldamento.id;
    e.soloOk = true;
    auto& c = e.campi;
    c.push_back(
        bit("attivaRiscaldamento", at(kOpzioniRiscaldamento, 1), 0x01, "Attiva riscaldamento", 0));
    c.push_back(bit("comandoManuale", at(kOpzioniRiscaldamento, 1), 0x02,
                    "Comando manuale senza codice abilitato domotica", 0));
    e.ricostruiti = {at(kOpzioniRiscaldamento, 1)};
    // The season starts at the byte after the options, which puts Dal at +1..+2 and Al at +3..+4.
    stagione(e, kOpzioniRiscaldamento + 1, kPaginaGeneraleRiscaldamento);
    inRiquadro(
        c, "Uscite",
        {uscitaRiscaldamento("uscitaCaldaia", kCaldaia, "Comando caldaia",
                             kMascheraCaldaiaEValvole),
         uscitaRiscaldamento("uscitaAllarmeTemperature1", kUsciteAllarmeTemperature,
                             "Uscita allarme temperature MAX-MIN 1", kMascheraAllarmiTemperature),
         uscitaRiscaldamento("uscitaAllarmeTemperature2", kUsciteAllarmeTemperature + 2,
                             "Uscita allarme temperature MAX-MIN 2", kMascheraAllarmiTemperature)});
    inRiquadro(
        c, "Visualizzazione",
        {numero("mostraTemperatureOgni", at(kMostraOgni, 1), "Mostra temperature ogni", 0, 0, 255)
             .conUnita("sec."),
         numero("mostraTemperaturePer", at(kMostraPer, 1), "per", 0, 5, 255).conUnita("dsec.")});
    e.riquadri.push_back({"Uscite", 0, kPaginaGeneraleRiscaldamento, 2, 1});
    e.riquadri.push_back({"Visualizzazione", 0, kPaginaGeneraleRiscaldamento, 2, 1});
    // Four thermostats a page, two by two: 1 and 2 on top, 3 and 4 under them.
    for (int t = 0; t < kNumeroTermostati; ++t) {
        const std::string n = std::to_string(t + 1);
        const std::string box = "Termostato " + n;
        // Base of thermostat t's record. The name, summer temperature, program return, valve and
        // delta are offsets inside it, while the alarm bit and the MIN/MAX bytes live in shared
        // tables indexed by t.
        const uint32_t b = termostato(t);
        inRiquadro(
            c, box,
            {nome("nome" + n, byteA(b + kNomeTermostato, 16), "Nome", 430),
             pulsante("impostazioneTemperature" + n, "Impostazione temperature", 0,
                      {kDialogoTermostato + n}),
             numero("temperaturaEstate" + n, at(b + kEstate, 1), "Modalit\u00e0 estate", 0, 0, 30)
                 .conUnita("\u00b0C"),
             numero("ritornoProgramma" + n, at(b + kRitorno, 1), "Ritorno programma", 0, 0, 255)
                 .conUnita("ore"),
             uscitaRiscaldamento("elettrovalvola" + n, b + kValvola, "Elettrovalvola di zona",
                                 kMascheraCaldaiaEValvole),
             numero("deltaTermico" + n, at(b + kDelta, 1), "Delta termico decimi \u00b0C", 0, 1,
                    20),
             bit("allarmiTemperatura" + n, at(kAllarmi, 1), 1u << t, "Allarmi temperature", 0),
             numero("temperaturaMassima" + n, at(kMassime + uint32_t(t), 1), "MAX", 0, 0, 70)
                 .conUnita("\u00b0C"),
             numero("temperaturaMinima" + n, at(kMinime + uint32_t(t), 1), "MIN", 0, 0, 70)
                 .conUnita("\u00b0C")});
        const std::string pagina = t < 4 ? "Termostati 1-4" : "Termostati 5-8";
        // Column t % 2 puts odd-numbered thermostats on the left and even ones on the right.
        // Thermostats 1-4 fill one page and 5-8 the next.
        e.riquadri.push_back({box, 0, pagina, t % 2, 1});
    }
    return e;
}

std::unique_ptr<ModelloEditore> apriRiscaldamento(DocumentoTalven& doc,
                                                  std::function<void()> segnaModificato) {
    return apriModello(definizioneRiscaldamento(), Immagine(doc), 0, std::move(segnaModificato));
}

void aggiungiSezioniRiscaldamento(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("heating", kTitoloRiscaldamento.italiano, Korval,
                                     [](DocumentoTalven& d, std::function<void()> segna) {
                                         return apriRiscaldamento(d, std::move(segna));
                                     }));
    // Registered right after the heating dialog, so the program sections follow it in the list.
    aggiungiSezioniProgrammiTermostato(sezioni);
}

}  // namespace talven::editors
