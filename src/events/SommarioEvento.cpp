/*
 * Builds and parses the one-line summaries of event records. A table built on first use turns the
 * constant description list into two string arrays indexed by event code: one holds the Korval
 * form and one the Vestra form, and testoSommario picks between them by panel type.
 * aggiungiSommario writes the number, a tab, the date, three spaces, the time, five spaces and the
 * description, or the empty-area text instead; sommarioEvento wraps it in a new string.
 * colonneSommario splits such a line back into columns by those exact separators, so the writer
 * and the parser must change together.
 */
#include "events/SommarioEvento.h"

#include <array>
#include <charconv>

#include "events/ParoleModello.h"
#include "events/ValoriEvento.h"

namespace talven {

namespace {

// One row per event code: the description in Korval form, and whether the Vestra form must be
// derived from it by formaVestra.
struct TestoSommario {
    // Description text as shown for any panel that is not Vestra; it is a string literal, so the
    // pointer stays valid for the whole run.
    const char* korval;
    // Rows with false give the same text for both panel types.
    bool seguiModello;  // the text names the panel or an expansion model
};

// Description of each event code 1..165 (index = code - 1).
constexpr TestoSommario kSommari[] = {
    {"Variazione stato sistema da codice utente", false},                                // 1
    {"Allarme linea centrale KORVAL", true},                                             // 2
    {"Allarme linea espansione Ibo", true},                                              // 3
    {"Allarme tamper autoprotezione terminale", false},                                  // 4
    {"Allarme guasto terminale", false},                                                 // 5
    {"Allarme guasto espansione Ibo", true},                                             // 6
    {"Allarme guasto espansione Uto", true},                                             // 7
    {"Allarme guasto scheda MODEM", false},                                              // 8
    {"Allarme digitazione di codice falso", false},                                      // 9
    {"Registrata digitazione di codice errato", false},                                  // 10
    {"Insufficienza tensione di rete centrale KORVAL", true},                            // 11
    {"Ritorno alla normalità tensione di rete centrale KORVAL", true},                   // 12
    {"Insufficienza tensione di batterie centrale KORVAL", true},                        // 13
    {"Ritorno alla normalità tensione di batterie centrale KORVAL", true},               // 14
    {"Inizio test batterie centrale KORVAL", true},                                      // 15
    {"Fine test batterie centrale KORVAL", true},                                        // 16
    {"Digitazione codice utente", false},                                                // 17
    {"Variazione di stato sistema da timer", false},                                     // 18
    {"Variazione di stato sistema da comando esterno", false},                           // 19
    {"Variazione di stato sistema da comando via connessione remota", false},            // 20
    {"Allarme tamper protezione linea centrale KORVAL", true},                           // 21
    {"Allarme linea centrale KORVAL in test", true},                                     // 22
    {"Allarme tamper linea centrale KORVAL in test", true},                              // 23
    {"Registrato impulso linea centrale KORVAL", true},                                  // 24
    {"Variazione stato sistema da gruppi automatici", false},                            // 25
    {"Sovratensione sul controllo di tensione di rete centrale KORVAL", true},           // 26
    {"Sovratensione sul controllo di tensione di batterie centrale KORVAL", true},       // 27
    {"Rottura od anomalia fusibile batterie centrale KORVAL", true},                     // 28
    {"Ritorno alle condizioni normali fusibile batterie centrale KORVAL", true},         // 29
    {"Rottura od anomalia fusibile SR-SRA centrale KORVAL", true},                       // 30
    {"Ritorno alle condizioni normali fusibile SR-SRA centrale KORVAL", true},           // 31
    {"Rottura od anomalia fusibile rilevatori centrale KORVAL", true},                   // 32
    {"Ritorno alle condizioni normali fusibile rilevatori centrale KORVAL", true},       // 33
    {"Rottura od anomalia fusibile RS485 centrale KORVAL", true},                        // 34
    {"Ritorno alle condizioni normali fusibile RS485 centrale KORVAL", true},            // 35
    {"Digitato codice utente fuori orario consentito", false},                           // 36
    {"Digitato codice utente per comando diretto uscite", false},                        // 37
    {"Inizio test batterie espansione Ibo", true},                                       // 38
    {"Fine test batterie espansione Ibo", true},                                         // 39
    {"Anomalia porta RS232 di comunicazione con la stampante", false},                   // 40
    {"Autoriattivazione sistema dopo codice ronda", false},                              // 41
    {"Autoriattivazione sistema dopo comando da input ronda", false},                    // 42
    {"Segnalazione di rapina da codice utente", false},                                  // 43
    {"Segnalazione rapina da input rapina", false},                                      // 44
    {"Allarme generale di gruppo", false},                                               // 45
    {"Autoadattamento all'ora legale dell'orologio di sistema", false},                  // 46
    {"Allarme tamper protezione linea espansione Ibo", true},                            // 47
    {"Allarme linea espansione Ibo in test", true},                                      // 48
    {"Allarme tamper protezione linea espansione Ibo in test", true},                    // 49
    {"Insufficienza tensione di rete espansione Ibo", true},                             // 50
    {"Ritorno alla normalità tensione di rete espansione Ibo", true},                    // 51
    {"Sovratensione sul controllo di tensione di rete espansione Ibo", true},            // 52
    {"Insufficienza tensione di batterie espansione Ibo", true},                         // 53
    {"Ritorno alla normalità tensione di batterie espansione Ibo", true},                // 54
    {"Sovratensione sul controllo di tensione di batterie espansione Ibo", true},        // 55
    {"Rottura od anomalia fusibile batterie espansione Ibo", true},                      // 56
    {"Ritorno alle condizioni normali fusibile batterie espansione Ibo", true},          // 57
    {"Rottura od anomalia fusibile rilevatori espansione Ibo", true},                    // 58
    {"Ritorno alle condizioni normali fusibile rilevatori espansione Ibo", true},        // 59
    {"Fallito test batterie centrale KORVAL (interruzione anticipata)", true},           // 60
    {"Fallito test batterie espansione Ibo (interruzione anticipata)", true},            // 61
    {"Registrato impulso linea espansione Ibo", true},                                   // 62
    {"Digitazione di codice errato da Pc collegato", false},                             // 63
    {"Allarme cortocircuito linea centrale KORVAL", true},                               // 64
    {"Allarme cortocircuito linea centrale KORVAL in test", true},                       // 65
    {"Allarme cortocircuito linea espansione Ibo", true},                                // 66
    {"Allarme cortocircuito linea espansione Ibo in test", true},                        // 67
    {"Ingresso in programmazione da terminale", false},                                  // 68
    {"Eseguita procedura di reset codice 0001", false},                                  // 69
    {"Perdita di contatto con MAGNOLIA", false},                                         // 70
    {"Digitazione di codice utente da MAGNOLIA", false},                                 // 71
    {"Digitazione fuori orario di codice utente da MAGNOLIA", false},                    // 72
    {"Digitazione di codice per pilotaggio diretto uscite da MAGNOLIA", false},          // 73
    {"Variazione di stato sistema da codice utente su MAGNOLIA", false},                 // 74
    {"Variazione attivazione diretta ingressi da codice utente", false},                 // 75
    {"Variazione di attivazione ingressi da comando diretto esterno", false},            // 76
    {"Autoriattivazione diretta ingressi dopo codice ronda", false},                     // 77
    {"Autoriattivazione diretta ingressi dopo comando da input ronda", false},           // 78
    {"Variazione di attivazione diretta ingressi da codice utente su MAGNOLIA", false},  // 79
    {"Comando diretto uscite via connessione remota", false},                            // 80
    {"Digitazione di codice errato via connessione remota", false},                      // 81
    {"Variazione programmazioni via connessione remota", false},                         // 82
    {"Digitazione di codice via connessione remota", false},                             // 83
    {"Digitazione fuori orario di codice via connessione remota", false},                // 84
    {"Inizio telecollegamento via MODEM", false},                                        // 85
    {"Fine telecollegamento via MODEM", false},                                          // 86
    {"Variazione programmazioni tramite MAGNOLIA", false},                               // 87
    {"Effettuata variazione di stato ingressi da terminale", false},                     // 88
    {"Effettuata variazione di stato ingressi da MAGNOLIA", false},                      // 89
    {"Fallito tentativo di invio eventi via MODEM", false},                              // 90
    {"Digitazione codice per messa in attesa manuale MODEM", false},                     // 91
    {"Effettuata variazione di stato ingressi via connessione remota", false},           // 92
    {"Digitazione di codice errato da Magnolia", false},                                 // 93
    {"Registrata lettura Tagrakey errata", false},                                       // 94
    {"Registrazione/annullamento card controllo accessi", false},                        // 95
    {"Riattivazione automatica settori del sistema", false},                             // 96
    {"Ripristino linea centrale KORVAL", true},                                          // 97
    {"Ripristino linea espansione Ibo", true},                                           // 98
    {"Tacitazione allarmi da codice utente su terminale", false},                        // 99
    {"Tacitazione allarmi da codice utente su Magnolia", false},                         // 100
    {"Tacitazione allarmi da codice utente via connessione remota", false},              // 101
    {"Invio segnale di sopravvivenza via comunicatore", false},                          // 102
    {"Registrata digitazione di codice falso da telegestione", false},                   // 103
    {"Registrata segnalazione di rapina da telegestione", false},                        // 104
    {"Esaurimento o basso credito scheda SIM prepagata comunicatore", false},            // 105
    {"Segnale GSM insufficiente comunicatore", false},                                   // 106
    {"Anomalia registrazione in rete GSM comunicatore", false},                          // 107
    {"Variazione di stato sistema da radiocomando TESSEL", false},                       // 108
    {"Variazione diretta stato ingressi da radiocomando TESSEL", false},                 // 109
    {"Segnalazione batteria scarica da canale radio", false},                            // 110
    {"Allarme di supervisione da canale radio", false},                                  // 111
    {"Ricezione codici indirizzo falsi via radio", false},                               // 112
    {"Tentativo di mascheramento frequenze radio", false},                               // 113
    {"Segnalazione di panico da radiocomando TESSEL", false},                            // 114
    {"Inizializzazione di KORVAL", true},                                                // 115
    {"Registrazione evento di debug tecnico", false},                                    // 116
    {"Fallimento test batterie sirena", false},                                          // 117
    {"Assenza di comunicazione con la sirena", false},                                   // 118
    {"Guasto altoparlante sirena", false},                                               // 119
    {"Guasto fusibile sirena", false},                                                   // 120
    {"Apertura tamper autoprotezione sirena", false},                                    // 121
    {"Attivazione rapida totale settori", false},                                        // 122
    {"Attivazione rapida parziale settori", false},                                      // 123
    {"Inizio test batteria sirena", false},                                              // 124
    {"Fine test batteria sirena", false},                                                // 125
    {"Rivelazione avvicinamento sensore di prossimità sirena", false},                   // 126
    {"Segnalazione RAPINA da terminale PRISMA", false},                                  // 127
    {"Attivazione rapida sistema da PRISMA", false},                                     // 128
    {"Allarme minima temperatura da CALIDRA", false},                                    // 129
    {"Allarme massima temperatura da CALIDRA", false},                                   // 130
    {"Fornito codice per comando porta", false},                                         // 131
    {"Intervenuta protezione massima potenza da rete 230Vca", false},                    // 132
    {"Allarme canale VOLAN Korval contatto C1", false},                                  // 133
    {"Allarme canale VOLAN Korval contatto C2", false},                                  // 134
    {"Allarme canale VOLAN Korval antirimozione", false},                                // 135
    {"Allarme canale VOLAN Korval vibrazione", false},                                   // 136
    {"Allarme canale VOLAN Korval mascheramento sensore", false},                        // 137
    {"Allarme tamper sirena VOLAN", false},                                              // 138
    {"Batteria scarica sirena VOLAN", false},                                            // 139
    {"Fallimento supervisione sirena VOLAN", false},                                     // 140
    {"Allarme canale VOLAN Korval", false},                                              // 141
    {"Allarme tamper canale VOLAN Korval", false},                                       // 142
    {"Fallimento supervisione canale VOLAN", false},                                     // 143
    {"Batteria scarica rivelatore VOLAN", false},                                        // 144
    {"Allarme SOLA MICROONDA linea Korval", false},                                      // 145
    {"Allarme SOLA MICROONDA linea Korval in prova", false},                             // 146
    {"Allarme INTERRUZIONE linea Korval", false},                                        // 147
    {"Allarme MASCHERAMENTO linea Korval", false},                                       // 148
    {"Allarme VIBRAZIONE linea Korval", false},                                          // 149
    {"Allarme RIMOZIONE linea Korval", false},                                           // 150
    {"Allarme INTERRUZIONE linea Korval in prova", false},                               // 151
    {"Allarme MASCHERAMENTO linea Korval in prova", false},                              // 152
    {"Allarme VIBRAZIONE linea Korval in prova", false},                                 // 153
    {"Allarme RIMOZIONE linea Korval in prova", false},                                  // 154
    {"Allarme SOLA MICROONDA linea espansione Ibo", false},                              // 155
    {"Allarme SOLA MICROONDA linea espansione Ibo in prova", false},                     // 156
    {"Allarme INTERRUZIONE linea Ibo", false},                                           // 157
    {"Allarme INTERRUZIONE linea espansione Ibo in prova", false},                       // 158
    {"Allarme MASCHERAMENTO linea espansione Ibo", false},                               // 159
    {"Allarme MASCHERAMENTO linea espansione Ibo in prova", false},                      // 160
    {"Allarme VIBRAZIONE linea Ibo", false},                                             // 161
    {"Allarme VIBRAZIONE linea espansione Ibo in prova", false},                         // 162
    {"Allarme RIMOZIONE linea espansione Ibo", false},                                   // 163
    {"Allarme RIMOZIONE linea espansione Ibo in prova", false},                          // 164
    {"Effettuata variazione di stato ingressi via connessione remota", false},           // 165
};
// Fails the build unless the list has exactly one row per code 1..kUltimoCodiceEvento, so adding a
// code means adding a row and raising the constant together; the loop in TabellaSommari and the
// range check in testoSommario both rely on this.
static_assert(std::size(kSommari) == kUltimoCodiceEvento);

// Both forms of every description are built once into std::string, so testoSommario can return
// references instead of building a string on each call.
struct TabellaSommari {
    // Sized one past the last code so the event code indexes directly; slot 0 is never filled and
    // stays an empty string, and testoSommario never reads it.
    std::array<std::string, kUltimoCodiceEvento + 1> korval, vestra;
    TabellaSommari() {
        // Walks codes 1..165 and reads row c - 1; for example, code 2 reads kSommari[1] and fills
        // korval[2] and vestra[2].
        for (int c = 1; c <= kUltimoCodiceEvento; ++c) {
            const auto& s = kSommari[c - 1];
            korval[c] = s.korval;
            // formaVestra runs only on flagged rows; unflagged rows are copied verbatim, so for
            // those codes both arrays hold the same text.
            vestra[c] = s.seguiModello ? formaVestra(s.korval) : std::string(s.korval);
        }
    }
};

// Function-local static: it is built on the first call, and every later call returns the same
// object. C++ makes concurrent first calls wait for the single construction, and references into
// it stay valid until program exit.
const TabellaSommari& tabella() {
    static const TabellaSommari t;
    return t;
}

}  // namespace

const std::string& testoSommario(uint8_t codice, uint8_t tipoCentrale) {
    // Held in a static string because the function returns a reference, and a temporary would
    // dangle.
    static const std::string kNonDecodificabile = kTestoEventoNonDecodificabile;
    // Codes 0 and 166..255 land here; as a uint8_t, the code cannot exceed 255.
    if (codice < 1 || codice > kUltimoCodiceEvento) return kNonDecodificabile;
    const auto& t = tabella();
    // Only the exact kCentraleVestra value selects the Vestra column.
    return tipoCentrale == kCentraleVestra ? t.vestra[codice] : t.korval[codice];
}

// A record counts as empty when its decoded code is 0 or 255, or when its first raw byte is 255
// whatever the code. Codes 166..254 are not empty: the list shows them with date, time and the
// undecodable text.
bool areaVuotaNellaLista(const Evento& evento) {
    // Decodes the whole record only to read its code; aggiungiSommario decodes it again for the
    // date and time.
    const uint8_t codice = scompattaEvento(evento).codice;
    return codice == 0 || codice == 255 || evento.byte[0] == 255;
}

// Writes into the caller's string so that a whole list can be built in one buffer; the separators
// it uses are the ones colonneSommario searches for.
void aggiungiSommario(std::string& out, const Evento& evento, int indice, uint8_t tipoCentrale) {
    // Shown numbers are 1-based, so indice 0 prints as 1. Widening to int64_t before adding keeps
    // indice = INT_MAX from overflowing.
    dettagli::aggiungiNumero(out, int64_t(indice) + 1);
    // The tab is the only separator after the number; colonneSommario treats a line without a tab
    // as bare text.
    out += '\t';
    // An empty area gets only the number, the tab and the fixed text, with no date or time. That
    // text has no run of three spaces, so colonneSommario leaves data and ora empty and puts the
    // whole text in testo.
    if (areaVuotaNellaLista(evento)) {
        out += kTestoAreaVuota;
        return;
    }
    const CampiEvento c = scompattaEvento(evento);
    // Date, the three-space separator, then the time, all taken from the decoded fields.
    dettagli::aggiungiDataOra(out, c, "   ");
    // Five spaces separate the time from the description; colonneSommario looks for exactly this
    // run after the date separator.
    out += "     ";
    // The description is chosen by code and panel type; an out-of-range code still produces a line
    // with date and time.
    out += testoSommario(c.codice, tipoCentrale);
}

// Returns views into riga, which are valid only while the characters behind riga live. Without a
// tab, the whole line becomes testo and the other columns stay empty.
ColonneSommario colonneSommario(std::string_view riga) {
    ColonneSommario c;
    const size_t tab = riga.find('\t');
    if (tab == std::string_view::npos) {
        c.testo = riga;
        return c;
    }
    // Everything before the first tab is the number; any later tabs stay in resto.
    c.numero = riga.substr(0, tab);
    std::string_view resto = riga.substr(tab + 1);
    // Date, three spaces, time, five spaces, text: as aggiungiSommario writes them.
    const size_t dopoData = resto.find("   ");
    // The first run of three spaces ends the date. The five-space search starts three characters
    // later, so the date separator itself cannot match.
    const size_t dopoOra =
        dopoData == std::string_view::npos ? dopoData : resto.find("     ", dopoData + 3);
    // Everything after the tab goes to testo when there is no date separator, no time separator
    // after it, or the candidate date contains a space; the last check rejects ordinary text that
    // happens to contain both runs.
    if (dopoOra == std::string_view::npos || resto.substr(0, dopoData).find(' ') != resto.npos) {
        c.testo = resto;
        return c;
    }
    // Worked example: resto "AAAAAAAA   BBBBB     Testo" gives dopoData 8 and dopoOra 16, so data
    // is the first 8 characters, ora is the 5 characters starting at 11, and testo starts at 21.
    c.data = resto.substr(0, dopoData);
    c.ora = resto.substr(dopoData + 3, dopoOra - dopoData - 3);
    c.testo = resto.substr(dopoOra + 5);
    return c;
}

// Produces the same line as aggiungiSommario in a fresh string; aggiungiSommario is the one to use
// for appending many lines to one buffer.
std::string sommarioEvento(const Evento& evento, int indice, uint8_t tipoCentrale) {
    std::string out;
    aggiungiSommario(out, evento, indice, tipoCentrale);
    return out;
}

}  // namespace talven
