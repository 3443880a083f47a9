/*
 * Defines the Korval radio editor and the Ibo expansion radio editor. Both build the same general
 * frame, three option bits plus a Tx output, and the same five-position radio code, taken from one
 * 16-bit word through mascheraPosizioneRadio. The panel editor reads the main area at Korval
 * offsets and the RadioVolan area for siren supervision. The Ibo editor reads the input-expansion
 * record that apriRadioIbo selects. Each editor lists its option byte in ricostruiti, the byte
 * whose unused bits are written as 0.
 */
#include "editors/security/Radio.h"

#include <array>
#include <string>

#include "editors/pattern/Righe.h"
#include "model/DocumentoTalven.h"
#include "model/LimitiPeriferiche.h"
#include "model/MappaImmagine.h"

namespace talven::editors {

namespace {

// ProgKorval.
constexpr uint32_t kOpzioniRadio = korval::kOpzioniRadio;  // u8: bits 0..3, bits 4..7 written as 0
// All of these are offsets from kOutTx: Tx output at +0, code at +2, false codes at +4/+6, masking
// at +8/+10, batteries at +12/+14 and panic at +16/+18.
constexpr uint32_t kOutTx = korval::kImpostazioniRadio;
constexpr uint32_t kCodice = kOutTx + 2;
constexpr uint32_t kOutCodiciFalsi = kOutTx + 4;  // 2 × u16 each, one after the other
constexpr uint32_t kOutMascheramento = kOutTx + 8;
constexpr uint32_t kOutBatterie = kOutTx + 12;
constexpr uint32_t kOutPanico = kOutTx + 16;
// RadioVolan.
constexpr uint32_t kSireneSorvegliate = 12800;
// EspansioneInput of a Korval.
constexpr uint32_t kOpzioniIbo = 1498;  // u8: bits 0..2, bits 3..7 written as 0
constexpr uint32_t kOutTxIbo = 1499;    // u8: outputs 1..6 of the expansion
constexpr uint32_t kCodiceIbo = 1500;

// Only the panel's option byte uses kVolan. The Ibo byte uses just the first three bits.
constexpr uint8_t kRicevitore = 0x01, kTrasmettitore = 0x02, kTelemira = 0x04, kVolan = 0x08;

// "+" both bits, "0" the high bit only, "-" neither; the low bit alone shows "-" and OK writes
// the "-" that is shown.
constexpr std::array<VoceLista, 3> kPosizioniRadio{{
    {3, "+", kStessoTesto},
    {2, "0", kStessoTesto},
    {0, "-", kStessoTesto},
}};
// The index of "-" in kPosizioniRadio.
constexpr int kMeno = 2;

constexpr const char* kRiquadroGenerali = "Impostazioni generali";
constexpr const char* kRiquadroCodice = "Codice radio";

void codiceRadio(std::vector<DefCampo>& c, Posizione parola) {
    // Each position becomes its own field (codiceRadio1..codiceRadio5), captioned with its digit
    // and added to the code frame one at a time.
    for (int k = 1; k <= 5; ++k) {
        DefCampo f =
            radio("codiceRadio" + std::to_string(k), parola.bits(mascheraPosizioneRadio(k)),
                  kPosizioniRadio, kMeno, /*conservaSconosciuto=*/false);
        f.didascalia = std::to_string(k);
        inRiquadro(c, kRiquadroCodice, {std::move(f)});
    }
}

// The two editors differ only in the outTx field they pass: a two-byte panel output for the panel,
// and a one-byte expansion output set for Ibo.
std::vector<DefCampo> impostazioniGenerali(Posizione opzioni, DefCampo outTx) {
    return {bit("ricevitoreAttivo", opzioni, kRicevitore, "Ricevitore attivo", 0),
            bit("trasmettitoreAttivo", opzioni, kTrasmettitore, "Trasmettitore attivo", 0),
            bit("txTelemiraAttivo", opzioni, kTelemira, "Tx telemira attivo", 0), std::move(outTx)};
}

// Two panel output references one after the other: "Codici falsi 1", "Codici falsi 2".
std::vector<DefCampo> coppia(const std::string& chiave, uint32_t offset, const std::string& testo) {
    std::vector<DefCampo> r;
    // The second reference sits 2 bytes after the first. For example, "outBatterie1" is at
    // kOutTx+12 and "outBatterie2" at kOutTx+14.
    for (uint32_t k = 0; k < 2; ++k)
        r.push_back(output(chiave + std::to_string(k + 1), at(offset + 2 * k, 2),
                           testo + " " + std::to_string(k + 1), 0, 0xF03F,
                           FormatoRiferimento::OutputPanel));
    return r;
}

}  // namespace

uint32_t mascheraPosizioneRadio(int k) {
    // Each step moves two bits right. k = 1 gives 0xC000 (bits 15-14), k = 3 gives 0x0C00 and k =
    // 5 gives 0x00C0 (bits 7-6).
    return 0xC000u >> (2 * (k - 1));
}

DefEditore definizioneRadio() {
    DefEditore e;
    e.titolo = kTitoloRadio;
    e.italiano = true;
    auto& c = e.campi;
    // The Volan bit shares the option byte with the general settings.
    inRiquadro(c, "Volan Adapter",
               {bit("volanAttivo", at(kOpzioniRadio, 1), kVolan, "Attivo", 0),
                pulsante("canaliVolan", "Canali Volan", 0, {kDialogoCanaliVolan, {}})});
    inRiquadro(c, "Supervisione sirene Volan",
               {caselleNumerate("sireneSorvegliate", at(kSireneSorvegliate, 2).in(Area::RadioVolan),
                                "", 0, 16)});
    inRiquadro(c, kRiquadroGenerali,
               impostazioniGenerali(at(kOpzioniRadio, 1),
                                    output("outTx", at(kOutTx, 2), "Output Tx", 0, 0x003F)));
    codiceRadio(c, at(kCodice, 2));
    std::vector<DefCampo> uscite;
    for (auto [chiave, offset, testo] :
         {std::tuple{"outCodiciFalsi", kOutCodiciFalsi, "Codici falsi"},
          std::tuple{"outMascheramento", kOutMascheramento, "Mascheramento"},
          std::tuple{"outBatterie", kOutBatterie, "Batterie"},
          std::tuple{"outPanico", kOutPanico, "Panico"}})
        for (DefCampo& f : coppia(chiave, offset, testo)) uscite.push_back(std::move(f));
    // After the four pairs come the radiocheck output and four state-change outputs at
    // kOutVariazioneStato + 0, 2, 4 and 6.
    uscite.push_back(
        output("outRadiocheck", at(korval::kOutRadiocheck, 2), "Radiocheck pilota", 0, 0x803F));
    for (uint32_t k = 0; k < 4; ++k)
        uscite.push_back(output("outVariazioneStato" + std::to_string(k + 1),
                                at(korval::kOutVariazioneStato + 2 * k, 2),
                                "Variazione stato " + std::to_string(k + 1), 0, 0x803F));
    inRiquadro(c, "Uscite di segnalazione e controllo", std::move(uscite));
    e.riquadri = {{"Volan Adapter", 0, "", 0},
                  {"Supervisione sirene Volan", 0, "", 0},
                  {kRiquadroGenerali, 0, "", 0},
                  {kRiquadroCodice, 0, "", 0, 5, true},
                  {"Uscite di segnalazione e controllo", 0, "", 1}};
    e.ricostruiti = {at(kOpzioniRadio, 1)};
    return e;
}

DefEditore definizioneRadioIbo(int numeroEspansione) {
    DefEditore e;
    e.titolo = kTitoloRadioIbo;
    e.italiano = true;
    e.intestazioni = {{"Ibo", 0, std::to_string(numeroEspansione)}};
    auto& c = e.campi;
    // Both Ibo positions lie in the EspansioneInput area, so they read the record the image was
    // opened on.
    Posizione opzioni = at(kOpzioniIbo, 1).in(Area::EspansioneInput);
    inRiquadro(c, kRiquadroGenerali,
               impostazioniGenerali(
                   opzioni, output("outTx", at(kOutTxIbo, 1).in(Area::EspansioneInput), "Output Tx",
                                   0, 0x2000, FormatoRiferimento::UsciteEspansione)));
    codiceRadio(c, at(kCodiceIbo, 2).in(Area::EspansioneInput));
    e.riquadri = {{kRiquadroGenerali, 0, "", 0}, {kRiquadroCodice, 0, "", 0, 5, true}};
    e.ricostruiti = {opzioni};
    return e;
}

std::unique_ptr<ModelloEditore> apriRadio(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello(definizioneRadio(), Immagine(doc), 0, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriRadioIbo(DocumentoTalven& doc, int espansione,
                                             std::function<void()> segna) {
    // The 1-based expansion number becomes the 0-based record of the input-expansion table. The
    // editor itself works on record 0 of that image.
    return apriModello(definizioneRadioIbo(espansione),
                       Immagine(doc).conRecord(Area::EspansioneInput, espansione - 1), 0,
                       std::move(segna));
}

void aggiungiSezioniRadio(std::vector<Sezione>& sezioni) {
    // Only Korval panels list this section.
    sezioni.push_back(sezioneSingola("radio", kTitoloRadio, Korval, apriRadio));
}

void aggiungiSezioniRadioIbo(std::vector<Sezione>& sezioni) {
    // The number of entries is the panel model's expansion count, the same one espansioniDi gives.
    DimensioneVoci ibo{"Ibo",
                       [](const Pannello& p) { return espansioniDelModello(p.vestra, p.lite); }};
    sezioni.push_back(
        sezioneNumerata("expansion-radio", kTitoloRadioIbo, Korval, ibo, apriRadioIbo));
}

}  // namespace talven::editors
