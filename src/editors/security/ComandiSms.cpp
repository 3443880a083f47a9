/*
 * Builds the Korval SMS command editor. It has one option bit and a box of twenty rows, each a
 * command text and the panel output it switches, read from a table of fixed-size entries.
 * `definizioneComandiSms` lays out the fields, `apriComandiSms` opens them over the document's
 * image, and `aggiungiSezioniComandiSms` registers the editor as the Korval-only section
 * "sms-commands".
 */
#include "editors/security/ComandiSms.h"

#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Riferimenti.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

// ProgKorval: 20 entries of 18 bytes, a 16-character command and a u16 panel output reference.
constexpr uint32_t kTabella = uint32_t(korval::kComandiSms);
constexpr uint32_t kPasso = 18;
constexpr uint32_t kLunghezzaComando = 16;
constexpr uint32_t kOpzioniSms = uint32_t(korval::kOpzioni);
constexpr uint8_t kSenzaCodiceDomotica = 0x80;
// The outputs a command may switch: the panel output chooser with these kinds.
constexpr uint16_t kMascheraUsciteSms = 0xB03F;

// The output reference is two bytes read with no big-endian marker, unlike the communicator's
// outputs. The button and the mask come from shared constants, so every row offers the same
// chooser.
DefCampo uscitaComando(std::string chiave, uint32_t offset) {
    DefScelta s;
    s.tipo = "outputPanel";
    s.pulsante = kProgramma.italiano;
    s.idPulsante = kProgramma.id;
    s.maschera = kMascheraUsciteSms;
    s.massimo = 0xFFFF;
    // The chosen value shows as the reference text of that output for the document's own panel.
    s.testo = [](uint32_t v, const Contesto& c) {
        return testoOutput(FormatoRiferimento::OutputPanel, uint16_t(v), c.pannello);
    };
    return scelta(std::move(chiave), at(offset, 2), "Uscite abbinate", 0, std::move(s));
}

}  // namespace

DefEditore definizioneComandiSms() {
    DefEditore e;
    e.titolo = kTitoloComandiSms;
    auto& c = e.campi;
    // Bit 0x80 of the second byte at `kOpzioniSms`, where `at(kOpzioniSms, 1)` places it.
    c.push_back(bit("accettaSenzaCodice", at(kOpzioniSms, 1), kSenzaCodiceDomotica,
                    "Accetta comandi senza indicazione codice abilitato domotica", 0));
    std::vector<DefCampo> righe;
    for (int k = 0; k < kComandiSms; ++k) {
        // Entry k starts 18·k bytes into the table. For example, command 3 (k = 2) is text at
        // kTabella+36..51 and its output at kTabella+52.
        const uint32_t base = kTabella + kPasso * uint32_t(k);
        const std::string n = std::to_string(k + 1);
        righe.push_back(testoMaiuscolo("comando" + n, byteA(base, kLunghezzaComando), n, 0));
        righe.push_back(uscitaComando("uscita" + n, base + kLunghezzaComando));
    }
    inRiquadro(c, "Stringhe di comando", std::move(righe));
    e.riquadri = {{"Stringhe di comando", 0, "", 0, 2}};
    return e;
}

std::unique_ptr<ModelloEditore> apriComandiSms(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello(definizioneComandiSms(), Immagine(doc), 0, std::move(segna));
}

void aggiungiSezioniComandiSms(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("sms-commands", kTitoloComandiSms, Korval, apriComandiSms));
}

}  // namespace talven::editors
