/*
 * Turns one event record into readable text: a header with the event's place and timestamp, a
 * title, and detail lines that depend on the record's code. Most codes are described by
 * tabellaDettagli, where each code lists a title and a recipe of Riga steps. Each step pairs an
 * Op, which picks the routine that writes the line, with a Sel, which picks the number that
 * routine prints. voceDi finds a code's entry through an index built once. Dettagli runs the steps
 * in order with esegui, then adds the record-dependent lines in speciale, appending everything to
 * one string. descriviEvento returns the whole text; righeDettagli runs only the code lines and
 * splits them into separate strings.
 */
#include "events/DettagliEvento.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "events/ValoriEvento.h"
#include "text/Gruppi.h"
#include "text/Lingua.h"

namespace talven {

// The full description's helpers, in a namespace of this file's own with the value helpers.
namespace dettagli_evento {

namespace {

using namespace dettagli;

// Which value of the record a line shows.
enum class Sel : uint8_t {
    // Each selector is one formula in valore; the ...piu1 forms print the stored value plus one,
    // so a parametro1 of 0 shows as 1.
    P1,
    P1piu1,
    P2,
    PB,
    PBpiu1,
    U,
    Upiu1,
    PLpiu1,
    PLbassi16piu1,  // (PL mod 65536) + 1
    // The two PL forms differ only at the wrap: with pl() = 65535, PLbassi16piu1 gives 65536 while
    // PLpiu1bassi16 gives 0.
    PLpiu1bassi16,  // (PL + 1) mod 65536
    PLbassi16,
};

// Computes the number a selector stands for from the context's record and accessors. The U and PL
// forms are widened to int64_t before one is added. Example: parametroBreve = 7 with Sel::PBpiu1
// gives 8.
int64_t valore(Sel s, const Contesto& c) {
    const auto& e = c.e;
    switch (s) {
        case Sel::P1:
            return e.parametro1;
        case Sel::P1piu1:
            return e.parametro1 + 1;
        case Sel::P2:
            return e.parametro2;
        case Sel::PB:
            return e.parametroBreve;
        case Sel::PBpiu1:
            return e.parametroBreve + 1;
        case Sel::U:
            return c.u();
        case Sel::Upiu1:
            return int64_t(c.u()) + 1;
        case Sel::PLpiu1:
            return int64_t(c.pl()) + 1;
        case Sel::PLbassi16piu1:
            return int64_t(c.pl() % 65536) + 1;
        case Sel::PLpiu1bassi16:
            return (int64_t(c.pl()) + 1) % 65536;
        case Sel::PLbassi16:
            return c.pl() % 65536;
    }
    // Reached only for a value outside the listed enumerators, which yields 0.
    return 0;
}

// The line groups of the details table.
enum class Op : uint8_t {
    // Ops that carry a Sel read their number through valore; the others read the record or pl()
    // directly inside their Dettagli routine.
    Utente,            // USER(sel)
    Terminale,         // TERMINAL(sel)
    TerminaleFisso,    // TERMINAL(sel), label not translated
    Stato,             // STATE
    StatoFisso,        // STATE, label not translated
    Effetto0,          // EFFECT0
    Effetto1,          // EFFECT1
    Linea,             // LINE
    Linea21,           // LINE with the KORVAL/VESTRA first label
    LineaEspansione,   // EXPLINE
    Comando,           // COMMAND
    Durata,            // DURATION
    Uscite,            // OUTPUTS(sel)
    Pc,                // PC(label, sel)
    Valore,            // label, value and an untranslated suffix
    ValoreDecimiVolt,  // label, value and " decimi di Volt"
    Gruppi,            // label and the group set of PL
    CodiceDigitato,    // label and the typed code
    Telefono,          // label and the telephone number
    NomeCanale,        // label and the Volan channel name of P1 (133, 134: with the contact name)
};

// One output step of a code. op chooses the Dettagli routine and sel the value. etichetta and id
// are the label passed to Contesto::testo, and Op::Valore is the only op that appends suffisso.
// Ops that write their own labels leave etichetta null and never read it.
struct Riga {
    Op op;
    Sel sel = Sel::P1;
    const char* etichetta = nullptr;
    int id = 0;
    const char* suffisso = "";
};

// An Italian title and the id it is looked up under. A null italiano means titoloCompleto supplies
// the title from its own switch.
struct Titolo {
    const char* italiano;
    int id;
};

// Lines shared by several codes.
constexpr const char* kVariazionePc = "Variazione da personal computer su RS232-";
// Each code that lists one of these constants gets its own copy when the table is built, so
// editing a constant here changes every code that uses it.
const Riga kNumeroTerminale{Op::Valore, Sel::P1piu1, "Numero terminale: ", 226};
const Riga kNumeroEspansione{Op::Valore, Sel::P1piu1, "Numero espansione: ", 229};
// kTensioneRilevata and kTensioneBatterie read parametro1. The expansion variant reads parametro2
// because those codes also list kNumeroEspansione, which takes parametro1.
const Riga kTensioneRilevata{Op::ValoreDecimiVolt, Sel::P1, "Tensione rilevata: ", 237};
const Riga kTensioneBatterie{Op::ValoreDecimiVolt, Sel::P1, "Tensione di batterie: ", 242};
const Riga kTensioneBatterieEsp{Op::ValoreDecimiVolt, Sel::P2, "Tensione di batterie: ", 242};
const Riga kCodiceDigitato{Op::CodiceDigitato, Sel::P1, "Codice digitato: ", 234};
const Riga kNumeroSirena{Op::Valore, Sel::P1piu1, "Numero sirena: ", 0};
// kSirenaGruppi and kCanaleGruppi print the group set of pl(); their sel is never read.
const Riga kSirenaGruppi{Op::Gruppi, Sel::P1, "Sirena abbinata ai gruppi: ", 0};
const Riga kNumeroCanaleVolan{Op::Valore, Sel::P1piu1, "Numero sequenziale canale KORVAL: ", 0};
const Riga kCanaleGruppi{Op::Gruppi, Sel::P1, "Canale abbinato ai gruppi: ", 221};

// One table entry; every code in codici resolves through voceDi to this same title and line list.
struct Voce {
    std::vector<int> codici;
    Titolo titolo;  // a null title: the title depends on the record (see titoloSpeciale)
    std::vector<Riga> righe;
};

// Title and lines of every code. Codes listed together share their lines; several of them are
// listed one by one for their own title.
const std::vector<Voce>& tabellaDettagli() {
    // Built on the first call and never modified afterwards, so the pointers voceDi keeps into it
    // stay valid. The order of righe is the print order, and all of these lines come before any
    // lines speciale adds.
    static const std::vector<Voce> t = {
        {{1},
         {"Variazione stato sistema da codice utente", 206},
         {{Op::Utente, Sel::Upiu1}, {Op::Terminale, Sel::PBpiu1}, {Op::Stato}}},
        {{2}, {"Allarme linea  centrale KORVAL", 216}, {{Op::Linea}}},
        {{3}, {"Allarme linea espansione Ibo", 222}, {{Op::LineaEspansione}}},
        {{4}, {"Allarme tamper autoprotezione terminale", 225}, {kNumeroTerminale}},
        {{5}, {"Allarme guasto terminale", 227}, {kNumeroTerminale}},
        {{6}, {"Allarme guasto espansione Ibo", 228}, {kNumeroEspansione}},
        {{7}, {"Allarme guasto espansione Uto", 230}, {kNumeroEspansione}},
        {{8}, {"Allarme guasto scheda Telmod", 231}, {}},
        {{9}, {"Allarme digitazione di codice falso", 232}, {}},
        {{10},
         {"Registrata digitazione di codice errato", 233},
         {kCodiceDigitato, {Op::Valore, Sel::P1piu1, "Digitato sul terminale numero: ", 235}}},
        {{11}, {"Insufficienza tensione di rete centrale KORVAL", 236}, {kTensioneRilevata}},
        {{12},
         {"Ritorno alla normalità tensione di rete centrale KORVAL", 238},
         {kTensioneRilevata}},
        {{13}, {"Insufficienza tensione di batterie centrale KORVAL", 239}, {kTensioneRilevata}},
        {{14},
         {"Ritorno alla normalità tensione di batterie centrale KORVAL", 240},
         {kTensioneRilevata}},
        {{15}, {"Inizio test batterie centrale KORVAL", 241}, {kTensioneBatterie}},
        {{16}, {"Fine test batterie centrale KORVAL", 243}, {kTensioneBatterie, {Op::Durata}}},
        {{17},
         {"Digitazione codice utente", 246},
         {{Op::Utente, Sel::PLpiu1}, {Op::Terminale, Sel::P1piu1}}},
        {{18}, {"Variazione di stato sistema da timer", 252}, {{Op::Stato}}},
        {{19},
         {"Variazione di stato sistema da comando esterno", 253},
         {{Op::Comando}, {Op::Stato}}},
        {{20},
         {"Variazione di stato sistema da codice utente via connessione remota", 257},
         {{Op::Utente, Sel::Upiu1}, {Op::Stato}}},
        {{21}, {"Allarme tamper protezione linea centrale KORVAL", 258}, {{Op::Linea21}}},
        {{22}, {"Allarme linea centrale KORVAL in test", 259}, {{Op::Linea}}},
        {{23}, {"Allarme tamper linea centrale KORVAL in test", 260}, {{Op::Linea}}},
        {{24}, {"Registrato impulso linea centrale KORVAL", 261}, {{Op::Linea}}},
        {{25}, {"Variazione stato sistema da gruppi automatici", 262}, {{Op::Stato}}},
        {{26},
         {"Sovratensione sul controllo di tensione di rete centrale KORVAL", 263},
         {kTensioneRilevata}},
        {{27},
         {"Sovratensione sul controllo di tensione di batterie centrale KORVAL", 264},
         {kTensioneRilevata}},
        {{28}, {"Rottura od anomalia fusibile batterie centrale KORVAL", 265}, {kTensioneRilevata}},
        {{29},
         {"Ritorno alle condizioni normali fusibile batterie centrale KORVAL", 266},
         {kTensioneRilevata}},
        {{30}, {"Rottura od anomalia fusibile SR-SRA centrale KORVAL", 267}, {kTensioneRilevata}},
        {{31},
         {"Ritorno alle condizioni normali fusibile SR-SRA centrale KORVAL", 268},
         {kTensioneRilevata}},
        {{32},
         {"Rottura od anomalia fusibile rilevatori centrale KORVAL", 269},
         {kTensioneRilevata}},
        {{33},
         {"Ritorno alle condizioni normali fusibile rilevatori centrale KORVAL", 270},
         {kTensioneRilevata}},
        {{34}, {"Rottura od anomalia fusibile RS485 centrale KORVAL", 271}, {kTensioneRilevata}},
        {{35},
         {"Ritorno alle condizioni normali fusibile RS485 centrale KORVAL", 272},
         {kTensioneRilevata}},
        {{36},
         {"Digitato codice utente fuori orario consentito", 273},
         {{Op::Utente, Sel::PLpiu1}, {Op::Terminale, Sel::P1piu1}}},
        {{37},
         {"Digitato codice utente per comando diretto uscite", 274},
         {{Op::Utente, Sel::PLbassi16piu1}, {Op::Terminale, Sel::P1piu1}, {Op::Uscite, Sel::P2}}},
        {{38},
         {"Inizio test batterie espansione Ibo", 280},
         {kNumeroEspansione, kTensioneBatterieEsp}},
        {{39},
         {"Fine test batterie espansione Ibo", 281},
         {kNumeroEspansione, kTensioneBatterieEsp, {Op::Durata}}},
        {{40}, {"Anomalia porta RS232 di comunicazione con la stampante", 282}, {}},
        {{41},
         {"Autoriattivazione sistema dopo codice ronda", 283},
         {{Op::Utente, Sel::Upiu1}, {Op::Stato}}},
        {{42},
         {"Autoriattivazione sistema dopo comando da input ronda", 285},
         {{Op::Comando}, {Op::Stato}}},
        {{43}, {"Segnalazione di rapina da codice utente", 287}, {{Op::Utente, Sel::U}}},
        {{44}, {"Segnalazione rapina da input rapina", 288}, {{Op::Comando}}},
        {{45}, {"Allarme generale di gruppo", 290}, {}},
        {{46}, {"Autoadattamento all'ora legale dell'orologio di sistema", 295}, {}},
        {{47}, {"Allarme tamper protezione linea espansione Ibo", 299}, {{Op::LineaEspansione}}},
        {{48}, {"Allarme linea espansione Ibo in test", 300}, {{Op::LineaEspansione}}},
        {{49},
         {"Allarme tamper protezione linea espansione Ibo in test", 301},
         {{Op::LineaEspansione}}},
        {{50}, {"Insufficienza tensione di rete espansione Ibo", 0}, {}},
        {{51}, {"Ritorno alla normalità tensione di rete espansione Ibo", 0}, {}},
        {{52}, {"Sovratensione sul controllo di tensione di rete espansione Ibo", 0}, {}},
        {{53}, {"Insufficienza tensione di batterie espansione Ibo", 0}, {}},
        {{54}, {"Ritorno alla normalità tensione di batterie espansione Ibo", 0}, {}},
        {{55}, {"Sovratensione sul controllo di tensione di batterie espansione Ibo", 0}, {}},
        {{56}, {"Rottura od anomalia fusibile batterie espansione Ibo", 0}, {}},
        {{57}, {"Ritorno alle condizioni normali fusibile batterie espansione Ibo", 0}, {}},
        {{58}, {"Rottura od anomalia fusibile rilevatori espansione Ibo", 0}, {}},
        {{59}, {"Ritorno alle condizioni normali fusibile rilevatori espansione Ibo", 0}, {}},
        {{60},
         {"Fallito test batterie centrale KORVAL (interruzione anticipata)", 312},
         {kTensioneBatterie, {Op::Durata}}},
        {{61},
         {"Fallito test batterie espansione Ibo (interruzione anticipata)", 313},
         {kNumeroEspansione, kTensioneBatterieEsp, {Op::Durata}}},
        {{62}, {"Registrato impulso linea espansione Ibo", 314}, {{Op::LineaEspansione}}},
        {{63},
         {"Registrata digitazione di codice errato da personal computer", 0},
         {kCodiceDigitato, {Op::Valore, Sel::P1piu1, "Terminale di inizio collegamento: ", 0}}},
        {{64},
         {"Allarme cortocircuito o bassa resistenza linea centrale KORVAL", 319},
         {{Op::Linea}}},
        {{65},
         {"Allarme cortocircuito o bassa resistenza linea centrale KORVAL in test", 320},
         {{Op::Linea}}},
        {{66},
         {"Allarme cortocircuito o bassa resistenza linea espansione Ibo", 321},
         {{Op::LineaEspansione}}},
        {{67},
         {"Allarme cortocircuito o bassa resistenza linea espansione Ibo in test", 322},
         {{Op::LineaEspansione}}},
        {{68},
         {"Ingresso in fase di programmazione da terminale", 251},
         {{Op::Utente, Sel::PLpiu1}, {Op::Terminale, Sel::P1piu1}}},
        {{69}, {"Eseguita procedura di reset del codice utente 0001", 323}, {}},
        {{70},
         {"Perdita di contatto con MAGNOLIA", 324},
         {{Op::Pc, Sel::P1, kCollegamentoPc, 325}}},
        {{71},
         {"Digitazione codice utente da MAGNOLIA", 326},
         {{Op::Utente, Sel::PLpiu1}, {Op::Pc, Sel::P1, kCollegamentoPc, 325}}},
        {{72},
         {"Digitato codice utente fuori orario consentito da MAGNOLIA", 330},
         {{Op::Utente, Sel::PLpiu1}, {Op::Pc, Sel::P1, kCollegamentoPc, 325}}},
        {{73},
         {"Digitato codice utente per comando diretto uscite da MAGNOLIA", 336},
         {{Op::Utente, Sel::PLbassi16piu1},
          {Op::Uscite, Sel::P1},
          {Op::Pc, Sel::P2, kCollegamentoPc, 325}}},
        {{74},
         {"Variazione stato sistema da codice utente su MAGNOLIA", 337},
         {{Op::Utente, Sel::Upiu1}, {Op::Stato}, {Op::Pc, Sel::PB, kCollegamentoPc, 325}}},
        {{75},
         {"Variazione attivazione diretta ingressi da codice utente", 212},
         {{Op::Utente, Sel::Upiu1}, {Op::Terminale, Sel::PBpiu1}, {Op::Effetto0}}},
        {{76},
         {"Variazione di attivazione diretta ingressi da comando esterno", 256},
         {{Op::Comando}, {Op::Effetto1}}},
        {{77},
         {"Autoriattivazione diretta ingressi dopo codice ronda", 284},
         {{Op::Utente, Sel::Upiu1}}},
        {{78},
         {"Autoriattivazione diretta ingressi dopo comando da input ronda", 286},
         {{Op::Comando}}},
        {{79},
         {"Variazione diretta stato ingressi da codice utente su MAGNOLIA", 338},
         {{Op::Utente, Sel::Upiu1}, {Op::Effetto0}, {Op::Pc, Sel::PB, kCollegamentoPc, 325}}},
        {{80},
         {"Comando diretto uscite via connessione remota", 339},
         {{Op::Utente, Sel::PLbassi16piu1}, {Op::Uscite, Sel::P1}}},
        {{81},
         {"Registrata digitazione di codice errato via connessione remota", 317},
         {kCodiceDigitato}},
        {{82},
         {"Registrata variazione di programmazioni via connessione remota", 318},
         {{Op::Utente, Sel::PLpiu1}}},
        {{83},
         {"Digitazione codice utente via connessione remota", 328},
         {{Op::Utente, Sel::PLpiu1}}},
        {{84},
         {"Digitato codice utente fuori orario consentito via connessione remota", 331},
         {{Op::Utente, Sel::PLpiu1}}},
        {{85}, {"Inizio telecollegamento via TELMOD", 332}, {{Op::Utente, Sel::PLpiu1}}},
        {{86}, {"Fine telecollegamento via TELMOD", 335}, {{Op::Utente, Sel::PLpiu1}}},
        {{87},
         {"Variazione di programmazioni da MAGNOLIA", 327},
         {{Op::Utente, Sel::PLpiu1}, {Op::Pc, Sel::P1, kVariazionePc, 250}}},
        {{88},
         {"Variazione stato ingressi da codice utente", 248},
         {{Op::Utente, Sel::PLpiu1}, {Op::Terminale, Sel::P1piu1}}},
        {{89},
         {"Variazione stato ingressi da codice utente su MAGNOLIA", 249},
         {{Op::Utente, Sel::PLpiu1}, {Op::Pc, Sel::P1, kVariazionePc, 250}}},
        {{90},
         {"Fallito telecollegamento per invio eventi", 333},
         {{Op::Valore, Sel::P1piu1, "Selezione telefonica fallita: ", 334}}},
        {{91},
         {"Digitazione codice utente per messa in attesa TELMOD", 247},
         {{Op::Utente, Sel::PLpiu1}, {Op::Terminale, Sel::P1piu1}}},
        {{92},
         {"Variazione di stato ingressi via connessione remota", 329},
         {{Op::Utente, Sel::PLpiu1}}},
        {{93},
         {"Registrata digitazione di codice errato da Magnolia", 736},
         {kCodiceDigitato, {Op::Pc, Sel::P1, kCollegamentoPc, 325}}},
        {{94},
         {"Registrata chiave Tagrakey errata", 739},
         {{Op::Valore, Sel::P1piu1, "Sul terminale numero: ", 740}}},
        {{95},
         {nullptr, 0},
         {{Op::Utente, Sel::PLpiu1bassi16},
          {Op::Valore, Sel::P1piu1, "Sul terminale numero: ", 226}}},
        {{96}, {"Riattivazione automatica settori del sistema", 745}, {{Op::Stato}}},
        {{97}, {"Ripristino linea centrale KORVAL", 746}, {{Op::Linea}}},
        {{98}, {"Ripristino linea espansione Ibo", 747}, {{Op::LineaEspansione}}},
        {{99},
         {"Digitazione codice utente per tacitazione allarmi", 748},
         {{Op::Utente, Sel::PLpiu1}, {Op::Terminale, Sel::P1piu1}}},
        {{100},
         {"Digitazione codice utente da MAGNOLIA per tacitazione allarmi", 749},
         {{Op::Utente, Sel::PLpiu1}, {Op::Pc, Sel::P1, kCollegamentoPc, 325}}},
        {{101},
         {"Digitazione codice utente per tacitazione allarmi via connessione remota", 750},
         {{Op::Utente, Sel::PLpiu1}}},
        {{102}, {"Inviato segnale di sopravvivenza via comunicatore", 769}, {}},
        {{103},
         {"Registrato invio codice falso da comunicatore in telegestione", 773},
         {{Op::Telefono, Sel::P1, "Numero connesso: ", 774}}},
        {{104},
         {"Registrata segnalazione di rapina da telegestione", 775},
         {{Op::Telefono, Sel::P1, "Numero connesso: ", 774}}},
        {{105}, {"Esaurimento o basso credito scheda SIM prepagata comunicatore", 770}, {}},
        {{106}, {"Segnale GSM insufficiente comunicatore", 771}, {}},
        {{107}, {"Anomalia registrazione in rete GSM comunicatore", 772}, {}},
        {{108},
         {"Variazione stato sistema da codice radio TESSEL", 776},
         {{Op::Utente, Sel::Upiu1}, {Op::Stato}}},
        {{109},
         {"Variazione attivazione diretta ingressi da codice radio TESSEL", 777},
         {{Op::Utente, Sel::Upiu1}, {Op::Effetto0}}},
        {{110, 111, 112}, {nullptr, 0}, {}},
        {{113}, {"Allarme mascheramento radio (funzione Radiocheck)", 788}, {}},
        {{114}, {"Segnalazione di panico da codice radio TESSEL", 789}, {{Op::Utente, Sel::Upiu1}}},
        {{115}, {nullptr, 0}, {}},
        {{116},
         {"Registrazione evento di debug tecnico", 796},
         {{Op::Valore, Sel::P1, "Numero evento tecnico: ", 797}}},
        {{117},
         {"Fallimento test batteria sirena di rete", 0},
         {kNumeroSirena,
          {Op::ValoreDecimiVolt, Sel::P2, "Tensione batteria letta a fine test: ", 0},
          kSirenaGruppi}},
        {{118}, {"Assenza di comunicazione con sirena di rete", 0}, {kNumeroSirena}},
        {{119}, {"Guasto altoparlante sirena di rete", 0}, {kNumeroSirena, kSirenaGruppi}},
        {{120},
         {"Guasto fusibile batterie sirena di rete", 0},
         {kNumeroSirena,
          {Op::ValoreDecimiVolt, Sel::P2, "Tensione applicata: ", 0},
          kSirenaGruppi}},
        {{121},
         {"Apertura tamper di protezione sirena di rete", 0},
         {kNumeroSirena, kSirenaGruppi}},
        {{122},
         {"Attivazione rapida totale sistema", 0},
         {{Op::TerminaleFisso, Sel::PBpiu1}, {Op::StatoFisso}}},
        {{123},
         {"Attivazione rapida parziale sistema", 0},
         {{Op::TerminaleFisso, Sel::PBpiu1}, {Op::StatoFisso}}},
        {{124},
         {"Inizio test batteria sirena di rete", 0},
         {kNumeroSirena,
          {Op::ValoreDecimiVolt, Sel::P2, "Tensione batteria letta inizio test: ", 0},
          kSirenaGruppi}},
        {{125},
         {"Fine test batteria sirena di rete", 0},
         {kNumeroSirena,
          {Op::ValoreDecimiVolt, Sel::P2, "Tensione batteria letta fine test: ", 0},
          kSirenaGruppi}},
        {{126},
         {"Rivelazione avvicinamento da sensore di prossimità sirena di rete", 0},
         {kNumeroSirena, kSirenaGruppi}},
        {{127},
         {"Segnalazione RAPINA da terminale PRISMA", 0},
         {{Op::TerminaleFisso, Sel::PLbassi16piu1}}},
        {{128},
         {"Attivazione rapida da terminale PRISMA", 0},
         {{Op::TerminaleFisso, Sel::PBpiu1}, {Op::StatoFisso}}},
        {{129},
         {"Allarme temperatura minima da CALIDRA", 0},
         {{Op::Valore, Sel::P1piu1, "Numero Calidra: ", 0},
          {Op::Valore, Sel::P2, "Temperatura letta: ", 0, " °C"}}},
        {{130},
         {"Allarme temperatura massima da CALIDRA", 0},
         {{Op::Valore, Sel::P1piu1, "Numero Calidra: ", 0},
          {Op::Valore, Sel::P2, "Temperatura letta: ", 0, " °C"}}},
        {{131},
         {"Fornito codice per comando porta", 0},
         {{Op::Utente, Sel::PLbassi16piu1}, {Op::Terminale, Sel::P1piu1}}},
        {{132},
         {"Intervenuta protezione massima potenza da rete 230Vca", 0},
         {{Op::Valore, Sel::PLbassi16, "Potenza misurata: ", 0, " Watt"}}},
        {{133},
         {"Allarme contatto C1 canale VOLAN KORVAL", 0},
         {kNumeroCanaleVolan, {Op::NomeCanale, Sel::P1, "Nome canale: ", 218}, kCanaleGruppi}},
        {{134},
         {"Allarme contatto C2 canale VOLAN KORVAL", 0},
         {kNumeroCanaleVolan, {Op::NomeCanale, Sel::P1, "Nome canale: ", 218}, kCanaleGruppi}},
        {{135},
         {"Allarme ANTIRIMOZIONE canale VOLAN KORVAL", 0},
         {kNumeroCanaleVolan, {Op::NomeCanale, Sel::P1, "Nome canale: ", 218}, kCanaleGruppi}},
        {{136},
         {"Allarme VIBRAZIONE canale VOLAN KORVAL", 0},
         {kNumeroCanaleVolan, {Op::NomeCanale, Sel::P1, "Nome canale: ", 218}, kCanaleGruppi}},
        {{137},
         {"Allarme ANTIMASCHERAMENTO canale VOLAN KORVAL", 0},
         {kNumeroCanaleVolan, {Op::NomeCanale, Sel::P1, "Nome canale: ", 218}, kCanaleGruppi}},
        {{138}, {"Apertura tamper di protezione sirena VOLAN", 0}, {kNumeroSirena}},
        {{139}, {"Batteria scarica sirena VOLAN", 0}, {kNumeroSirena}},
        {{140}, {"Fallimento supervisione sirena VOLAN", 0}, {kNumeroSirena}},
        {{141},
         {"Allarme canale VOLAN KORVAL", 0},
         {kNumeroCanaleVolan, {Op::NomeCanale, Sel::P1, "Nome canale: ", 218}, kCanaleGruppi}},
        {{142},
         {"Allarme tamper canale VOLAN KORVAL", 0},
         {kNumeroCanaleVolan, {Op::NomeCanale, Sel::P1, "Nome canale: ", 218}, kCanaleGruppi}},
        {{143}, {"Allarme supervisione canale VOLAN", 0}, {}},
        {{144}, {"Batteria scarica canale VOLAN", 0}, {}},
        {{145}, {"Allarme SOLA MICROONDA linea KORVAL", 0}, {{Op::Linea}}},
        {{146}, {"Allarme di prova SOLA MICROONDA linea KORVAL", 0}, {{Op::Linea}}},
        {{147}, {"Allarme INTERRUZIONE linea KORVAL", 0}, {{Op::Linea}}},
        {{148}, {"Allarme MASCHERAMENTO linea KORVAL", 0}, {{Op::Linea}}},
        {{149}, {"Allarme VIBRAZIONE linea KORVAL", 0}, {{Op::Linea}}},
        {{150}, {"Allarme RIMOZIONE linea KORVAL", 0}, {{Op::Linea}}},
        {{151}, {"Allarme di prova INTERRUZIONE linea KORVAL", 0}, {{Op::Linea}}},
        {{152}, {"Allarme di prova MASCHERAMENTO linea KORVAL", 0}, {{Op::Linea}}},
        {{153}, {"Allarme di prova VIBRAZIONE linea KORVAL", 0}, {{Op::Linea}}},
        {{154}, {"Allarme di prova RIMOZIONE linea KORVAL", 0}, {{Op::Linea}}},
        {{155}, {"Allarme SOLA MICROONDA linea Ibo ", 0}, {{Op::LineaEspansione}}},
        {{156}, {"Allarme SOLA MICROONDA linea Ibo in prova ", 0}, {{Op::LineaEspansione}}},
        {{157}, {"Allarme INTERRUZIONE linea Ibo ", 0}, {{Op::LineaEspansione}}},
        {{158}, {"Allarme INTERRUZIONE linea Ibo in prova ", 0}, {{Op::LineaEspansione}}},
        {{159}, {"Allarme MASCHERAMENTO linea Ibo ", 0}, {{Op::LineaEspansione}}},
        {{160}, {"Allarme MASCHERAMENTO linea Ibo in prova ", 0}, {{Op::LineaEspansione}}},
        {{161}, {"Allarme VIBRAZIONE linea Ibo ", 0}, {{Op::LineaEspansione}}},
        {{162}, {"Allarme VIBRAZIONE linea Ibo in prova ", 0}, {{Op::LineaEspansione}}},
        {{163}, {"Allarme RIMOZIONE linea Ibo ", 0}, {{Op::LineaEspansione}}},
        {{164}, {"Allarme RIMOZIONE linea Ibo in prova ", 0}, {{Op::LineaEspansione}}},
        {{165}, {nullptr, 0}, {}},
    };
    // Every code from 1 to 165 appears in exactly one entry. Codes 110 to 112 share one entry, and
    // its title is null.
    return t;
}

// Looks a code up in a 256-slot index built on first use. Any uint8_t code falls inside the index.
// If a code were listed twice, the later entry would win, because the loop overwrites.
const Voce* voceDi(uint8_t codice) {
    static const std::array<const Voce*, 256> indice = [] {
        // Value-initialised, so code 0 and every code above 165 stay null.
        std::array<const Voce*, 256> a{};
        for (const auto& v : tabellaDettagli())
            for (int c : v.codici) a[size_t(c)] = &v;
        return a;
    }();
    return indice[codice];
}

// Accumulates the description in out. riga starts each line with a line feed and a space. It keeps
// a reference to the Contesto, which must outlive it. esegui runs a single table step. righeCodice
// runs a code's whole entry and then speciale.
class Dettagli {
  public:
    explicit Dettagli(const Contesto& c) : c_(c) {}

    // The "\n " prefix is what righeDettagli later splits on and strips.
    void riga(std::string_view etichetta) {
        out += "\n ";
        out += etichetta;
    }
    // The number goes after the label on the same line, formatted by aggiungiNumero.
    void rigaNumero(std::string_view etichetta, int64_t v) {
        riga(etichetta);
        aggiungiNumero(out, v);
    }
    // The unit suffix is translated with testoLingua, whereas the labels fetched through t use the
    // context's testo.
    void rigaDecimiVolt(std::string_view etichetta, int64_t v) {
        rigaNumero(etichetta, v);
        out += testoLingua(" decimi di Volt", 220);
    }
    // Translates an Italian label through the context, keyed by id.
    std::string t(std::string_view italiano, int id) const { return c_.testo(italiano, id); }

    // The number line and the name lookup both use the same x, so the caller passes the value as
    // already adjusted. For example, Upiu1 gives u() + 1 to both.
    void utente(int64_t x) {
        rigaNumero(t("Utente interessato: ", 207), x);
        riga(t("Nominativo utente: ", 208));
        out += c_.nomeUtente(x);
    }
    // With traduci false, the Italian label is printed as it stands with no lookup.
    // Op::TerminaleFisso takes this path.
    void terminale(int64_t x, bool traduci) {
        rigaNumero(traduci ? t("Digitazione su terminale: ", 210) : "Digitazione su terminale: ",
                   x);
    }
    // The state printed is the group set in pl(), formatted by testoGruppi. Op::StatoFisso passes
    // false to keep the Italian label.
    void stato(bool traduci) {
        riga(traduci ? t("Stato sistema ottenuto: ", 211) : "Stato sistema ottenuto: ");
        out += testoGruppi(c_.pl());
    }
    // esegui decides accensione from pl(), with opposite encodings: Effetto0 means on when pl() ==
    // 0, and Effetto1 means on when pl() == 1.
    void effetto(bool accensione) {
        riga(t("Variazione effettuata: ", 213));
        out += accensione ? t("ACCENSIONE", 215) : t("SPEGNIMENTO", 214);
    }
    // Shared tail of linea and lineaEspansione: parametro2 is the voltage and pl() is the group
    // set.
    void tensioneEGruppi() {
        rigaDecimiVolt(t("Tensione letta sull'ingresso: ", 219), c_.e.parametro2);
        riga(t("Ingresso abbinato ai gruppi: ", 221));
        out += testoGruppi(c_.pl());
    }
    void linea(bool etichettaComune) {
        const auto& e = c_.e;
        rigaNumero(etichettaComune
                       ? Contesto::testoKorval("Numero sequenziale linea KORVAL/VESTRA: ", 217)
                       : t("Numero sequenziale linea KORVAL: ", 217),
                   e.parametro1 + 1);
        riga(t("Nome ingresso: ", 218));
        out += c_.nomeIngresso(e.parametro1);
        tensioneEGruppi();
    }
    void lineaEspansione() {
        const auto& e = c_.e;
        rigaNumero(t("Numero espansione Ibo: ", 223), e.parametro1 + 1);
        rigaNumero(t("Numero linea espansione: ", 224), e.parametroBreve + 1);
        riga(t("Nome ingresso: ", 218));
        out += c_.nomeIngresso(16 * (e.parametro1 + 1) + e.parametroBreve);
        tensioneEGruppi();
    }
    void comando() {
        const auto& e = c_.e;
        // Bit 0x80 of parametro1 selects an input on an expansion. Otherwise the input is on the
        // central unit.
        if (e.parametro1 & 0x80) {
            // Example: parametro1 = 0x83 and parametro2 = 1 give expansion 2 and input 4. The name
            // index is then 16 * 2 + 3 = 35, the same layout lineaEspansione uses.
            const int esp = e.parametro2 + 1, l = (e.parametro1 % 16) + 1;
            rigaNumero(t("Comando da espansione Ibo nr.", 289), esp);
            rigaNumero(t("Ingresso di comando nr.", 254), l);
            riga(t("Nome ingresso: ", 218));
            out += c_.nomeIngresso(16 * esp + l - 1);
        } else {
            // A central input prints parametro2 unchanged and looks the name up at parametro2 - 1.
            const int p = e.parametro2;
            rigaNumero(t("Comando da centrale KORVAL input nr.", 255), p);
            riga(t("Nome ingresso: ", 218));
            out += c_.nomeIngresso(p - 1);
        }
    }
    // pl() is read as minutes, so 135 prints 2 hours and 15 minutes.
    void durata() {
        rigaNumero(t("Durata test ore ", 244), c_.pl() / 60);
        out += t("  minuti ", 245);
        aggiungiNumero(out, c_.pl() % 60);
    }
    // The high 16 bits of pl() choose the target. a is the value selected by the step's Sel, and
    // only a == 1 counts as activation.
    void uscite(int64_t a) {
        const uint32_t h = c_.pl() / 65536;
        const uint8_t codice = c_.e.codice;
        // Flag 0x8000 applies to every code, while 0x2000 and 0x1000 are checked only for code 37.
        // The flags are tested in this order. Example: h = 0x8203 prints expansion 4, output 3.
        if (h & 0x8000) {
            rigaNumero(t("Comando su espansione Uto nr.", 275), (h % 256) + 1);
            rigaNumero(t("Comandata uscita nr.", 276), ((h / 256) % 16) + 1);
        } else if (codice == 37 && (h & 0x2000)) {
            // These two labels are printed untranslated.
            rigaNumero("Comando su espansione Ibo nr.", (h % 256) + 1);
            rigaNumero("Comandata uscita nr.", ((h / 256) % 16) + 1);
        } else if (codice == 37 && (h & 0x1000)) {
            // For this target only the module number is printed, with no output line.
            rigaNumero(t("Comando su modulo Arc nr.", 0), (h % 256) + 1);
        } else {
            // The fallback: central unit outputs, formatted by cifreUsciteCentrale from the whole
            // high word.
            riga(t("Comando su centrale KORVAL uscita ", 277));
            out += cifreUsciteCentrale(h);
        }
        riga(a == 1 ? t("Comando di attivazione", 278) : t("Comando di disattivazione", 279));
    }
    // Only when c_.vestra is set does this print a labelled line, whose digit comes from
    // cifraRs232 applied to the selected value cut to 8 bits. Otherwise codes other than 70 and 93
    // get an empty line. descriviEvento shows that as a blank line, and righeDettagli drops it.
    void pc(const Riga& r) {
        const uint8_t codice = c_.e.codice;
        if (c_.vestra) {
            riga(t(r.etichetta, r.id));
            out += cifraRs232(uint8_t(valore(r.sel, c_)));
        } else if (codice != 70 && codice != 93) {
            out += "\n ";
        }
    }
    void nomeCanale(const Riga& r) {
        const auto& e = c_.e;
        // The name is looked up at parametro1 as stored, while kNumeroCanaleVolan on the line
        // above prints parametro1 + 1.
        riga(t(r.etichetta, r.id));
        out += c_.nomeCanale(e.parametro1);
        // Codes 133 and 134 add the name of the contact in alarm.
        if (e.codice == 133 || e.codice == 134) {
            out += "  (";
            // Code 133 asks for contact 1 and code 134 for contact 2.
            out += c_.nomeContatto(e.parametro1, e.codice == 133 ? 1 : 2);
            out += ")";
        }
    }

    // Sends one table step to its routine. Each Op has its own case, so a new Op needs a case here
    // or its step prints nothing.
    void esegui(const Riga& r) {
        switch (r.op) {
            case Op::Utente:
                utente(valore(r.sel, c_));
                break;
            case Op::Terminale:
                terminale(valore(r.sel, c_), true);
                break;
            case Op::TerminaleFisso:
                terminale(valore(r.sel, c_), false);
                break;
            case Op::Stato:
                stato(true);
                break;
            case Op::StatoFisso:
                stato(false);
                break;
            case Op::Effetto0:
                effetto(c_.pl() == 0);
                break;
            case Op::Effetto1:
                effetto(c_.pl() == 1);
                break;
            case Op::Linea:
                linea(false);
                break;
            case Op::Linea21:
                linea(true);
                break;
            case Op::LineaEspansione:
                lineaEspansione();
                break;
            case Op::Comando:
                comando();
                break;
            case Op::Durata:
                durata();
                break;
            case Op::Uscite:
                uscite(valore(r.sel, c_));
                break;
            case Op::Pc:
                pc(r);
                break;
            case Op::Valore:
                // The order is label, number, then the literal suffix, which is never translated
                // (for example " °C" or " Watt").
                rigaNumero(t(r.etichetta, r.id), valore(r.sel, c_));
                out += r.suffisso;
                break;
            case Op::ValoreDecimiVolt:
                rigaDecimiVolt(t(r.etichetta, r.id), valore(r.sel, c_));
                break;
            case Op::Gruppi:
                riga(t(r.etichetta, r.id));
                out += testoGruppi(c_.pl());
                break;
            case Op::CodiceDigitato:
                riga(t(r.etichetta, r.id));
                out += testoCodiceDigitato(c_.pl());
                break;
            case Op::Telefono:
                riga(t(r.etichetta, r.id));
                out += testoTelefono(c_.e);
                break;
            case Op::NomeCanale:
                nomeCanale(r);
                break;
        }
    }

    // Codes whose title or lines depend on the record beyond the table.
    // The lines of the record's code: its table lines, then those worked out case by case.
    void righeCodice() {
        // voceDi returns null for a code with no table entry. speciale still runs, and for most
        // codes its default case adds nothing.
        if (const Voce* v = voceDi(c_.e.codice))
            for (const Riga& r : v->righe) esegui(r);
        speciale();
    }

    // Adds lines that depend on the record beyond a fixed recipe. Every code handled here has an
    // empty line list in the table, so all of its detail lines come from this switch.
    void speciale() {
        const auto& e = c_.e;
        const uint32_t pl = c_.pl();
        switch (e.codice) {
            // The group number parametro1 is printed unchanged, followed by its letter. pl() is
            // read as seconds, so 125 gives 2 minutes and 5 seconds.
            case 45: {
                rigaNumero(t("Gruppo in allarme nr.", 291), e.parametro1);
                out += " (";
                out += letteraGruppo(e.parametro1);
                out += ")";
                riga(t("Nome del gruppo: ", 292));
                out += c_.nomeGruppo(e.parametro1);
                rigaNumero(t("Tempo allarme linee (solo AND): minuti ", 293), pl / 60);
                out += t("   secondi ", 294);
                aggiungiNumero(out, pl % 60);
                break;
            }
            case 46:
                // parametro1 == 1 marks the start of summer time; any other value prints its end.
                riga(e.parametro1 == 1 ? t("Entrata in funzione dell'ora legale", 296)
                                       : t("Fine validità dell'ora legale", 297));
                rigaNumero(t("Numero di ore variazione: ", 298), e.parametro2);
                break;
            case 50:
            case 51:
            case 52:
            case 53:
            case 54:
            case 55:
            case 56:
            case 57:
            case 58:
            case 59:
                // Expansion supply codes print expansion parametro1 + 1 and the voltage in
                // parametro2.
                rigaNumero(t("Numero espansione Ibo: ", 223), e.parametro1 + 1);
                rigaDecimiVolt(t("Tensione rilevata: ", 237), e.parametro2);
                break;
            case 110:
            case 111:
                // A nonzero parametro1 puts the channel on an expansion: expansion parametro2 + 1,
                // channel parametroBreve + 1, and name index 16 * (parametro2 + 1) +
                // parametroBreve. With parametro1 = 0, the name index is parametroBreve itself.
                if (e.parametro1 != 0) {
                    rigaNumero(t("Numero espansione Ibo: ", 223), e.parametro2 + 1);
                    rigaNumero(t("Numero canale espansione: ", 779), e.parametroBreve + 1);
                    riga(t("Nome canale: ", 785));
                    out += c_.nomeIngresso(16 * (e.parametro2 + 1) + e.parametroBreve);
                } else {
                    rigaNumero(t("Numero canale: ", 781), e.parametroBreve + 1);
                    riga(t("Nome canale: ", 785));
                    out += c_.nomeIngresso(e.parametroBreve);
                }
                riga(t("Canale abbinato ai gruppi: ", 782));
                out += testoGruppi(pl);
                break;
            case 112:
                // The expansion is printed only when parametro1 is nonzero, the same flag
                // titoloCompleto uses to choose this code's title.
                if (e.parametro1 != 0)
                    rigaNumero(t("Numero espansione Ibo: ", 223), e.parametro2 + 1);
                break;
            case 143:
            case 144: {
                // The channel comes from canaleSupervisione, not from the record fields. It is
                // printed plus one and looked up as returned.
                const int canale = c_.canaleSupervisione();
                rigaNumero(t("Numero canale: ", 781), canale + 1);
                riga(t("Nome canale: ", 785));
                out += c_.nomeCanale(canale);
                riga(t("Canale abbinato ai gruppi: ", 782));
                out += testoGruppi(pl);
                break;
            }
            case 165:
                // Prints user parametro1 + 1, then the target decoded from pl(), testing 0x2000
                // before 0x8000. Example: pl() = 0x8305 gives Ibo 6 and Linea 4. With neither flag
                // set, pl() = 5 gives Linea Korval 6.
                utente(e.parametro1 + 1);
                if (pl & 0x2000) {
                    // These lines start with a bare line feed, without the space riga adds, and
                    // their labels are not translated.
                    out += "\nCanale:";
                    aggiungiNumero(out, (pl % 256) + 1);
                } else if (pl & 0x8000) {
                    out += "\nIbo:";
                    aggiungiNumero(out, (pl % 256) + 1);
                    out += "\nLinea:";
                    aggiungiNumero(out, ((pl / 256) % 16) + 1);
                } else {
                    out += "\nLinea Korval:";
                    aggiungiNumero(out, (pl % 16) + 1);
                }
                // parametro2 == 0 means activation; any other value means exclusion.
                out += e.parametro2 == 0 ? "\nEseguita ATTIVAZIONE" : "\nEseguita ESCLUSIONE";
                break;
            default:
                break;
        }
    }

    // The built text, which descriviEvento and righeDettagli move out when they finish.
    std::string out;

  private:
    // Held by reference, so the Contesto must outlive this object.
    const Contesto& c_;
};

}  // namespace

}  // namespace dettagli_evento

namespace dettagli {

// The full-form title of the record's code.
std::string titoloCompleto(const Contesto& c) {
    using namespace dettagli_evento;
    // Codes whose table title is null (95, 110, 111, 112, 115, 165) get their title here from
    // record fields. Every other code reads its title from the table. A code with no entry, or
    // with a null title that has no case here, falls back to the default title.
    const auto& e = c.e;
    switch (e.codice) {
        case 95:
            // A nonzero parametro2 means the card was registered; zero means the registration was
            // cancelled.
            return e.parametro2 != 0
                       ? c.testo("Eseguita registrazione CARD controllo accessi", 741)
                       : c.testo("Annullata registrazione CARD controllo accessi", 742);
        case 110:
            // For codes 110 to 112, a nonzero parametro1 picks the expansion wording, the same
            // flag speciale uses to pick their lines.
            return e.parametro1 != 0
                       ? c.testo("Allarme batteria scarica canale radio su espansione Ibo", 778)
                       : c.testo("Allarme batteria scarica canale radio su centrale KORVAL", 780);
        case 111:
            return e.parametro1 != 0
                       ? c.testo("Allarme supervisione canale radio su espansione Ibo", 783)
                       : c.testo("Allarme supervisione canale radio su centrale KORVAL", 784);
        case 112:
            return e.parametro1 != 0
                       ? c.testo(
                             "Allarme ricezione continuativa codici radio falsi su espansione Ibo",
                             786)
                       : c.testo(
                             "Allarme ricezione continuativa codici radio falsi su centrale KORVAL",
                             787);
        case 115:
            // Chosen by c.vestra, and translated with testoLingua rather than c.testo.
            return c.vestra ? testoLingua("Inizializzazione di VESTRA", 795)
                            : testoLingua("Inizializzazione di KORVAL", 794);
        case 165:
            // Tests bit 0x2000 of parametroLungo, calling the testo overload that takes no id.
            return (e.parametroLungo & 0x2000) ? c.testo("Variazione canale da connessione remota")
                                               : c.testo("Variazione linea da connessione remota");
        default:
            break;
    }
    const Voce* v = voceDi(e.codice);
    // Covers both a code with no entry and an entry whose title is null.
    if (!v || !v->titolo.italiano) return testoLingua(kTitoloDefault, kIdTitoloDefault);
    return c.testo(v->titolo.italiano, v->titolo.id);
}

}  // namespace dettagli

// Builds the full text for event indice: a header with the sequence number indice + 1, the date
// and the time, then the title and the code lines. An index out of range returns an empty string.
// An empty area returns only the number line, a blank line and the empty-area message.
std::string descriviEvento(const DocumentoEventi& doc, int indice) {
    using namespace dettagli_evento;
    if (indice < 0 || size_t(indice) >= doc.eventi.size()) return {};
    const Contesto c(doc, indice);
    Dettagli d(c);
    const auto& e = c.e;
    d.rigaNumero(testoLingua("Numero sequenziale evento: ", 196), indice + 1);
    if (c.areaVuota()) {
        d.riga("");
        d.riga(testoLingua(kAreaVuota, kIdAreaVuota));
        return std::move(d.out);
    }
    // Index 0 is Monday and index 6 is Sunday. Any giornoSettimana above 6 is shown as Sunday.
    static constexpr std::pair<const char*, int> kGiorni[7] = {
        {"lunedì", 23},  {"martedì", 24}, {"mercoledì", 25}, {"giovedì", 26},
        {"venerdì", 27}, {"sabato", 28},  {"domenica", 22}};
    static constexpr const char* kMesi[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                              "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                              "Settembre", "Ottobre",  "Novembre", "Dicembre"};
    const auto& giorno = kGiorni[std::min<int>(e.giornoSettimana, 6)];
    d.riga(testoLingua("Giorno: ", 198));
    d.out += testoLingua(giorno.first, giorno.second);
    d.riga(testoLingua("Data: ", 199));
    aggiungiDueCifre(d.out, e.giorno);
    // Months 1 to 11 keep their value, and anything else, including 12, shows December. The text
    // ids run upward from 10, so mese = 3 gives Marzo with id 12.
    const int mese = (e.mese >= 1 && e.mese <= 11) ? e.mese : 12;
    d.riga(testoLingua("Mese: ", 200));
    d.out += testoLingua(kMesi[mese - 1], 9 + mese);
    d.rigaNumero(testoLingua("Anno: ", 201), e.anno);
    d.rigaNumero(testoLingua("Ore: ", 202), e.ora);
    d.rigaNumero(testoLingua("Minuti: ", 203), e.minuti);
    d.rigaNumero(testoLingua("Secondi: ", 204), e.secondi);
    // A blank line separates the date header from the event title and its lines.
    d.riga("");
    d.riga(testoLingua("Evento: ", 205));
    d.out += titoloCompleto(c);
    // Appends the code's lines after the title, so each detail starts on its own line.
    d.righeCodice();
    return std::move(d.out);
}

// Returns only the code lines, one string per line, without header or title. The result is empty
// for an out-of-range index or an empty area.
std::vector<std::string> righeDettagli(const DocumentoEventi& doc, int indice) {
    using namespace dettagli_evento;
    std::vector<std::string> righe;
    if (indice < 0 || size_t(indice) >= doc.eventi.size()) return righe;
    const Contesto c(doc, indice);
    if (c.areaVuota()) return righe;
    Dettagli d(c);
    d.righeCodice();
    // Each line starts after a line feed, most with one space; names keep their padding.
    size_t inizio = 0;
    // Each pass takes one segment, from one line feed up to the next. The search starts at inizio
    // + 1 so the segment's own line feed is skipped. Splitting this way needs out to begin with a
    // line feed, which every Dettagli writer ensures.
    while (inizio < d.out.size()) {
        size_t fine = d.out.find('\n', inizio + 1);
        if (fine == std::string::npos) fine = d.out.size();
        // The length leaves out the line feed at inizio. Example: "\n Numero sirena: 2  " yields "
        // Numero sirena: 2  " before trimming.
        std::string_view r(d.out.data() + inizio + 1, fine - inizio - 1);
        // Only one leading space is removed, so any further indentation at the start of a line
        // stays in the result.
        if (!r.empty() && r.front() == ' ') r.remove_prefix(1);
        while (!r.empty() && r.back() == ' ') r.remove_suffix(1);
        // Segments that are empty after trimming, such as the blank line pc() emits, are dropped.
        if (!r.empty()) righe.emplace_back(r);
        inizio = fine;
    }
    return righe;
}

}  // namespace talven
