/*
 * Declares the editor of one Orizzonte terminal record. It covers named quick activations with
 * their groups, a 32-position icon order, various options, the temperature correction, alarm icon
 * emulations and voice messages, all at offsets inside that terminal's record. apriOrizzonte
 * selects record terminale - 1 with conRecord and opens a ModelloOrizzonte. Its dopoCarica hook
 * resets icon codes the list cannot show, and its primaDiMemorizzare hook rewrites the terminal's
 * groups before storing. A computed text still lists the unknown codes read from the image. The
 * numbered section "orizzonte" takes its numbers from terminaliDi.
 */
#include "editors/automation/Orizzonte.h"

#include "editors/security/Lingue.h"
#include "editors/security/TabelleTerminali.h"
#include "editors/security/Terminali.h"
#include "model/DocumentoTalven.h"
#include "text/Gruppi.h"
#include "text/TabelleCodici.h"

namespace talven::editors {

namespace {

// Offsets in the Orizzonte record.
constexpr uint32_t kAudio = 2, kAggiungi = 4, kSottrai = 5, kCodiceProgrammazioneOrizzonte = 6,
                   kOpzioniOrizzonte = 8, kGruppiTerminale = 12, kOrdineIcone = 16,
                   kGruppiAttivazioni = 48, kNomiAttivazioni = 72, kIcone = 456,
                   kLinguaOrizzonte = 468;
// The record's tables adjoin each other. The 32 icon bytes from 16 end at 48, and six 4-byte group
// masks from 48 end at 72. Six 64-byte names from 72 end at 456, where the six alarm-icon bytes
// start, leaving 462 to 467 before the language byte at 468.
constexpr uint32_t kLunghezzaNomeAttivazione = 64;
constexpr int kPosizioniIcone = 32;
constexpr uint32_t kTuttiIGruppi = 0xFFFFFFFFu;

// The offset is counted inside the Orizzonte record the image has selected, so the same
// declaration serves every terminal. Width defaults to one byte.
Posizione campoOrizzonte(uint32_t offset, uint32_t larghezza = 1) {
    return at(offset, larghezza).in(Area::TerminaleOrizzonte);
}

// Names of the icon list, in list order.
constexpr const char* kNomiIcone[27] = {"Nessuna icona",         "Accensione diurna 1",
                                        "Accensione diurna 2",   "Accensione diurna 3",
                                        "Accensione notturna 1", "Accensione notturna 2",
                                        "Accensione notturna 3", "Esclusione rivelatori",
                                        "Memoria storica",       "Parametri GSM",
                                        "Timer di sistema",      "Segnalazioni di cortesia",
                                        "Riscaldamento",         "Irrigazione",
                                        "Illuminazione",         "Automazione tende tapparelle",
                                        "Consumi elettrici",     "Programmazione generale",
                                        "Orologio calendario",   "Comandi ON-OFF",
                                        "Allarme generale",      "Allarme rapina",
                                        "Allarme incendio",      "Allarme gas",
                                        "Allarme medico",        "Allarme allagamento",
                                        "Tacitazione allarme"};

// The three stored values 0, 1 and 2, shown as radio buttons.
constexpr std::array<VoceLista, 3> kAudio3{{
    {0, "Spento", kStessoTesto},
    {1, "Basso", kStessoTesto},
    {2, "Alto", kStessoTesto},
}};
constexpr int kAudioAlto = 2;  // the button any other stored value shows, and stores

constexpr const char* kNomiAttivazioniPredefiniti[6] = {"Diurna 1",   "Diurna 2",   "Diurna 3",
                                                        "Notturna 1", "Notturna 2", "Notturna 3"};

struct Opzione {
    const char* chiave;
    uint32_t bit;
    const char* testo;
    int id = 0;  // catalogue number of the English caption, where the catalogue has one
};
// Bits of the 4-byte option word at offset 8. The voice-message table below uses bits 9 to 14 of
// the same word. Bits 2 and 6 appear in neither table.
constexpr Opzione kOpzioniVarie[] = {
    {"luminositaContinua", 0, "Luminosità continua"},
    {"ledsModoNotte", 1, "Leds in modo notte"},
    {"suonoTastiera", 3, "Suono tastiera"},
    {"bloccoTemporizzato", 4, "Blocco temporizzato"},
    {"salvaSchermo", 5, "Salva schermo"},
    {"sirenaAllarme", 7, "Sirena d'allarme"},
    {"effettiSonori", 8, "Effetti sonori"},
};
constexpr Opzione kMessaggiVocali[] = {
    {"vocaleAllarmi", 9, "Allarmi"},
    {"vocaleControlli", 10, "Controlli", 570},
    {"vocaleAnomalie", 11, "Anomalie"},
    {"vocaleStatoSistema", 12, "Stato sistema"},
    {"vocaleMemoriaEventi", 13, "Memoria eventi"},
    {"vocaleRitardiCortesia", 14, "Ritardi + Cortesia"},
};

// A key and caption pair for one alarm-icon emulation field.
struct IconaOrizzonte {
    const char* chiave;
    const char* testo;
};
constexpr IconaOrizzonte kIconeAllarme[] = {
    {"iconaAllarme", "Icona ALLARME"}, {"iconaIncendio", "Icona INCENDIO"},
    {"iconaGas", "Icona GAS"},         {"iconaAcqua", "Icona ACQUA"},
    {"iconaMedico", "Icona MEDICO"},   {"iconaRapina", "Icona RAPINA"},
};

constexpr const char* kRiquadroNomi = "Nomi delle attivazioni veloci";
constexpr const char* kRiquadroIcone = "Ordine icone";
constexpr const char* kRiquadroNonPrevisti =
    "Icone in memoria non previste: OK le salva come Nessuna icona";
constexpr const char* kRiquadroVarie = "Varie";
constexpr const char* kRiquadroTemperatura = "TEMPERATURA";
constexpr const char* kRiquadroEmulazioni = "Emulazioni allarme linea Korval";
constexpr const char* kRiquadroVocali = "Riproduzione messaggi vocali";

// Icon positions are keyed from 1, "ordineIcone1" to "ordineIcone32", while the byte offset uses
// position - 1.
std::string chiaveIcona(int posizione) {
    return "ordineIcone" + std::to_string(posizione);
}

// The positions whose stored code the list does not hold, with the code and, where the
// terminals' icon list names it, its icon: "5: 10 (--); 9: 1 (aiuto)".
std::string iconeNonPreviste(const Immagine& img, int i) {
    // Code 0 is skipped, as are codes the list maps to a non-zero position. Only codes the list
    // does not hold are reported. For example, code 10 at position 5 gives "5: 10", followed by
    // its terminal icon name when 10 is below kIconeTerminale's size. An empty result becomes
    // "nessuna".
    std::string r;
    for (int k = 0; k < kPosizioniIcone; ++k) {
        uint32_t codice = img.leggi(campoOrizzonte(kOrdineIcone + uint32_t(k)), i);
        if (codice == 0 || posizioneIconaOrizzonte(int(codice)) != 0) continue;
        if (!r.empty()) r += "; ";
        r += std::to_string(k + 1) + ": " + std::to_string(codice);
        if (codice < kIconeTerminale.size())
            r += std::string(" (") + kIconeTerminale[codice].italiano + ")";
    }
    return r.empty() ? "nessuna" : r;
}

}  // namespace

// Built once, on first call. Entry k stores codiceIconaOrizzonte(k) as its value and shows
// kNomiIcone[k], so the names must stay in the same order as the codes.
const std::array<VoceLista, 27>& iconeOrizzonte() {
    static const std::array<VoceLista, 27> voci = [] {
        std::array<VoceLista, 27> v{};
        for (int k = 0; k < 27; ++k)
            v[size_t(k)] = {codiceIconaOrizzonte(k), kNomiIcone[k], kStessoTesto};
        return v;
    }();
    return voci;
}

DefEditore definizioneOrizzonte(int terminale) {
    DefEditore e;
    e.titolo = kTitoloOrizzonte;
    // The header shows the terminal number as passed in, which is 1-based.
    e.intestazioni = {{"Numero", 519, std::to_string(terminale)}};
    auto& c = e.campi;

    std::vector<DefCampo> nomi;
    // Activation k's name is at 72 + 64k and its groups at 48 + 4k. For example, k = 2 ("Diurna
    // 3") is at 200, with its groups at 56.
    for (uint32_t k = 0; k < 6; ++k) {
        nomi.push_back(
            nome("nomiAttivazioni" + std::to_string(k + 1),
                 byteA(kNomiAttivazioni + kLunghezzaNomeAttivazione * k, kLunghezzaNomeAttivazione)
                     .in(Area::TerminaleOrizzonte),
                 kNomiAttivazioniPredefiniti[k], 0));
        nomi.push_back(gruppi("gruppiAttivazioni" + std::to_string(k + 1),
                              campoOrizzonte(kGruppiAttivazioni + 4 * k, 4), "gruppi", 0));
    }
    inRiquadro(c, kRiquadroNomi, std::move(nomi));

    std::vector<DefCampo> icone;
    for (int k = 1; k <= kPosizioniIcone; ++k)
        icone.push_back(lista(chiaveIcona(k), campoOrizzonte(kOrdineIcone + uint32_t(k - 1)),
                              std::to_string(k), 0, iconeOrizzonte()));
    inRiquadro(c, kRiquadroIcone, std::move(icone));
    inRiquadro(c, kRiquadroNonPrevisti,
               {testoCalcolato("iconeNonPreviste", "Posizione: codice", 0, iconeNonPreviste)});

    // kAudioAlto is the button shown for, and stored over, any value other than 0, 1 or 2.
    DefCampo audio = radio("audio", campoOrizzonte(kAudio), kAudio3, kAudioAlto, false);
    audio.didascalia = "Audio";
    std::vector<DefCampo> varie{
        std::move(audio),
        numero("codiceProgrammazione", campoOrizzonte(kCodiceProgrammazioneOrizzonte, 2),
               "Codice di programmazione", 0, 0, 9999),
        gruppi("gruppiTerminale", campoOrizzonte(kGruppiTerminale, 4), "Gruppi", 387)
            .inSolaLettura()};
    for (const Opzione& o : kOpzioniVarie)
        varie.push_back(
            bit(o.chiave, campoOrizzonte(kOpzioniOrizzonte, 4), 1u << o.bit, o.testo, o.id));
    varie.push_back(
        lista("lingua", campoOrizzonte(kLinguaOrizzonte), "Lingua / Language", 0, kLingueDisplay));
    inRiquadro(c, kRiquadroVarie, std::move(varie));
    inRiquadro(c, kRiquadroTemperatura,
               {numero("aggiungiTemperatura", campoOrizzonte(kAggiungi), "Aggiungi d°C", 0, 0, 80),
                numero("sottraiTemperatura", campoOrizzonte(kSottrai), "Sottrai d°C", 0, 0, 80)});

    std::vector<DefCampo> emulazioni;
    // One byte each, at 456 to 461, limited to 0..16.
    for (uint32_t k = 0; k < 6; ++k)
        emulazioni.push_back(numero(kIconeAllarme[k].chiave, campoOrizzonte(kIcone + k),
                                    kIconeAllarme[k].testo, 0, 0, 16));
    inRiquadro(c, kRiquadroEmulazioni, std::move(emulazioni));

    std::vector<DefCampo> vocali;
    for (const Opzione& o : kMessaggiVocali)
        vocali.push_back(
            bit(o.chiave, campoOrizzonte(kOpzioniOrizzonte, 4), 1u << o.bit, o.testo, o.id));
    inRiquadro(c, kRiquadroVocali, std::move(vocali));

    // A correction one way clears the other.
    e.regole = {escludonoNumeri({"aggiungiTemperatura", "sottraiTemperatura"})};
    constexpr const char* kPaginaNomi = "Attivazioni veloci";
    constexpr const char* kPaginaIcone = "Ordine icone";
    constexpr const char* kPaginaVarie = "Varie";
    // Boxes are named by their exact titles from above and spread over three pages.
    e.riquadri = {
        {kRiquadroNomi, 0, kPaginaNomi, 0, 2},   {kRiquadroEmulazioni, 0, kPaginaNomi, 0, 3},
        {kRiquadroIcone, 0, kPaginaIcone, 0, 4}, {kRiquadroNonPrevisti, 0, kPaginaIcone, 0},
        {kRiquadroVarie, 594, kPaginaVarie, 0},  {kRiquadroTemperatura, 0, kPaginaVarie, 1},
        {kRiquadroVocali, 0, kPaginaVarie, 1}};
    return e;
}

// After loading, a position whose stored code gives no list choice is set to code 0, "Nessuna
// icona". OK then stores that, while the computed box still reads the original code from the
// image.
void ModelloOrizzonte::dopoCarica() {
    for (int k = 1; k <= kPosizioniIcone; ++k)
        if (!codice(chiaveIcona(k))) impostaCodice(chiaveIcona(k), 0);
}

// Before storing, the terminal's group field is always set to all groups, 0xFFFFFFFF.
void ModelloOrizzonte::primaDiMemorizzare() {
    impostaTesto("gruppiTerminale", testoGruppi(kTuttiIGruppi));
}

std::unique_ptr<ModelloEditore> apriOrizzonte(DocumentoTalven& doc, int terminale,
                                              std::function<void()> segna) {
    // Terminals are numbered from 1, and records from 0.
    return apriModello<ModelloOrizzonte>(
        definizioneOrizzonte(terminale),
        Immagine(doc).conRecord(Area::TerminaleOrizzonte, terminale - 1), 0, std::move(segna));
}

void aggiungiSezioniOrizzonte(std::vector<Sezione>& sezioni) {
    // apriOrizzonte already has the opener's shape (document, number, callback), so it is passed
    // directly.
    sezioni.push_back(sezioneNumerata("orizzonte", kTitoloOrizzonte, Korval,
                                      {"Terminale", terminaliDi}, apriOrizzonte));
}

}  // namespace talven::editors
