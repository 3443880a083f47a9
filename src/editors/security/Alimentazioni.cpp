/*
 * Builds the editor layouts for the power-supply monitoring and the periodic battery check, for
 * the main board and for each input expansion. It also opens them on the matching image and
 * registers them as sections. Every field is placed at an offset from a block base. On the main
 * board the base comes from the Korval or Vestra image map, depending on the panel; on an
 * expansion it is a fixed offset in the expansion's record. The definizione* functions build the
 * layout, apri* pairs it with the image from immagine(), and the section lambdas call apri* with 0
 * or with the item's expansion number.
 */
#include "editors/security/Alimentazioni.h"

#include "editors/security/Periferiche.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

// The blocks in an input expansion's record.
constexpr uint32_t kCheckBatterieIbra = 1364;
constexpr uint32_t kAlimentazioniIbra = 1374;
// "Controlla e registra solo le alimentazioni della centrale": bit 7 of the Korval option byte.
constexpr uint32_t kSoloCentrale = 0x80;
// Outputs of these settings: main board, one output-expansion output.
constexpr uint16_t kMascheraOutputAlimentazioni = 0x803F;

// Where the block starts: the panel's main image, or the expansion's record.
Posizione base(const Pannello& p, int espansione, size_t kv, size_t vestra, uint32_t ibra) {
    // Any positive espansione selects the expansion record offset. The expansion number itself
    // does not move the base; it picks which record is edited, through immagine().
    if (espansione > 0) return at(ibra, 1).in(Area::EspansioneInput);
    // On the main board the offset depends only on whether the panel is a Vestra.
    return at(uint32_t(p.vestra ? vestra : kv), 1);
}

// A field `k` bytes into the block.
Posizione campoAlimentazione(Posizione b, uint32_t k, uint32_t larghezza) {
    // The base's area is kept, so an expansion field stays in Area::EspansioneInput. Only the
    // base's offset is used, and the width is replaced: base 1374 with k 12 gives a 2-byte field
    // at 1386.
    return at(b.offset + k, larghezza).in(b.area);
}

void intestazioneEspansione(DefEditore& e, int espansione) {
    // Only an expansion's editor gets a header, which shows its number.
    if (espansione > 0) e.intestazioni = {{"Ibo / Ibra", 637, std::to_string(espansione)}};
}

Immagine immagine(DocumentoTalven& doc, int espansione) {
    // 0 edits the document's own image; a positive number edits that input expansion's record.
    return espansione > 0 ? immagineEspansioneInput(doc, espansione) : Immagine(doc);
}

}  // namespace

DefEditore definizioneAlimentazioni(const Pannello& p, int espansione) {
    Posizione b = base(p, espansione, kMappaKorval.alimentazioni, kMappaVestra.alimentazioni,
                       kAlimentazioniIbra);
    DefEditore e;
    e.titolo = espansione > 0 ? kTitoloAlimentazioniIbra : kTitoloAlimentazioniKV;
    e.idTitolo = espansione > 0 ? 75 : 64;
    intestazioneEspansione(e, espansione);
    // The reading delays of the main board start at 1, those of an expansion at 0.
    const int64_t minimoRitardo = espansione > 0 ? 0 : 1;
    // Voltages are one byte each at k 0..3, limited to 1..200 tenths of a volt, that is 0.1 to
    // 20.0 V.
    auto volt = [&](const char* chiave, uint32_t k, const char* didascalia, int id) {
        return numero(chiave, campoAlimentazione(b, k, 1), didascalia, id, 1, 200);
    };
    // Delays are two-byte words at the even offsets 4..10. Their lower bound follows the board, as
    // set just above.
    auto ritardo = [&](const char* chiave, uint32_t k, const char* didascalia, int id) {
        return numero(chiave, campoAlimentazione(b, k, 2), didascalia, id, minimoRitardo, 65535);
    };
    // Every output field accepts only the outputs in mask 0x803F, that is bits 0..5 and bit 15.
    auto out = [&](const char* chiave, uint32_t k, const char* didascalia) {
        return output(chiave, campoAlimentazione(b, k, 2), didascalia, 0,
                      kMascheraOutputAlimentazioni);
    };
    inRiquadro(e.campi, "Alimentatore",
               {volt("vMinAlimentatore", 0, "V minima alimentatore (dVolt)", 68),
                volt("vMaxAlimentatore", 1, "V massima alimentatore (dVolt)", 67),
                ritardo("ritardoVmaxAlimentatore", 4, "Ritardo lettura Vmax (secondi)", 71),
                ritardo("ritardoVminAlimentatore", 6, "Ritardo lettura Vmin (secondi)", 72),
                out("out1VmaxAlimentatore", 12, "Out 1 Vmax"),
                out("out2VmaxAlimentatore", 14, "Out 2 Vmax"),
                out("out1VminAlimentatore", 16, "Out 1 Vmin"),
                out("out2VminAlimentatore", 18, "Out 2 Vmin")});
    // The battery fields interleave with the supply's: voltages at 2 and 3, delays at 8 and 10,
    // outputs at 20..26. The two battery delays carry caption id 0.
    inRiquadro(e.campi, "Accumulatori",
               {volt("vMinAccumulatori", 2, "V minima accumulatori (dVolt)", 74),
                volt("vMaxAccumulatori", 3, "V massima accumulatori (dVolt)", 73),
                ritardo("ritardoVmaxAccumulatori", 8, "Ritardo lettura Vmax (decimi Sec)", 0),
                ritardo("ritardoVminAccumulatori", 10, "Ritardo lettura Vmin (decimi Sec)", 0),
                out("out1VmaxAccumulatori", 20, "Out 1 Vmax"),
                out("out2VmaxAccumulatori", 22, "Out 2 Vmax"),
                out("out1VminAccumulatori", 24, "Out 1 Vmin"),
                out("out2VminAccumulatori", 26, "Out 2 Vmin")});
    e.riquadri = {{"Alimentatore", 65, "", 0}, {"Accumulatori", 66, "", 1}};
    // Only the main board's editor gets this bit. It lives in the Korval option byte, a fixed
    // address, not at an offset from the block base.
    if (espansione == 0)
        e.campi.push_back(
            bit("soloCentrale", at(korval::kOpzioniKorval, 1), kSoloCentrale,
                "Controlla e registra solo le alimentazioni della centrale (non le espansioni IBO)",
                0, Korval));
    return e;
}

DefEditore definizioneCheckBatterie(const Pannello& p, int espansione) {
    Posizione b = base(p, espansione, kMappaKorval.checkBatterie, kMappaVestra.checkBatterie,
                       kCheckBatterieIbra);
    DefEditore e;
    e.titolo = espansione > 0 ? kTitoloCheckBatterieIbra : kTitoloCheckBatterieKV;
    intestazioneEspansione(e, espansione);
    // The check's fields lie at 0, 2, 4, 6 and 8 from the base: two words, a flag byte using only
    // bit 0, and two output words.
    e.campi = {
        numero("oreTraChecks", campoAlimentazione(b, 0, 2), "Tempo in ore tra checks", 153, 0,
               65535),
        numero("durataCheck", campoAlimentazione(b, 2, 2), "Durata check in minuti", 190, 0, 65535),
        bit("continuaSeFalliti", campoAlimentazione(b, 4, 1), 0x01,
            "Continua checks anche se falliti", 193),
        output("out1", campoAlimentazione(b, 6, 2), "Output 1", 191, kMascheraOutputAlimentazioni),
        output("out2", campoAlimentazione(b, 8, 2), "Output 2", 192, kMascheraOutputAlimentazioni),
    };
    return e;
}

std::unique_ptr<ModelloEditore> apriAlimentazioni(DocumentoTalven& doc, int espansione,
                                                  std::function<void()> segnaModificato) {
    // The panel decides the block's offset, while espansione decides both the header and which
    // image is edited.
    return apriModello(definizioneAlimentazioni(pannelloDi(doc), espansione),
                       immagine(doc, espansione), 0, std::move(segnaModificato));
}

std::unique_ptr<ModelloEditore> apriCheckBatterie(DocumentoTalven& doc, int espansione,
                                                  std::function<void()> segnaModificato) {
    return apriModello(definizioneCheckBatterie(pannelloDi(doc), espansione),
                       immagine(doc, espansione), 0, std::move(segnaModificato));
}

void aggiungiSezioniAlimentazioni(std::vector<Sezione>& sezioni) {
    // The main view offers no battery check on Korval lite.
    sezioni.push_back({"battery-check",
                       kTitoloCheckBatterieKV,
                       0,
                       Entrambi,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           // The Voce is not read: this section always opens the main board, with
                           // espansione 0.
                           return apriCheckBatterie(d, 0, std::move(segna));
                       },
                       /*suLite=*/false});
    sezioni.push_back({"power-supplies",
                       kTitoloAlimentazioniKV,
                       64,
                       Entrambi,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           return apriAlimentazioni(d, 0, std::move(segna));
                       }});
}

void aggiungiSezioniAlimentazioniEspansioni(std::vector<Sezione>& sezioni) {
    // Both expansion sections share this one dimension. The item's value along it, v[0], is passed
    // as espansione, so it must be positive to reach an expansion record rather than the main
    // board.
    DimensioneVoci espansioni{"Ibo / Ibra", espansioniDi};
    sezioni.push_back({"expansion-battery-check",
                       kTitoloCheckBatterieIbra,
                       0,
                       Entrambi,
                       {espansioni},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           return apriCheckBatterie(d, v[0], std::move(segna));
                       }});
    sezioni.push_back({"expansion-power-supplies",
                       kTitoloAlimentazioniIbra,
                       75,
                       Entrambi,
                       {espansioni},
                       [](DocumentoTalven& d, const Voce& v, std::function<void()> segna) {
                           // Same item-to-expansion mapping as the battery check above, with title
                           // id 75 matching the one definizioneAlimentazioni gives an expansion.
                           return apriAlimentazioni(d, v[0], std::move(segna));
                       }});
}

}  // namespace talven::editors
