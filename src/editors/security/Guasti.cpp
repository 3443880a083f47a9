/*
 * Builds the single fault-handling editor. For each of four kinds of peripheral it defines two
 * panel outputs and three flag checkboxes, and the terminals box also gets two tamper outputs. All
 * positions are offsets from one base taken from the Vestra or Korval map, listed per box in
 * `kPeriferiche`. Each box's flag word is also recorded in `ricostruiti`. `aggiungiSezioniGuasti`
 * registers a "faults" section that opens the editor at element 0, with no item to choose.
 */
#include "editors/security/Guasti.h"

#include "editors/security/Periferiche.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

// Panel outputs of any kind.
constexpr uint16_t kMascheraOutputGuasti = 0xF03F;

// A box of the dialog: its peripherals' two outputs and their flag word.
struct Periferica {
    // `chiave` prefixes every field key of the box, and `riquadro` is the box caption, which must
    // match an entry in `e.riquadri`.
    const char* chiave;
    const char* riquadro;
    // Byte offsets from the fault base; for example, the "ibra" box has its outputs at base+4 and
    // base+6 and its flag word at base+20.
    uint32_t out1, out2, opzioni;
};
constexpr Periferica kPeriferiche[] = {
    {"terminali", "Terminali", 12, 14, 24},
    {"ibra", "Ibo / Ibra", 4, 6, 20},
    {"utra", "Uto / Utra", 8, 10, 22},
    {"comunicatore", "Vocalis / Sermo / Telmod", 16, 18, 26},
};
// The tamper outputs of the terminals.
constexpr uint32_t kTamper1 = 0, kTamper2 = 2;

}  // namespace

DefEditore definizioneGuasti(const Pannello& p) {
    const uint32_t base = uint32_t(p.vestra ? vestra::kGuasti : korval::kGuasti);
    DefEditore e;
    e.titolo = kTitoloGuasti;
    e.idTitolo = 554;
    for (const Periferica& f : kPeriferiche) {
        std::string k = f.chiave;
        std::vector<DefCampo> campi;
        // Only the terminals box gets the two tamper outputs, and they are placed before its other
        // fields.
        if (k == "terminali")
            campi = {output("terminaliTamper1", at(base + kTamper1, 2), "Tamper 1", 0,
                            kMascheraOutputGuasti, FormatoRiferimento::OutputPanel),
                     output("terminaliTamper2", at(base + kTamper2, 2), "Tamper 2", 0,
                            kMascheraOutputGuasti, FormatoRiferimento::OutputPanel)};
        // One 2-byte word holds all three flags of the box, each checkbox owning bits 0x0001,
        // 0x0002 and 0x0004 of it.
        Posizione opzioni = at(base + f.opzioni, 2);
        campi.push_back(output(k + "Out1", at(base + f.out1, 2), "Output 1", 191,
                               kMascheraOutputGuasti, FormatoRiferimento::OutputPanel));
        campi.push_back(output(k + "Out2", at(base + f.out2, 2), "Output 2", 192,
                               kMascheraOutputGuasti, FormatoRiferimento::OutputPanel));
        // The flag word is rewritten from its three boxes.
        campi.push_back(bit(k + "AllarmeGuasto", opzioni, 0x0001, "Allarme guasto", 555));
        campi.push_back(
            bit(k + "AllarmeGuastoContinuo", opzioni, 0x0002, "Allarme guasto continuo", 556));
        campi.push_back(bit(k + "ContinuaUtilizzo", opzioni, 0x0004,
                            "Continua l'utilizzo della periferica", 557));
        inRiquadro(e.campi, f.riquadro, std::move(campi));
        // Each of the four flag words is listed once in `ricostruiti`.
        e.ricostruiti.push_back(opzioni);
    }
    e.riquadri = {{"Terminali", 646, "", 1},
                  {"Ibo / Ibra", 644, "", 1},
                  {"Uto / Utra", 645, "", 2},
                  {"Vocalis / Sermo / Telmod", 0, "", 2}};
    return e;
}

std::unique_ptr<ModelloEditore> apriGuasti(DocumentoTalven& doc,
                                           std::function<void()> segnaModificato) {
    // There is a single fault block, so the model is always opened at element 0.
    return apriModello(definizioneGuasti(pannelloDi(doc)), Immagine(doc), 0,
                       std::move(segnaModificato));
}

void aggiungiSezioniGuasti(std::vector<Sezione>& sezioni) {
    sezioni.push_back({"faults",
                       kTitoloGuasti,
                       554,
                       Entrambi,
                       {},
                       [](DocumentoTalven& d, const Voce&, std::function<void()> segna) {
                           return apriGuasti(d, std::move(segna));
                       }});
}

}  // namespace talven::editors
