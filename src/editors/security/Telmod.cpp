/*
 * Builds the TELMOD programming editor and the per-number editor over the ProgTelmod block. The
 * per-number tables are positions whose step selects entry i through the editor's row, so one
 * definition serves every number. The main editor lists the entries with rows rendered straight
 * from the working image. Its "Reset" lays the default Tracciato into one entry, and its
 * "Programma" opens the per-number editor on that same working image with the entry's index as its
 * row. Both editors are registered as sections for Vestra only.
 */
#include "editors/security/Telmod.h"

#include <array>

#include "editors/pattern/Righe.h"
#include "editors/pattern/Tracciato.h"
#include "model/DocumentoTalven.h"
#include "text/CampiTesto.h"
#include "text/Telefoni.h"

namespace talven::editors {

namespace {

// ProgTelmod; entry i of the tables belongs to number i + 1. Numbers are little-endian in the
// image, as every block but the communicator's.
constexpr uint32_t kNumeri = 0;            // 10 × 10 bytes, twenty digits high nibble first
constexpr uint32_t kTempoVocale = 100;     // 10 × u8, × 10 seconds
constexpr uint32_t kChiamateVocali = 110;  // 10 × u8
constexpr uint32_t kAbilitazioni = 120;    // 10 × u16, bits 0..9
constexpr uint32_t kOpzioniTelmod = 140;   // u16: bit 0 DTMF, bit 1 answering machine override
constexpr uint32_t kRingRispostaTelmod = 142;
constexpr uint32_t kAttesaRispostaTelmod = 144;  // 10 × u8, × 10 seconds
constexpr uint32_t kProtocollo = 154;            // 10 × u8
constexpr uint32_t kTentativiTelmod = 164;       // 10 × u8
constexpr uint32_t kNomeIdentificativo = 174;    // 80 characters
constexpr uint32_t kTimeoutAssenza = 254;        // u16, minutes
constexpr uint32_t kSopravvivenzaTelmod = 258;   // u16, hours
constexpr uint32_t kIdentificativo = 260;        // four ASCII hexadecimal digits
constexpr uint32_t kCodici42Telmod = 264;        // six ASCII hexadecimal digits
// One length for the identifier field here and for the bytes copied from the Vestra system name,
// so the two stay the same size.
constexpr uint32_t kLunghezzaNomeTelmod = 80;

// The offsets above are relative to the ProgTelmod block; this moves a position into that area.
Posizione telmod(Posizione p) {
    return p.in(Area::ProgTelmod);
}

// Stored as the protocol byte of each entry, codes 0 to 5 in this order.
constexpr std::array<VoceLista, 6> kProtocolliTelmod{{
    {0, "NOX", kStessoTesto},
    {1, "Contact ID", kStessoTesto},
    {2, "DTMF 4-1", kStessoTesto},
    {3, "DTMF 4-2", kStessoTesto},
    {4, "Tono allarme", kStessoTesto},
    {5, "Vocale", kStessoTesto},
}};

// Listed DTMF first although its code is 1; the radio works on bit 0x0001 of the options word, so
// 1 is DTMF and 0 is pulse dialling.
constexpr std::array<VoceLista, 2> kComposizione{{
    {1, "D.T.M.F.", kStessoTesto},
    {0, "Ad impulsi", kStessoTesto},
}};

// The call enabling boxes, bit 0 first, with their catalogue numbers.
struct Abilitazione {
    const char* chiave;
    const char* testo;
    int id;
};
// Entry k is bit 1 << k of the enabling word: "L", k = 9, is 0x200.
constexpr std::array<Abilitazione, 10> kAbilitazioniTelmod{{
    {"abilitazioneA", "A - Per allarmi", 655},
    {"abilitazioneB", "B - Per guasti", 656},
    {"abilitazioneC", "C - Per alimentazioni", 657},
    {"abilitazioneD", "D - Per variazioni stato sistema", 658},
    {"abilitazioneE", "E - Per digitazioni di codice", 659},
    {"abilitazioneF", "F - Per test accumulatori", 660},
    {"abilitazioneG", "G - Per assenza VESTRA", 661},
    {"abilitazioneH", "H - Per segnalazioni ronda", 662},
    {"abilitazioneI", "I - Per sopravvivenza sistema", 663},
    {"abilitazioneL", "L - Numero richiamabile per telecollegamento", 664},
}};

// What "Reset" lays into an entry.
const Tracciato& tracciatoNumero() {
    // Built once; each pair is a per-entry position and the value laid into entry i: all ten
    // number bytes 0xFF, enabling 0, wait 6 (60 seconds at ×10), 5 tries, protocol 0, 2 voice
    // calls, voice time 9 (90 seconds).
    static const Tracciato t{{{telmod(byteA(kNumeri, 10, 10)), 0xFF},
                              {telmod(at(kAbilitazioni, 2, 2)), 0},
                              {telmod(at(kAttesaRispostaTelmod, 1, 1)), 6},
                              {telmod(at(kTentativiTelmod, 1, 1)), 5},
                              {telmod(at(kProtocollo, 1, 1)), 0},
                              {telmod(at(kChiamateVocali, 1, 1)), 2},
                              {telmod(at(kTempoVocale, 1, 1)), 9}},
                             {}};
    return t;
}

std::string testoNomeSistema(const Immagine& img) {
    std::span<uint8_t> v = img.blocco(Area::ProgVestra);
    // A Vestra block too short to hold the whole name gives an empty text instead of reading past
    // its end.
    if (v.size() < kMappaVestra.nomeSistema + kLunghezzaNomeTelmod) return {};
    return testoDaCampo(v.data() + kMappaVestra.nomeSistema, kLunghezzaNomeTelmod);
}

}  // namespace

std::string rigaNumeroTelmod(const Immagine& img, int i) {
    // The ten bytes of entry i, at offset 10 × i.
    const uint8_t* numero = img.byte(telmod(byteA(kNumeri, 10, 10)), i).data();
    return std::to_string(i + 1) + "\tnumero " + testoNumero20(numero) + "\tabilitazioni " +
           testoAbilitazioniChiamata(uint16_t(img.leggi(telmod(at(kAbilitazioni, 2, 2)), i))) +
           "\tprotocollo " + nomeProtocollo(int(img.leggi(telmod(at(kProtocollo, 1, 1)), i)));
}

// utenza only fills the heading; which entry is edited comes from the row apriModello is given.
DefEditore definizioneNumeroTelmod(int utenza) {
    DefEditore e;
    e.titolo = "Caratteristiche utenza telefonica";
    e.idTitolo = 648;
    e.annulla = "Cancel";
    e.intestazioni = {{"Utenza numero", 649, std::to_string(utenza)}};
    auto& c = e.campi;
    c.push_back(
        telefono("numero", telmod(byteA(kNumeri, 10, 10)), "Selezione telefonica", 650, false));
    c.push_back(
        lista("protocollo", telmod(at(kProtocollo, 1, 1)), "Protocollo", 0, kProtocolliTelmod));
    std::vector<DefCampo> abilitazioni;
    for (size_t k = 0; k < kAbilitazioniTelmod.size(); ++k) {
        const Abilitazione& a = kAbilitazioniTelmod[k];
        abilitazioni.push_back(
            bit(a.chiave, telmod(at(kAbilitazioni, 2, 2)), 1u << k, a.testo, a.id));
    }
    inRiquadro(c, "Abilitazioni di chiamata", std::move(abilitazioni));
    inRiquadro(c, "Varie",
               {numero("attesaRisposta", telmod(at(kAttesaRispostaTelmod, 1, 1)),
                       "Attesa risposta alla chiamata", 652, 1, 30)
                    .conUnita("x10 secondi", 653),
                numero("tentativi", telmod(at(kTentativiTelmod, 1, 1)), "Tentativi di collegamento",
                       654, 1, 60),
                numero("tempoVocale", telmod(at(kTempoVocale, 1, 1)),
                       "Tempo di trasmissione vocale", 0, 1, 30)
                    .conUnita("x10 secondi", 653),
                numero("chiamateVocali", telmod(at(kChiamateVocali, 1, 1)),
                       "Numero chiamate vocali", 0, 1, 30)});
    e.riquadri = {{"Abilitazioni di chiamata", 651, "", 1, 1}, {"Varie", 594, "", 0, 1}};
    // The whole enabling word is written: bits 10..15 become 0.
    e.ricostruiti = {telmod(at(kAbilitazioni, 2, 2))};
    return e;
}

DefEditore definizioneTelmod() {
    DefEditore e;
    e.titolo = "Programmazione TELMOD";
    e.italiano = true;
    e.annulla = "Cancel";
    auto& c = e.campi;

    DefRighe r;
    r.numero = [](const ModelloEditore&) { return kNumeriTelmod; };
    // Rows come from the working image, so edits made by Programma or Reset show before the editor
    // is saved.
    r.riga = [](const ModelloEditore& m, int i) { return rigaNumeroTelmod(m.immagineLavoro(), i); };
    AzioneRighe reset{"Reset", 0, true, "", {}, {}};
    reset.esegui = [](ModelloEditore& m, int i, UserChannel&) {
        // segnaModificatoRighe returns a callable, run here at once so the list counts as changed
        // before the entry is reset.
        m.segnaModificatoRighe()();
        ripristinaVoce(m.immagineLavoro(), tracciatoNumero(), i);
        return true;
    };
    AzioneRighe programma{"Programma", 0, true, "", {}, {}};
    programma.editore = [](ModelloEditore& m, int i) {
        // The child edits the same working image at row i and gets the marker, so its OK marks
        // this list as changed.
        return apriModello(definizioneNumeroTelmod(i + 1), m.immagineLavoro(), i,
                           m.segnaModificatoRighe());
    };
    r.azioni = {std::move(reset), std::move(programma)};
    // A double click runs "Programma", the second action.
    r.doppioClic = 1;
    r.nessunaSelezione = "Nessuna utenza telefonica \u00e9 stata selezionata";
    // The list's areas are exactly the positions Reset lays.
    for (const ValorePredefinito& v : tracciatoNumero().predefiniti) r.aree.push_back(v.pos);
    c.push_back(righe("utenze", "Caratteristiche utenza chiamata", 0, std::move(r)));

    inRiquadro(c, "Composizione",
               {radio("composizione", telmod(at(kOpzioniTelmod, 2).bits(0x0001)), kComposizione)});
    inRiquadro(c, "Varie",
               {bit("scavalcamentoSegreteria", telmod(at(kOpzioniTelmod, 2)), 0x0002,
                    "Esegui scavalcamento segreteria", 0),
                bit("trasmettiNomiGruppi", at(uint32_t(vestra::kOpzioni), 1), 0x01,
                    "Trasmetti nomi gruppi", 0),
                numero("ringRisposta", telmod(at(kRingRispostaTelmod, 1)), "Ring per la risposta",
                       0, 1, 30),
                numero("timeoutAssenza", telmod(at(kTimeoutAssenza, 2)), "Timeout assenza VESTRA",
                       0, 0, 255)
                    .conUnita("minuti"),
                numero("sopravvivenza", telmod(at(kSopravvivenzaTelmod, 2)),
                       "Invio sopravvivenza ogni", 0, 0, 65535)
                    .conUnita("ore")});
    inRiquadro(
        c, "Nome identificativo sistema",
        {nome("nomeIdentificativo", telmod(byteA(kNomeIdentificativo, kLunghezzaNomeTelmod)), "", 0)
             .inSolaLettura(),
         pulsante("aggiorna", "Aggiorna", 0, {.azione = [](ModelloEditore& m) {
                      // Copies the system name from the document's image, not the working one; the
                      // field is read-only, so this button is the only way to change it.
                      m.impostaTesto("nomeIdentificativo", testoNomeSistema(m.immagine()));
                  }})});
    inRiquadro(c, "Identificativi formati Ademco",
               {cifreEsadecimali("identificativo", telmod(byteA(kIdentificativo, 4)),
                                 "Identificativo sistema", 0)});
    static constexpr std::array<std::pair<const char*, const char*>, 6> kCodici{{
        {"codice42Allarme", "Allarme"},
        {"codice42Guasto", "Guasto"},
        {"codice42Inserimento", "Inserimento"},
        {"codice42Disinserimento", "Disinserimento"},
        {"codice42AssenzaRete", "Assenza rete"},
        {"codice42RitornoRete", "Ritorno rete"},
    }};
    std::vector<DefCampo> codici;
    // One byte per code at consecutive offsets: k = 5 ("Ritorno rete") is at 264 + 5 = 269.
    for (size_t k = 0; k < kCodici.size(); ++k)
        codici.push_back(cifreEsadecimali(kCodici[k].first,
                                          telmod(byteA(kCodici42Telmod + uint32_t(k), 1)),
                                          kCodici[k].second, 0));
    inRiquadro(c, "CODICI 4-2", std::move(codici));
    e.riquadri = {{"Composizione", 0, "", 1, 1},
                  {"Varie", 0, "", 1, 1},
                  {"Nome identificativo sistema", 0, "", 0, 2},
                  {"Identificativi formati Ademco", 0, "", 2, 1},
                  {"CODICI 4-2", 0, "", 2, 2}};
    return e;
}

std::unique_ptr<ModelloEditore> apriTelmod(DocumentoTalven& doc, std::function<void()> segna) {
    return apriModello(definizioneTelmod(), Immagine(doc), 0, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriNumeroTelmod(DocumentoTalven& doc, int numero,
                                                 std::function<void()> segna) {
    // numero is 1-based as the section counts; number 3 edits entry index 2.
    return apriModello(definizioneNumeroTelmod(numero), Immagine(doc), numero - 1,
                       std::move(segna));
}

void aggiungiSezioniTelmod(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola("telmod", "Programmazione TELMOD", Vestra, apriTelmod));
    Sezione numeri = sezioneNumerata(
        "telmod-numbers", "Caratteristiche utenza telefonica", Vestra,
        {"Utenza numero", [](const Pannello&) { return kNumeriTelmod; }}, apriNumeroTelmod);
    // The same catalogue number as the title of the per-number editor.
    numeri.idTitolo = 648;
    sezioni.push_back(std::move(numeri));
}

}  // namespace talven::editors
