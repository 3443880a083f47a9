/*
 * Builds the four keypad terminal editors: display, keypad with the Prisma options and icon keys,
 * outputs, and the other options. Every field sits at an offset inside the `Terminale` area
 * through `campoTerminale`. The editors open on the record of the chosen terminal, where `numero -
 * 1` picks the record, using `ModelloTerminale`. Its `dopoCarica` turns stored "not set" bytes
 * (255) of the contrast and icon keys into usable values. Fields marked `solo(Korval)` belong to
 * Korval panels only. `aggiungiSezioniTerminali` registers one numbered section per editor, and
 * all four are sized by the same terminal count.
 */
#include "editors/security/Terminali.h"

#include "editors/security/Lingue.h"
#include "editors/security/TabelleTerminali.h"
#include "editors/security/Volume.h"
#include "model/DocumentoTalven.h"

namespace talven::editors {

// The codes run 0..30 in table order, so a code equals its index here. Codes 10 and 25 both read
// "--".
const std::array<VoceLista, 31> kIconeTerminale{{
    {0, "nessuna icona", kStessoTesto}, {1, "aiuto", kStessoTesto},
    {2, "illuminazione", kStessoTesto}, {3, "irrigazione", kStessoTesto},
    {4, "memo", kStessoTesto},          {5, "orologio", kStessoTesto},
    {6, "riscaldamento", kStessoTesto}, {7, "setup", kStessoTesto},
    {8, "timer", kStessoTesto},         {9, "tacitazione", kStessoTesto},
    {10, "--", kStessoTesto},           {11, "conferma", kStessoTesto},
    {12, "acqua", kStessoTesto},        {13, "allarme", kStessoTesto},
    {14, "fuoco", kStessoTesto},        {15, "gas", kStessoTesto},
    {16, "medico", kStessoTesto},       {17, "rapina", kStessoTesto},
    {18, "diurno 1", kStessoTesto},     {19, "diurno 2", kStessoTesto},
    {20, "diurno 3", kStessoTesto},     {21, "notturno 1", kStessoTesto},
    {22, "notturno 2", kStessoTesto},   {23, "notturno 3", kStessoTesto},
    {24, "esclusione", kStessoTesto},   {25, "--", kStessoTesto},
    {26, "gsm", kStessoTesto},          {27, "on-off", kStessoTesto},
    {28, "automatismi", kStessoTesto},  {29, "misura potenza", kStessoTesto},
    {30, "cortesia", kStessoTesto},
}};

namespace {

// Offsets in the terminal record.
constexpr uint32_t kIlluminamento = 2, kTempoLuceDisplay = 3, kIlluminamentoContinuo = 4,
                   kTempoLuceTastiera = 5, kTempoBeep = 6, kIntensitaBeep = 7, kTipoBeep = 8,
                   kAntirimbalzo = 9, kOpzioniTerminale = 10, kOut1 = 11, kOut2 = 12,
                   kVolumeTerminale = 15, kLinguaTerminale = 16, kIncremento = 17, kDecremento = 18,
                   kCalidra = 19, kContrasto = 20, kCodiceProgrammazioneTerminale = 22,
                   kPrimaPresentazione = 24, kStatoSettori = 32, kGruppiDiurno = 36,
                   kGruppiNotturno = 48, kLineeAllarme = 60, kSecondaPresentazione = 66,
                   kTerzaPresentazione = 71;

// Bits of the option byte.
constexpr uint32_t kTamper = 0x01, kEmulazioneCalidra = 0x04;

// What a contrast or an icon stored as "not set" opens as.
constexpr uint32_t kNonImpostato = 255;
// Lies inside the 0..30 range of the contrast field and replaces a stored 255.
constexpr int64_t kContrastoPredefinito = 12;

Posizione campoTerminale(uint32_t offset, uint32_t larghezza = 1) {
    // The offset is relative to one terminal record. The record itself is chosen when the image is
    // narrowed in `apri`.
    return at(offset, larghezza).in(Area::Terminale);
}

// The same stored code reads differently in the two lists. For example, 1 is "Media intensità"
// here but "Bassa intensità" for the continuous light, which starts with "Assente".
constexpr std::array<VoceLista, 3> kIlluminamenti{{
    {0, "Bassa intensità", 420},
    {1, "Media intensità", 421},
    {2, "Alta intensità", 422},
}};
constexpr std::array<VoceLista, 3> kIlluminamentiContinui{{
    {0, "Assente", 583},
    {1, "Bassa intensità", 420},
    {2, "Media intensità", 421},
}};
constexpr std::array<VoceLista, 2> kIntensita{{
    {0, "Bassa", kStessoTesto},
    {1, "Alta", kStessoTesto},
}};
constexpr std::array<VoceLista, 6> kTipiBeep{{
    {0, "Assente", 583},
    {1, "Basso-alto", kStessoTesto},
    {2, "Alto-basso", kStessoTesto},
    {3, "Ascendente", kStessoTesto},
    {4, "Discendente", kStessoTesto},
    {5, "Continuo", kStessoTesto},
}};
// Shared by Out 1 and Out 2, so both outputs accept codes 0..6.
constexpr std::array<VoceLista, 7> kFunzioniOut{{
    {0, "Inattivo", 686},
    {1, "Tempo luce display", 687},
    {2, "Tempo luce tastiera", 688},
    {3, "Tempo beep", 689},
    {4, "Ripetizione di bus", 690},
    {5, "Stato settori", kStessoTesto},
    {6, "Comando porta", kStessoTesto},
}};

constexpr const char* kRiquadroPrisma = "Prisma";
constexpr const char* kRiquadroCorrezione = "Correzione sensore temperatura (Prisma)";
// These three arrays are indexed together by presentation 0..2, so they must stay in the same
// order.
constexpr const char* kPresentazioni[] = {"Prima presentazione", "Seconda presentazione",
                                          "Terza presentazione"};
constexpr uint32_t kOffsetPresentazioni[] = {kPrimaPresentazione, kSecondaPresentazione,
                                             kTerzaPresentazione};
constexpr const char* kChiaviPresentazioni[] = {"primaPresentazione", "secondaPresentazione",
                                                "terzaPresentazione"};

std::vector<Intestazione> intestazioneTerminale(int numero) {
    return {{"Terminale nr.", 759, std::to_string(numero)}};
}

// The icon lists, key by key: "primaPresentazione3" ... "terzaPresentazione7".
std::vector<std::string> chiaviIcone() {
    // Builds 3 presentations × keys 3..7 = 15 keys. They must match the keys made in
    // `definizioneTastieraKpd`, because `dopoCarica` looks each one up.
    std::vector<std::string> r;
    for (const char* p : kChiaviPresentazioni)
        for (int tasto = 3; tasto <= 7; ++tasto) r.push_back(p + std::to_string(tasto));
    return r;
}

}  // namespace

DefEditore definizioneDisplayKpd(int terminale) {
    DefEditore e;
    e.titolo = kTitoloDisplayKpd;
    e.idTitolo = 415;
    e.intestazioni = intestazioneTerminale(terminale);
    auto& c = e.campi;
    c.push_back(
        numero("tempoLuceDisplay", campoTerminale(kTempoLuceDisplay), "Tempo luce", 417, 1, 255)
            .conUnita("secondi"));
    c.push_back(lista("illuminamento", campoTerminale(kIlluminamento), "Illuminamento", 418,
                      kIlluminamenti));
    c.push_back(lista("illuminamentoContinuo", campoTerminale(kIlluminamentoContinuo),
                      "Illuminamento continuo", 419, kIlluminamentiContinui));
    c.push_back(
        numero("contrasto", campoTerminale(kContrasto), "Contrasto display grafico", 0, 0, 30)
            .solo(Korval));
    return e;
}

DefEditore definizioneTastieraKpd(int terminale) {
    DefEditore e;
    e.titolo = kTitoloTastieraKpd;
    e.idTitolo = 685;
    e.intestazioni = intestazioneTerminale(terminale);
    auto& c = e.campi;
    inRiquadro(
        c, "Tastiera",
        {numero("tempoLuceTastiera", campoTerminale(kTempoLuceTastiera), "Tempo luce", 417, 1, 255)
             .conUnita("secondi"),
         numero("tempoBeep", campoTerminale(kTempoBeep), "Tempo beep", 689, 1, 20)
             .conUnita("decimi secondo", 697),
         lista("intensitaBeep", campoTerminale(kIntensitaBeep), "Intensità beep", 0, kIntensita),
         lista("tipoBeep", campoTerminale(kTipoBeep), "Tipo beep", 0, kTipiBeep),
         numero("antirimbalzo", campoTerminale(kAntirimbalzo), "Antirimbalzo", 0, 1, 20)
             .conUnita("decimi secondo", 697)});
    // The Prisma bits use bits 0x08..0x80 of the option byte. The same byte holds the tamper bit
    // (0x01) and the Calidra emulation bit (0x04) read in the options editor, so each field
    // touches only its own mask.
    inRiquadro(c, kRiquadroPrisma,
               {numero("codiceProgrammazione", campoTerminale(kCodiceProgrammazioneTerminale, 2),
                       "Codice programmazione", 0, 0, 9999)
                    .solo(Korval),
                bit("ledStatoSettori", campoTerminale(kOpzioniTerminale), 0x08,
                    "Stato settori su led tasti numerici", 0, Korval),
                bit("ledAllarmeSettori", campoTerminale(kOpzioniTerminale), 0x10,
                    "Allarme settori su led tasti numerici", 0, Korval),
                bit("primoTastoLed", campoTerminale(kOpzioniTerminale), 0x20,
                    "Primo tasto per accensione led", 0, Korval),
                bit("bloccoTastiera", campoTerminale(kOpzioniTerminale), 0x40, "Blocco tastiera", 0,
                    Korval),
                bit("spegniLedPower", campoTerminale(kOpzioniTerminale), 0x80, "Spegni led POWER",
                    0, Korval)});

    // Each presentation stores five one-byte icon codes for keys 3..7 at base + key − 3. Example:
    // the second presentation's key 7 is at 66 + 4 = 70, just before the third presentation at 71.
    for (size_t k = 0; k < 3; ++k) {
        std::vector<DefCampo> tasti;
        for (uint32_t tasto = 3; tasto <= 7; ++tasto)
            tasti.push_back(lista(kChiaviPresentazioni[k] + std::to_string(tasto),
                                  campoTerminale(kOffsetPresentazioni[k] + tasto - 3),
                                  "Tasto " + std::to_string(tasto), 0, kIconeTerminale)
                                .solo(Korval));
        inRiquadro(c, kPresentazioni[k], std::move(tasti));
    }

    const char* periodi[] = {"DIURNO", "NOTTURNO"};
    const char* chiaviPeriodi[] = {"gruppiDiurno", "gruppiNotturno"};
    uint32_t offsetPeriodi[] = {kGruppiDiurno, kGruppiNotturno};
    std::vector<DefCampo> gruppiIcone;
    // 2 periods × 3 icon keys, each with 4 bytes of groups. Day key k sits at 36 + 4k (36, 40, 44)
    // and night keys at 48, 52, 56, ending at byte 59 just before the alarm lines at 60.
    for (size_t p = 0; p < 2; ++p)
        for (uint32_t k = 0; k < 3; ++k)
            gruppiIcone.push_back(gruppi(chiaviPeriodi[p] + std::to_string(k + 1),
                                         campoTerminale(offsetPeriodi[p] + 4 * k, 4),
                                         std::string("Gruppi abbinati tasto icona ") + periodi[p] +
                                             " " + std::to_string(k + 1),
                                         0)
                                      .solo(Korval));
    inRiquadro(c, "Gruppi dei tasti icona", std::move(gruppiIcone));

    const char* allarmi[] = {"ALLARME", "FUOCO", "GAS", "ACQUA", "MEDICO", "RAPINA"};
    const char* chiaviAllarmi[] = {"lineaAllarme", "lineaFuoco",  "lineaGas",
                                   "lineaAcqua",   "lineaMedico", "lineaRapina"};
    std::vector<DefCampo> linee;
    // Six consecutive bytes 60..65, one per alarm type, each taking 0..16.
    for (uint32_t k = 0; k < 6; ++k)
        linee.push_back(
            numero(chiaviAllarmi[k], campoTerminale(kLineeAllarme + k), allarmi[k], 0, 0, 16)
                .solo(Korval));
    inRiquadro(c, "Linee di emulazione allarme dei tasti icona", std::move(linee));

    // Each box name here must match, letter for letter, a name passed to `inRiquadro` above.
    e.riquadri = {{"Tastiera", 0, "Tastiera", 0},
                  {kRiquadroPrisma, 0, "Tastiera", 1},
                  {kPresentazioni[0], 0, "Tasti icona", 0},
                  {kPresentazioni[1], 0, "Tasti icona", 1},
                  {kPresentazioni[2], 0, "Tasti icona", 2},
                  {"Gruppi dei tasti icona", 0, "Gruppi e allarmi", 0},
                  {"Linee di emulazione allarme dei tasti icona", 0, "Gruppi e allarmi", 1}};
    return e;
}

DefEditore definizioneOutputsKpd(int terminale) {
    DefEditore e;
    e.titolo = kTitoloOutputsKpd;
    e.intestazioni = intestazioneTerminale(terminale);
    // Stato settori takes 4 bytes from offset 32.
    e.campi = {lista("out1", campoTerminale(kOut1), "Out 1", 0, kFunzioniOut),
               lista("out2", campoTerminale(kOut2), "Out 2", 0, kFunzioniOut),
               gruppi("statoSettori", campoTerminale(kStatoSettori, 4), "Stato settori", 0)};
    return e;
}

DefEditore definizioneVarieKpd(int terminale) {
    DefEditore e;
    e.titolo = kTitoloVarieKpd;
    e.intestazioni = intestazioneTerminale(terminale);
    auto& c = e.campi;
    inRiquadro(c, "Tamper antiapertura",
               {radioBit("tamperAntiapertura", campoTerminale(kOpzioniTerminale), {kTamper},
                         {{"Disabilitato", 0}, {"Abilitato", 0}})});
    c.push_back(
        lista("volume", campoTerminale(kVolumeTerminale), "Volume scheda audio", 0, kVolumi));
    c.push_back(lista("lingua", campoTerminale(kLinguaTerminale), "Lingua", 508, kLingueDisplay));
    inRiquadro(c, kRiquadroCorrezione,
               {numero("incremento", campoTerminale(kIncremento), "Incremento", 0, 0, 5)
                    .conUnita("gradi")
                    .solo(Korval),
                numero("decremento", campoTerminale(kDecremento), "Decremento", 0, 0, 5)
                    .conUnita("gradi")
                    .solo(Korval)});
    // The emulation is switched on at the terminal itself: here it is only shown.
    c.push_back(testoCalcolato(
        "indirizzoCalidra", "Indirizzo Calidra", 0, [](const Immagine& img, int i) -> std::string {
            // Shows "--" while the emulation bit is clear. Otherwise it shows the stored address
            // plus one. Example: a stored 0 reads "1".
            if (!(img.leggi(campoTerminale(kOpzioniTerminale), i) & kEmulazioneCalidra))
                return "--";
            return std::to_string(img.leggi(campoTerminale(kCalidra), i) + 1);
        }));
    // Entering one correction clears the other.
    e.regole = {escludonoNumeri({"incremento", "decremento"})};
    return e;
}

void ModelloTerminale::dopoCarica() {
    // The contrast exists only in the display editor and only where it belongs to the panel, so a
    // Vestra contrast byte is left as stored.
    if (presente("contrasto") && delPannello(campo("contrasto")) &&
        numero("contrasto") == kNonImpostato)
        impostaNumero("contrasto", kContrastoPredefinito);
    // Only the keypad editor has icon keys, and only on Korval. The first key stands for all 15,
    // so the other editors stop here.
    if (!presente("primaPresentazione3") || !delPannello(campo("primaPresentazione3"))) return;
    for (const std::string& k : chiaviIcone())
        if (!codice(k) && immagine().leggi(campo(k).pos, indice()) == kNonImpostato)
            impostaCodice(k, 0);
}

namespace {

std::unique_ptr<ModelloEditore> apri(DefEditore def, DocumentoTalven& doc, int numero,
                                     std::function<void()> segna) {
    return apriModello<ModelloTerminale>(
        std::move(def), Immagine(doc).conRecord(Area::Terminale, numero - 1), 0, std::move(segna));
}

}  // namespace

std::unique_ptr<ModelloEditore> apriDisplayKpd(DocumentoTalven& doc, int numero,
                                               std::function<void()> segna) {
    // The same 1-based number picks the record and fills the read-only "Terminale nr." heading.
    return apri(definizioneDisplayKpd(numero), doc, numero, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriTastieraKpd(DocumentoTalven& doc, int numero,
                                                std::function<void()> segna) {
    return apri(definizioneTastieraKpd(numero), doc, numero, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriOutputsKpd(DocumentoTalven& doc, int numero,
                                               std::function<void()> segna) {
    return apri(definizioneOutputsKpd(numero), doc, numero, std::move(segna));
}

std::unique_ptr<ModelloEditore> apriVarieKpd(DocumentoTalven& doc, int numero,
                                             std::function<void()> segna) {
    return apri(definizioneVarieKpd(numero), doc, numero, std::move(segna));
}

void aggiungiSezioniTerminali(std::vector<Sezione>& sezioni) {
    // One dimension is shared by all four sections, so each lists one item per terminal that
    // `terminaliDi` gives for the panel.
    DimensioneVoci terminali{"Terminale", terminaliDi};
    sezioni.push_back(sezioneNumerata("terminal-display", kTitoloDisplayKpd, Entrambi, terminali,
                                      apriDisplayKpd));
    sezioni.push_back(sezioneNumerata("terminal-keypad", kTitoloTastieraKpd, Entrambi, terminali,
                                      apriTastieraKpd));
    sezioni.push_back(sezioneNumerata("terminal-outputs", kTitoloOutputsKpd, Entrambi, terminali,
                                      apriOutputsKpd));
    sezioni.push_back(
        sezioneNumerata("terminal-options", kTitoloVarieKpd, Entrambi, terminali, apriVarieKpd));
}

}  // namespace talven::editors
