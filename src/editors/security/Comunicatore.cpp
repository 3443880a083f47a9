/*
 * Defines the communicator editor shared by both panels. Value lists and area-relative offsets
 * become fields grouped in boxes, and `ModelloComunicatore` hides the controls a panel lacks. On a
 * Korval the constructor reads the communicator type from the ProgKorval block before loading.
 * `abilitato`, `riquadroAbilitato` and `dopoCarica` then combine that type with the panel kind.
 * `apriComunicatore` builds and loads the model, and `aggiungiSezioniComunicatore` registers it as
 * "communicator" for both panels.
 */
#include "editors/security/Comunicatore.h"

#include <set>

#include "editors/pattern/Righe.h"
#include "editors/pattern/TipiBase.h"
#include "editors/security/AbbinamentoNumeri.h"
#include "editors/security/Volume.h"
#include "model/DocumentoTalven.h"
#include "model/MappaImmagine.h"
#include "text/Cp1252.h"

namespace talven::editors {

// Each entry's value is the code stored in a number's protocol nibble, so the array runs in code
// order 0..12.
const std::array<VoceLista, 13> kProtocolliComunicatore{{
    {0, "Vocale", kStessoTesto},
    {1, "Nox", kStessoTesto},
    {2, "Sms", kStessoTesto},
    {3, "Contact Id", kStessoTesto},
    {4, "Dtmf 4-1", kStessoTesto},
    {5, "Dtmf 4-2", kStessoTesto},
    {6, "Nox modem", kStessoTesto},
    {7, "Sms+Vocale", kStessoTesto},
    {8, "TCP-IP", kStessoTesto},
    {9, "IPstream1", kStessoTesto},
    {10, "IPstream2", kStessoTesto},
    {11, "Contact Id UDP", kStessoTesto},
    {12, "Contact Id TCP", kStessoTesto},
}};

// Offered instead of the full list when `ridotto` holds. The entries keep the full list's codes,
// so a stored 3 is "Contact Id" in both lists.
const std::array<VoceLista, 5> kProtocolliRidotti{{
    {0, "Vocale", kStessoTesto},
    {3, "Contact Id", kStessoTesto},
    {4, "Dtmf 4-1", kStessoTesto},
    {5, "Dtmf 4-2", kStessoTesto},
    {6, "Nox modem", kStessoTesto},
}};

// Stored in one nibble per number at `kMotivi`. Its nine codes, 0..8, fit in four bits.
const std::array<VoceLista, 9> kMotiviChiamata{{
    {0, "Tutti gli eventi", kStessoTesto},
    {1, "Allarmi", kStessoTesto},
    {2, "Allarmi + stato", kStessoTesto},
    {3, "Tecnici", kStessoTesto},
    {4, "Allarmi + tecnici", kStessoTesto},
    {5, "Rapina", kStessoTesto},
    {6, "Allarmi + rapina", kStessoTesto},
    {7, "Nessun evento", kStessoTesto},
    {8, "Solo stato", kStessoTesto},
}};

namespace {

// The communicator block. Bytes 0..468 hold their numbers big-endian.
using comunicatore::kMotivi;
using comunicatore::kNumeri;
using comunicatore::kProtocolli;
// Every offset below counts from the start of the communicator area, since each position passes
// through `com`.
constexpr uint32_t kTestoBase = 220;  // 48 characters
constexpr uint32_t kContactId = 268;  // four bytes, one digit each
constexpr uint32_t kNumeroChiamate = 272;
constexpr uint32_t kTempoTrasmissione = 273;
constexpr uint32_t kTentativiComunicatore = 274;
constexpr uint32_t kArresto = 275;
constexpr uint32_t kTimeoutCentrale = 276;
constexpr uint32_t kSopravvivenzaComunicatore = 277;
constexpr uint32_t kOpzioniA = 278;
constexpr uint32_t kCodiceBlocco = 279;        // six digits in three bytes
constexpr uint32_t kCodiceTelegestione = 282;  // six digits in three bytes
constexpr uint32_t kUscitaCodiciFalsi = 285;   // u16, big-endian
constexpr uint32_t kNumeriRapina = 287;
constexpr uint32_t kUscitaRapina = 290;          // u16, big-endian
constexpr uint32_t kUscitaGuastoGsm = 292;       // u16, big-endian
constexpr uint32_t kUscitaSchedaEsaurita = 294;  // u16, big-endian
constexpr uint32_t kCountdown = 296;
constexpr uint32_t kCodici42Comunicatore = 297;  // 14 bytes, one hexadecimal digit each
constexpr uint32_t kVolumeComunicatore = 311;
constexpr uint32_t kNumeriSms = 312;
constexpr uint32_t kNumeroCredito = 315;  // 10 bytes, a telephone number
constexpr uint32_t kOpzioniB = 325;
using comunicatore::kSettori;  // big-endian
constexpr uint32_t kNumeriDati = 406;
constexpr uint32_t kLinguaMessaggi = 409;
constexpr uint32_t kAttesaRispostaComunicatore = 410;
constexpr uint32_t kRingRispostaComunicatore = 411;
constexpr uint32_t kParziali = 413;  // bit table, one per number
constexpr uint32_t kSopravvivenzaStandard = 416;
constexpr uint32_t kAutoripristinoGsm = 419;
constexpr uint32_t kResetGsm = 423;
constexpr uint32_t kNumeriLimitazione = 424;
constexpr uint32_t kMinutiLimitazione = 427;
constexpr uint32_t kUtenteVariazioni = 428;
constexpr uint32_t kNumeriCheckSms = 472;
constexpr uint32_t kOpzioniC = 475;
constexpr uint32_t kForzaturaPstn = 476;
constexpr uint32_t kSopravvivenzaRing = 479;

// Outputs of the communicator's buttons: the panel output chooser with these kinds.
constexpr uint16_t kMascheraUsciteComunicatore = 0xA03F;
// Laid into "resetGsm" by `dopoCarica` on a Vestra and on type 2, where that control is hidden. It
// falls inside the 10..255 range the control allows elsewhere.
constexpr uint8_t kResetGsmPredefinito = 20;

// Places a position in the communicator area. All fields of this editor use it, so the same offset
// on another area would read different bytes.
Posizione com(Posizione p) {
    return p.in(Area::Comunicatore);
}
Posizione byteCom(uint32_t offset) {
    return com(at(offset, 1));
}

// The byte stores the call count itself, 1 to 6. The list has no entry for 0.
constexpr std::array<VoceLista, 6> kNumeroChiamateVoci{{
    {1, "1", kStessoTesto},
    {2, "2", kStessoTesto},
    {3, "3", kStessoTesto},
    {4, "4", kStessoTesto},
    {5, "5", kStessoTesto},
    {6, "6", kStessoTesto},
}};

// Stored in the byte at `kArresto` as 0..2.
constexpr std::array<VoceLista, 3> kArresti{{
    {0, "Nessun arresto", kStessoTesto},
    {1, "Tutte risposte", kStessoTesto},
    {2, "Alla risposta", kStessoTesto},
}};

constexpr std::array<VoceLista, 3> kLingueMessaggi{{
    {0, "Italiano", kStessoTesto},
    {1, "Inglese", kStessoTesto},
    {2, "Francese", kStessoTesto},
}};

// One hexadecimal digit per byte: values 10..15 are shown as A..F.
constexpr std::array<VoceLista, 16> kCifre42{{
    {0, "0", kStessoTesto},
    {1, "1", kStessoTesto},
    {2, "2", kStessoTesto},
    {3, "3", kStessoTesto},
    {4, "4", kStessoTesto},
    {5, "5", kStessoTesto},
    {6, "6", kStessoTesto},
    {7, "7", kStessoTesto},
    {8, "8", kStessoTesto},
    {9, "9", kStessoTesto},
    {10, "A", kStessoTesto},
    {11, "B", kStessoTesto},
    {12, "C", kStessoTesto},
    {13, "D", kStessoTesto},
    {14, "E", kStessoTesto},
    {15, "F", kStessoTesto},
}};

// The 4+2 event codes, byte 297 first.
constexpr std::array<std::pair<const char*, const char*>, 14> kEventi42{{
    {"codice42Allarme", "Allarme"},
    {"codice42InserimentoTotale", "Inserimento totale"},
    {"codice42DisinserimentoTotale", "Disinserimento totale"},
    {"codice42InserimentoParziale", "Inserimento parziale"},
    {"codice42DisinserimentoParziale", "Disinserimento parziale"},
    {"codice42MancanzaRete", "Mancanza rete"},
    {"codice42RitornoRete", "Ritorno rete"},
    {"codice42BatterieBasse", "Batterie basse"},
    {"codice42RipristinoBatterie", "Ripristino batterie"},
    {"codice42Guasto", "Guasto"},
    {"codice42CodiciFalsi", "Codici falsi"},
    {"codice42Rapina", "Rapina"},
    {"codice42AllarmeGruppo", "Allarme gruppo"},
    {"codice42Tamper", "Tamper"},
}};

// The Contact ID account: four bytes holding one decimal digit each. Exactly four digits are
// stored; any other text keeps the stored account.
class ContactId : public TipoTestuale {
  public:
    // Four characters, one per stored byte.
    int lunghezzaMassima() const override { return 4; }
    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        Valore v;
        // A byte above 9 shows as '?'. For example, bytes 1, 2, 3, 12 load as "123?". That text
        // then fails `memorizza`'s digit check, so saving it unchanged leaves all four bytes as
        // they were.
        for (uint8_t b : img.byte(p, i)) v.testo += b <= 9 ? char('0' + b) : '?';
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        std::span<uint8_t> b = img.byte(p, i);
        // The length must equal the span's size, so "123" or "12345" store nothing.
        if (v.testo.size() != b.size()) return;
        for (char ch : v.testo)
            if (ch < '0' || ch > '9') return;
        // All characters are checked before the first write, so a text like "12a4" leaves every
        // byte untouched instead of writing part of it.
        for (size_t k = 0; k < b.size(); ++k) b[k] = uint8_t(v.testo[k] - '0');
    }
};

// Binds the account type to four bytes at `offset` in the communicator area.
DefCampo contactId(std::string chiave, uint32_t offset, std::string didascalia) {
    return campoDi(std::move(chiave), std::make_shared<ContactId>(), com(byteA(offset, 4)),
                   std::move(didascalia), 0);
}

// Communicator outputs hold their u16 reference big-endian, unlike the SMS table's plain two
// bytes. All three buttons share this helper, so they share one mask and format.
DefCampo uscitaComunicatore(std::string chiave, uint32_t offset, std::string didascalia) {
    return output(std::move(chiave), com(at(offset, 2).bigEndian()), std::move(didascalia), 0,
                  kMascheraUsciteComunicatore, FormatoRiferimento::OutputPanel)
        .memorizzatoSubito();
}

// One bit of a communicator byte, picked by the mask. For example, `opzione(..., kOpzioniA, 0x10,
// ...)` is the 0x10 bit of byte 278.
DefCampo opzione(std::string chiave, uint32_t offset, uint32_t maschera, std::string testo) {
    return bit(std::move(chiave), byteCom(offset), maschera, std::move(testo), 0);
}

// Controls a Vestra's communicator does not have.
const std::set<std::string> kNonSuVestra{"tim",
                                         kCampoSopravvivenzaStandard,
                                         kCampoSopravvivenzaRing,
                                         "numeriSopravvivenza",
                                         "resetGsm",
                                         "numeriLimitazione",
                                         "minutiLimitazione",
                                         "connessioneGprs",
                                         "korvalMobile",
                                         "minutiSopravvivenza",
                                         "noVariazioniTimer",
                                         "invioAllarmiSempre",
                                         "precedenzaSms",
                                         "forzaturaPstn",
                                         "pausaPrimaCifra",
                                         "gestore"};
// Controls a Korval communicator of type 1 does not have.
const std::set<std::string> kNonSuTipo1{"ringRisposta", "scavalcamentoSegreteria",
                                        "pausaPrimaCifra"};
// Type 2 has no GSM, prepaid, robbery, data or SMS controls.
const std::set<std::string> kNonSuTipo2{"prioritaGsm",
                                        "autoripristinoGsm",
                                        "resetGsm",
                                        "uscitaGuastoGsm",
                                        "korvalMobile",
                                        "numeriDati",
                                        "soloAbilitazioneCentrale",
                                        "connessioneGprs",
                                        "numeriSms",
                                        "numeriCheckSms",
                                        "precedenzaSms"};
// Compared with the exact box titles passed to `inRiquadro` and `e.riquadri`, so renaming a box
// means renaming it here too.
const std::set<std::string> kRiquadriNonSuTipo2{"SIM prepagate", "Funzione RAPINA"};

// True only when the context's model is a `ModelloComunicatore` of type `kComunicatorePluralis`. A
// null model or any other model type gives false, so the full protocol list is shown.
bool ridotto(const Contesto& c) {
    auto* m = dynamic_cast<const ModelloComunicatore*>(c.modello);
    return m && m->tipoComunicatore() == kComunicatorePluralis;
}

// Number k gets five controls: a 10-byte telephone at kNumeri+10k, nibble k of the protocol and
// reason tables, four big-endian bytes at kSettori+4k, and bit k of `kParziali`. For example,
// number 3 (k = 2) has its telephone at kNumeri+20 and its groups at kSettori+8.
void aggiungiNumeri(std::vector<DefCampo>& c) {
    std::vector<DefCampo> righe;
    for (int k = 0; k < kNumeriComunicatore; ++k) {
        const uint32_t i = uint32_t(k);
        const std::string n = std::to_string(k + 1);
        righe.push_back(
            telefono(chiaveNumero(k + 1), com(byteA(kNumeri + 10 * i, 10)), n, 0, true));
        // The list is built from the context each time, so its choice between the full and reduced
        // protocols follows the model's current type.
        righe.push_back(listaDinamica(
            "protocollo" + n, com(nibble(kProtocolli, i)), "", 0, [](const Contesto& ctx) {
                if (ridotto(ctx)) return vociMostrate(kProtocolliRidotti, -1, ctx.pannello);
                return vociMostrate(kProtocolliComunicatore, -1, ctx.pannello);
            }));
        righe.push_back(lista("motivo" + n, com(nibble(kMotivi, i)), "", 0, kMotiviChiamata));
        righe.push_back(gruppi("settori" + n, com(at(kSettori + 4 * i, 4).bigEndian()), "", 0));
        righe.push_back(bit("parziale" + n, com(bitTabella(kParziali, i)), 0, "Parziale", 0));
    }
    inRiquadro(c, kRiquadroNumeri, std::move(righe));
}

}  // namespace

// Gives keys "numero1", "numero2" and so on. `aggiungiNumeri` builds its telephone fields with it,
// so a key built here matches those fields.
std::string chiaveNumero(int n) {
    return "numero" + std::to_string(n);
}

// `n` is 1-based. Any `n` outside 1..`kNumeriComunicatore` returns an empty text before the note
// array is indexed; otherwise the stored CP1252 note is returned as UTF-8.
std::string notaNumero(const DocumentoTalven& doc, int n) {
    if (n < 1 || n > kNumeriComunicatore) return {};
    return cp1252ToUtf8(doc.annotazioni.noteUtentiComunicatore[size_t(n - 1)]);
}

// The boxes are filled in a fixed sequence, and `e.riquadri` then places each box by its title on
// one of three pages. A title must match between the two, or the box is not placed.
DefEditore definizioneComunicatore() {
    DefEditore e;
    e.titolo = kTitoloComunicatore;
    auto& c = e.campi;
    aggiungiNumeri(c);

    inRiquadro(c, "Chiamate vocali",
               {lista("numeroChiamate", byteCom(kNumeroChiamate), "Numero chiamate", 0,
                      kNumeroChiamateVoci),
                numero("tempoTrasmissione", byteCom(kTempoTrasmissione), "Tempo trasmissione (sec)",
                       0, 2, 255),
                numero("tentativiTrasmissione", byteCom(kTentativiComunicatore),
                       "Tentativi trasmissione", 0, 2, 20),
                lista("arresto", byteCom(kArresto), "Arresto", 0, kArresti),
                lista("volume", byteCom(kVolumeComunicatore), "Volume", 0, kVolumi)});
    inRiquadro(c, "Chiamate su linea telefonica",
               {numero("attesaRisposta", byteCom(kAttesaRispostaComunicatore),
                       "Tempo attesa risposta (sec)", 0, 0, 255),
                numero("ringRisposta", byteCom(kRingRispostaComunicatore),
                       "Ring prima della risposta", 0, 2, 20),
                opzione("scavalcamentoSegreteria", kOpzioniB, 0x08, "Scavalcamento segreteria"),
                opzione("pausaPrimaCifra", kOpzioniC, 0x08, "Inserisci pausa dopo la prima cifra"),
                numeriAbbinati("forzaturaPstn", kForzaturaPstn, "", 0, "Forzatura PSTN")});
    inRiquadro(c, "Lingua",
               {lista("lingua", byteCom(kLinguaMessaggi), "Lingua", 508, kLingueMessaggi)});
    inRiquadro(
        c, "Telegestione",
        {opzione("telegestioneAbilitata", kOpzioniA, 0x01, "Abilitata"),
         opzione("soloNumeriRegistrati", kOpzioniA, 0x02, "Solo con i numeri registrati"),
         opzione("soloAbilitazioneCentrale", kOpzioniB, 0x04,
                 "Solo abilitazione da centrale (dati)"),
         numero("timeoutCentrale", byteCom(kTimeoutCentrale), "Timeout centrale (min)", 0, 0, 255),
         numeriAbbinati("numeriSms", kNumeriSms, "", 0, "Numeri abbinati comandi SMS"),
         numeriAbbinati("numeriDati", kNumeriDati, "", 0, "Numeri abbinati connessione DATI"),
         pulsante("connessioneGprs", "Connessione GPRS", 0, DefPulsante{"gprs", {}})});
    inRiquadro(
        c, "Codici",
        {cifre("codiceBlocco", com(byteA(kCodiceBlocco, 3)), "Codice blocco", 0),
         cifre("codiceTelegestione", com(byteA(kCodiceTelegestione, 3)), "Codice telegestione", 0),
         opzione("bloccoChiamateDisattivazione", kOpzioniA, 0x04,
                 "Blocco chiamate alla disattivazione"),
         opzione("chiamataCodiciFalsi", kOpzioniA, 0x20, "Chiamata codici falsi"),
         uscitaComunicatore("uscitaCodiciFalsi", kUscitaCodiciFalsi, "Uscita codici falsi")});
    inRiquadro(c, "Funzione RAPINA",
               {opzione("chiamataRapina", kOpzioniA, 0x10, "Chiamata abilitata"),
                numeriAbbinati("numeriRapina", kNumeriRapina, "", 0, "Numeri abbinati"),
                uscitaComunicatore("uscitaRapina", kUscitaRapina, "Uscita")});
    inRiquadro(
        c, "Trasmissione variazioni stato sistema",
        {numero("utenteVariazioni", byteCom(kUtenteVariazioni), "utente nr", 0, 1, 100),
         opzione("noVariazioniTimer", kOpzioniC, 0x01, "No per variazioni da timer/inputs")});
    inRiquadro(c, "Invio allarmi",
               {opzione("invioAllarmiSempre", kOpzioniC, 0x02, "Sempre"),
                bitInverso("precedenzaSms", byteCom(kOpzioniC), 0x04, "Precedenza agli SMS", 0)});

    inRiquadro(
        c, "SIM prepagate",
        {opzione("tim", kOpzioniA, 0x08, "Tim"), opzione("vodafone", kOpzioniA, 0x80, "Vodafone"),
         opzione("wind", kOpzioniB, 0x20, "Wind"),
         bitInverso("gestore", byteCom(kOpzioniC), 0x10, "Gestore", 0),
         opzione("schedaVoxline", kOpzioniB, 0x01, "Scheda VOXLINE"),
         numero("countdown", byteCom(kCountdown), "Countdown (dec.giorni)", 0, 0, 255),
         telefono("numeroCredito", com(byteA(kNumeroCredito, 10)), "Numero verifica credito", 0,
                  true),
         opzione("chiamataSchedaEsaurita", kOpzioniA, 0x40, "Chiamata scheda esaurita"),
         uscitaComunicatore("uscitaSchedaEsaurita", kUscitaSchedaEsaurita,
                            "Uscita scheda esaurita")});
    inRiquadro(
        c, "Varie",
        {opzione("prioritaGsm", kOpzioniB, 0x02, "Priorit\u00e0 GSM"),
         opzione("inserisciNomiUtente", kOpzioniB, 0x10, "Inserisci nomi utente"),
         opzione("korvalMobile", kOpzioniB, 0x40, "KorvalMobile Java (no Android)"),
         numero("sopravvivenza", byteCom(kSopravvivenzaComunicatore), "Sopravvivenza", 0, 0, 255)
             .conUnita("giorni o"),
         opzione("minutiSopravvivenza", kOpzioniB, 0x80, "minuti sopravvivenza"),
         numeriAbbinati(kCampoSopravvivenzaStandard, kSopravvivenzaStandard, "Chiamata standard", 0,
                        ""),
         numeriAbbinati(kCampoSopravvivenzaRing, kSopravvivenzaRing, "Solo RING", 0, ""),
         pulsante("numeriSopravvivenza", "Numeri abbinati sopravvivenza", 0,
                  DefPulsante{kDialogoAbbinamentoNumeriSopravvivenza, {}}),
         numero("autoripristinoGsm", byteCom(kAutoripristinoGsm),
                "giorni intervallo autoripristino GSM", 0, 0, 255),
         numero("resetGsm", byteCom(kResetGsm), "secondi reset connessione GSM", 0, 10, 255),
         uscitaComunicatore("uscitaGuastoGsm", kUscitaGuastoGsm, "Uscita guasto GSM"),
         numeriAbbinati("numeriLimitazione", kNumeriLimitazione, "", 0,
                        "Numeri abbinati limitazione chiamate"),
         numero("minutiLimitazione", byteCom(kMinutiLimitazione), "minuti limitazione chiamate", 0,
                0, 255),
         numeriAbbinati("numeriCheckSms", kNumeriCheckSms, "", 0, "Numeri per check via SMS")});
    inRiquadro(c, "Testo base SMS e modem", {nome("testoBase", com(byteA(kTestoBase, 48)), "", 0)});
    inRiquadro(c, "Contact ID", {contactId("contactId", kContactId, "Contact ID")});
    // Event k of `kEventi42` gets byte 297+k: "Allarme" is at 297 and "Tamper" at 310. The
    // fourteen bytes end just before `kVolumeComunicatore` at 311.
    std::vector<DefCampo> codici;
    for (size_t k = 0; k < kEventi42.size(); ++k)
        codici.push_back(lista(kEventi42[k].first, byteCom(kCodici42Comunicatore + uint32_t(k)),
                               kEventi42[k].second, 0, kCifre42));
    inRiquadro(c, "Codici 4-2", std::move(codici));

    const std::string numeri = "Numeri", chiamate = "Chiamate e codici", varie = "GSM e varie";
    e.riquadri = {{kRiquadroNumeri, 0, numeri, 0, 5},
                  {"Chiamate vocali", 0, chiamate, 0, 1},
                  {"Chiamate su linea telefonica", 0, chiamate, 0, 1},
                  {"Lingua", 508, chiamate, 0, 1},
                  {"Telegestione", 0, chiamate, 1, 1},
                  {"Codici", 0, chiamate, 1, 1},
                  {"Funzione RAPINA", 0, chiamate, 2, 1},
                  {"Trasmissione variazioni stato sistema", 0, chiamate, 2, 1},
                  {"Invio allarmi", 0, chiamate, 2, 1},
                  {"SIM prepagate", 0, varie, 0, 1},
                  {"Testo base SMS e modem", 0, varie, 0, 1},
                  {"Contact ID", 0, varie, 0, 1},
                  {"Varie", 594, varie, 1, 1},
                  {"Codici 4-2", 0, varie, 2, 1}};
    // The three carrier options "tim", "vodafone" and "wind" form one rule, given to `escludono`
    // as a set.
    e.regole = {escludono({"tim", "vodafone", "wind"})};
    return e;
}

// `tipo_` starts at 0. Only on a Korval, and only if the ProgKorval block is longer than the
// type's offset, is it set from that byte. On a Vestra or a short block it stays 0, and no
// type-based list is applied.
ModelloComunicatore::ModelloComunicatore(const Immagine& immagine,
                                         std::function<void()> segnaModificato)
    : ModelloEditore(definizioneComunicatore(), immagine, 0, std::move(segnaModificato)), tipo_(0) {
    if (!pannello().vestra) {
        std::span<uint8_t> k = immagine.blocco(Area::ProgKorval);
        if (k.size() > korval::kTipoComunicatore) tipo_ = k[korval::kTipoComunicatore];
    }
}

// The base rules are checked first. The Vestra check comes before the type checks, so `tipo_`
// plays no part on a Vestra. For example, "resetGsm" is hidden on a Vestra and on type 2 but shown
// on type 1, and a Korval of any other type keeps every control the base allows.
bool ModelloComunicatore::abilitato(const DefCampo& c) const {
    if (!ModelloEditore::abilitato(c)) return false;
    if (pannello().vestra) return !kNonSuVestra.count(c.chiave);
    if (tipo_ == kComunicatoreVocalis) return !kNonSuTipo1.count(c.chiave);
    if (tipo_ == kComunicatorePluralis) return !kNonSuTipo2.count(c.chiave);
    return true;
}

// Only type 2 hides boxes, and only the two titled in `kRiquadriNonSuTipo2`. Every other box, and
// every box of another type, goes to the base rule.
bool ModelloComunicatore::riquadroAbilitato(const std::string& riquadro) const {
    if (tipo_ == kComunicatorePluralis && kRiquadriNonSuTipo2.count(riquadro)) return false;
    return ModelloEditore::riquadroAbilitato(riquadro);
}

// On a Vestra or a type 2 communicator, "resetGsm" is set to 20 after loading, whatever the image
// held. Both are cases where `abilitato` hides that control.
void ModelloComunicatore::dopoCarica() {
    if (pannello().vestra || tipo_ == kComunicatorePluralis)
        impostaNumero("resetGsm", kResetGsmPredefinito);
}

std::unique_ptr<ModelloComunicatore> apriComunicatore(DocumentoTalven& doc,
                                                      std::function<void()> segna) {
    // The type is read in the constructor, so it is already known when `carica` loads the values.
    auto m = std::make_unique<ModelloComunicatore>(Immagine(doc), std::move(segna));
    m->carica();
    return m;
}

// Registered for both panel kinds. The lambda returns the model as its `ModelloEditore` base,
// which is the type the section expects.
void aggiungiSezioniComunicatore(std::vector<Sezione>& sezioni) {
    sezioni.push_back(sezioneSingola(
        "communicator", kTitoloComunicatore, Entrambi,
        [](DocumentoTalven& d, std::function<void()> s) -> std::unique_ptr<ModelloEditore> {
            return apriComunicatore(d, std::move(s));
        }));
}

}  // namespace talven::editors
