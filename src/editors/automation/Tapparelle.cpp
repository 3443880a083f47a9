/*
 * Builds the blinds dialog and its weekly-timer sections from each zone's record. The general page
 * holds the anemometer and rain-gauge inputs and the function's two option bits. Each zone then
 * gets a page of its own with its name, its groups, twelve occasion bits paired into six mutually
 * exclusive down/up choices, and two lists of weekly times. timerTapparelle locates a zone's
 * times, both for the zone page's lists and for the two timer sections that open a single entry.
 */
#include "editors/automation/Tapparelle.h"

#include "editors/pattern/Riferimenti.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

namespace k = korval;
// `ZonaTapparelle` z at 15264 + 52 z: name, occasions, 7 down times, 7 up times, 2 bytes no
// editor owns, groups.
uint32_t zona(int z) {
    return uint32_t(k::kTapparelle + k::kDimZonaTapparelle * size_t(z));
}
// Offsets in a zone record: name 0..15, occasion word 16..17, seven 2-byte down times 18..31,
// seven up times 32..45, groups 48..51.
constexpr uint32_t kNomeZona = 0, kOpzioniZona = 16, kDiscese = 18, kSalite = 32, kGruppiZona = 48;
constexpr uint32_t kAnemometro = k::kInputAnemometro;
// The rain-gauge input is the 2-byte reference right after the anemometer's.
constexpr uint32_t kPluviometro = k::kInputAnemometro + 2;
constexpr uint32_t kOpzioniTapparelle = k::kOpzioniTapparelle;
// Both sensor inputs accept only the input kinds in this mask.
constexpr uint16_t kMascheraInput = kInputScheda | kInputIbra | kInputArc;
constexpr const char* kPaginaGeneraleTapparelle = "Generale";

// The occasions: bit 2k moves the zone down, bit 2k + 1 up; the two of one occasion exclude each
// other.
struct Occasione {
    const char* discesa;
    const char* salita;
    const char* chiave;
};
// The order matters: entry k takes bits 2k and 2k + 1 of the occasion word.
constexpr Occasione kOccasioni[] = {
    {"Discesa all'attivazione", "Salita all'attivazione", "Attivazione"},
    {"Discesa allo spegnimento", "Salita allo spegnimento", "Spegnimento"},
    {"Discesa al crepuscolo", "Salita al crepuscolo", "Crepuscolo"},
    {"Discesa all'alba", "Salita all'alba", "Alba"},
    {"Discesa per vento", "Salita per vento", "Vento"},
    {"Discesa per pioggia", "Salita per pioggia", "Pioggia"},
};

}  // namespace

DefTimerSettimanali timerTapparelle(int z, Direzione d) {
    DefTimerSettimanali t;
    // Down times start 18 bytes into the zone and up times 32 bytes in; seven 2-byte entries fill
    // the 14 bytes of each.
    t.orario = at(zona(z) + (d == Direzione::Discesa ? kDiscese : kSalite), 2, 2);
    t.numero = kNumeroTimerTapparelle;
    return t;
}

DefEditore definizioneTapparelle() {
    DefEditore e;
    e.titolo = kTitoloTapparelle.italiano;
    e.soloOk = true;
    auto& c = e.campi;
    inRiquadro(c, "Anemometro",
               {input("anemometro", at(kAnemometro, 2), "", 0, kMascheraInput, kProgramma)});
    inRiquadro(c, "Pluviometro",
               {input("pluviometro", at(kPluviometro, 2), "", 0, kMascheraInput, kProgramma)});
    c.push_back(
        bit("automatico", at(kOpzioniTapparelle, 1), 0x01, "Attiva funzionamento automatico", 0));
    c.push_back(bit("comandoManuale", at(kOpzioniTapparelle, 1), 0x02,
                    "Comando manuale senza codice abilitato domotica", 0));
    e.ricostruiti = {at(kOpzioniTapparelle, 1)};
    // The sensors and the options on a page of their own, then a page per zone.
    e.riquadri = {{"Anemometro", 0, kPaginaGeneraleTapparelle, 1, 1},
                  {"Pluviometro", 0, kPaginaGeneraleTapparelle, 1, 1}};
    for (int z = 0; z < kNumeroZoneTapparelle; ++z) {
        const std::string n = std::to_string(z + 1);
        const std::string box = "Zona " + n;
        const uint32_t b = zona(z);
        std::vector<DefCampo> campi = {nome("nome" + n, byteA(b + kNomeZona, 16), "Nome", 430),
                                       gruppi("gruppi" + n, at(b + kGruppiZona, 4), "Gruppi", 387)};
        // Moves two bits per occasion: Attivazione uses 0x1/0x2, Vento (the fifth) uses
        // 0x100/0x200, and Pioggia uses 0x400/0x800.
        uint32_t bitOccasione = 1;
        for (const Occasione& o : kOccasioni) {
            std::string giu = std::string("discesa") + o.chiave + n;
            std::string su = std::string("salita") + o.chiave + n;
            campi.push_back(bit(giu, at(b + kOpzioniZona, 2), bitOccasione, o.discesa, 0));
            campi.push_back(bit(su, at(b + kOpzioniZona, 2), bitOccasione << 1, o.salita, 0));
            // One rule per occasion keeps its down and up bits from both being ticked.
            e.regole.push_back(escludono({giu, su}));
            bitOccasione <<= 2;
        }
        campi.push_back(righe("disceseTimer" + n, "Discese su timer", 0,
                              righeTimerSettimanali(timerTapparelle(z, Direzione::Discesa))));
        campi.push_back(righe("saliteTimer" + n, "Salite su timer", 0,
                              righeTimerSettimanali(timerTapparelle(z, Direzione::Salita))));
        inRiquadro(c, box, std::move(campi));
        // Each zone's box gets a page named after the box itself, such as "Zona 3".
        e.riquadri.push_back({box, 0, box, 0, 2});
        // Bits 12..15 of the occasions are written as 0.
        e.ricostruiti.push_back(at(b + kOpzioniZona, 2));
    }
    return e;
}

std::unique_ptr<ModelloEditore> apriTapparelle(DocumentoTalven& doc,
                                               std::function<void()> segnaModificato) {
    return apriModello(definizioneTapparelle(), Immagine(doc), 0, std::move(segnaModificato));
}

void aggiungiSezioniTapparelle(std::vector<Sezione>& sezioni) {
    // The dialog section has no item lists and ignores the item it is given.
    sezioni.push_back({"blinds",
                       kTitoloTapparelle.italiano,
                       0,
                       Korval,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           return apriTapparelle(d, std::move(segna));
                       }});
    // Registers one section per direction. The direction is captured by value because the opening
    // function outlives this call.
    auto timer = [&](const char* nome, Direzione direzione) {
        sezioni.push_back(
            {nome,
             kTitoloTimerSettimanale.italiano,
             0,
             Korval,
             {{"Zona", [](const Pannello&) { return kNumeroZoneTapparelle; }},
              {"Timer", [](const Pannello&) { return kNumeroTimerTapparelle; }}},
             [direzione](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                 // The zone and the timer come 1-based from the section. The zone picks the list
                 // of times, and the timer index picks one of its seven entries.
                 return apriTimerSettimanale(timerTapparelle(v[0] - 1, direzione), Immagine(d),
                                             v[1] - 1, std::move(segna));
             }});
    };
    timer("blind-down-timers", Direzione::Discesa);
    timer("blind-up-timers", Direzione::Salita);
}

}  // namespace talven::editors
