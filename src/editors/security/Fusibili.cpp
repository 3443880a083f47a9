#include "editors/security/Fusibili.h"

#include "editors/security/Periferiche.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

constexpr uint32_t kFusibiliIbra = 1402;

// The fuses in the order the dialog shows them, each with the place of its two outputs in the
// block: the main board stores the SR/SRA fuse before the detectors' fuse.
struct Fusibile {
    const char* chiave;
    const char* riquadro;
    int idRiquadro;
    uint32_t scheda;  // main board
    int ibra;         // input expansion, -1 = none
};
constexpr Fusibile kFusibili[] = {
    {"Batterie", "Fusibile batterie", 368, 0, 0},
    {"Rilevatori", "Fusibile rilevatori", 372, 8, 4},
    {"SrSra", "Fusibile SR/SRA", 371, 4, -1},
    {"Rs485", "Fusibile RS485", 373, 12, -1},
};
// The word after the outputs: bit 0 "Display stato fusibili", the other bits stored as 0.
constexpr uint32_t kDisplayScheda = 16, kDisplayIbra = 8;

}  // namespace

DefEditore definizioneFusibili(const Pannello& p, int espansione) {
    const bool esp = espansione > 0;
    const uint32_t base =
        esp ? kFusibiliIbra : uint32_t(p.vestra ? vestra::kFusibili : korval::kFusibili);
    const Area area = esp ? Area::EspansioneInput : Area::Principale;
    // An expansion's fuses may also drive its own outputs.
    const uint16_t maschera = esp ? 0xA03F : 0x803F;
    DefEditore e;
    e.titolo = esp ? kTitoloFusibiliIbra : kTitoloFusibiliKV;
    e.idTitolo = esp ? 424 : 0;
    if (esp) e.intestazioni = {{"Ibo / Ibra", 637, std::to_string(espansione)}};
    for (const Fusibile& f : kFusibili) {
        if (esp && f.ibra < 0) continue;
        uint32_t k = base + (esp ? uint32_t(f.ibra) : f.scheda);
        inRiquadro(
            e.campi, f.riquadro,
            {output(std::string("out1") + f.chiave, at(k, 2).in(area), "Output 1", 191, maschera),
             output(std::string("out2") + f.chiave, at(k + 2, 2).in(area), "Output 2", 192,
                    maschera)});
        // Two boxes to a column, under the display box.
        int colonna = int(e.riquadri.size()) / (esp ? 1 : 2);
        e.riquadri.push_back({f.riquadro, f.idRiquadro, "", colonna});
    }
    Posizione display = at(base + (esp ? kDisplayIbra : kDisplayScheda), 2).in(area);
    e.campi.push_back(bit("displayStatoFusibili", display, 0x0001, "Display stato fusibili", 423));
    e.ricostruiti = {display};
    return e;
}

std::unique_ptr<ModelloEditore> apriFusibili(DocumentoTalven& doc, int espansione,
                                             std::function<void()> segnaModificato) {
    return apriModello(definizioneFusibili(pannelloDi(doc), espansione),
                       espansione > 0 ? immagineEspansioneInput(doc, espansione) : Immagine(doc), 0,
                       std::move(segnaModificato));
}

void aggiungiSezioniFusibili(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"fuses",
                       kTitoloFusibiliKV,
                       0,
                       Entrambi,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           return apriFusibili(d, 0, std::move(segna));
                       }});
}

void aggiungiSezioniFusibiliEspansioni(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"expansion-fuses",
                       kTitoloFusibiliIbra,
                       424,
                       Entrambi,
                       {{"Ibo / Ibra", espansioniDi}},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return apriFusibili(d, v[0], std::move(segna));
                       }});
}

}  // namespace talven::editors
