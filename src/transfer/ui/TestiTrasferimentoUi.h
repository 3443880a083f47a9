/*
 * Collects the Italian captions of the transfer windows as inline constexpr UTF-8 C strings, which
 * the windows turn into QString with QString::fromUtf8, as the progress window does. Captions with
 * %1 or %2 are templates filled in with QString::arg-style numbered placeholders.
 */
#pragma once
// Captions of the transfer windows: the progress window, the section choice, the clock dialog.

// The window titles and the waiting caption are the procedures' own (MessaggiTrasferimento.h);
// OK and Annulla are the application's (TestiApp.h).
#include "app/ui/TestiApp.h"
#include "transfer/MessaggiTrasferimento.h"

namespace talven::testi {

// Progress window.
inline constexpr const char* kTitoloProgresso = "Comunicazione con la centrale";
// Replaces the Annulla caption once a cancel was asked, while the procedure reaches its next safe
// point.
inline constexpr const char* kAnnullamento = "Annullamento in corso...";
// Shown once by eseguiConversazione, as a warning over the parent, when the channel ended
// cancelled.
inline constexpr const char* kConversazioneInterrotta =
    "Comunicazione con la centrale interrotta dall'utente.";

// Section choice.
inline constexpr const char* kCodiceAbilitato = "Codice abilitato alla programmazione";
inline constexpr const char* kTutto = "Tutta la programmazione del sistema";
inline constexpr const char* kSceltaProgrammazioni = "Scelta delle programmazioni...";
inline constexpr const char* kProgrammazioneCentrale = "Programmazione centrale";
inline constexpr const char* kCanaliVolan = "Canali Volan";
inline constexpr const char* kProgrammazioniGenerali = "Programmazioni generali";
inline constexpr const char* kLineeAllarme = "Linee di allarme";
inline constexpr const char* kCodici = "Codici";
inline constexpr const char* kEventiTimer = "Eventi timer";
inline constexpr const char* kVariazioniTimer = "Variazioni timer";
inline constexpr const char* kEventiTimerUscite = "Eventi timer uscite";
inline constexpr const char* kVariazioniTimerUscite = "Variazioni timer uscite";
inline constexpr const char* kSchedaTelmod = "Scheda Telmod";
inline constexpr const char* kComunicatore = "Comunicatore";
inline constexpr const char* kTerminali = "Terminali";
inline constexpr const char* kNessuna = "Nessuna";
// Feminine and masculine forms of "none" and "all", so each agrees with the gender of the item it
// qualifies.
inline constexpr const char* kTutte = "Tutte";
inline constexpr const char* kNessuno = "Nessuno";
inline constexpr const char* kTutti = "Tutti";
inline constexpr const char* kScelta = "Scelta";
// The lower and upper ends of a chosen range.
inline constexpr const char* kDa = "da";
inline constexpr const char* kA = "a";

// Preview of a write ("Anteprima invio", its title, is the procedure's).
inline constexpr const char* kInvia = "Invia";
inline constexpr const char* kSalvaLettura = "Salva lettura...";
inline constexpr const char* kColonnaVoce = "Voce";
inline constexpr const char* kColonnaCampo = "Campo";
inline constexpr const char* kColonnaCentrale = "Centrale";
inline constexpr const char* kColonnaDocumento = "Documento";
inline constexpr const char* kByteNonDichiarati = "Byte non dichiarati da alcun editor";
inline constexpr const char* kByte = "byte";
// %1 "3 valori", %2 "2 sezioni".
inline constexpr const char* kValori =
    "L'invio cambierebbe nella centrale %1 in %2 (valore della centrale, poi valore del "
    "documento):";
// Singular and plural nouns for the counts that fill kValori's placeholders.
inline constexpr const char* kValore = "valore";
inline constexpr const char* kValoriPlurale = "valori";
inline constexpr const char* kSezione = "sezione";
inline constexpr const char* kSezioni = "sezioni";
// Worded as a question, for a yes/no confirmation before sending with nothing changed.
inline constexpr const char* kNessunaDifferenza =
    "Nessuna differenza: nelle sezioni scelte la centrale ha già la programmazione del "
    "documento. Inviare comunque?";
// %1 takes the sections that could not be compared.
inline constexpr const char* kNonLette =
    "Non confrontate (la centrale non le ha lette per il codice, la versione o una scheda "
    "assente), saranno inviate comunque: %1.";
// %1 takes where the read was saved.
inline constexpr const char* kLetturaSalvata = "Lettura salvata in %1.";

// Clock dialog.
inline constexpr const char* kOre = "Ore";
inline constexpr const char* kMinuti = "Minuti";
inline constexpr const char* kSecondi = "Secondi";
inline constexpr const char* kOraLegale = "E' in corso l'ora legale";
inline constexpr const char* kLeggiDaPc = "Leggi da PC";
inline constexpr const char* kLeggiDaCentrale = "Leggi da Kr/Kv";
inline constexpr const char* kProgramma = "Programma";
inline constexpr const char* kChiudi = "Chiudi";
// Monday first, index 0 to 6; the accented names depend on the source being UTF-8 and on reading
// them with fromUtf8.
inline constexpr const char* kGiorni[7] = {"lunedì",  "martedì", "mercoledì", "giovedì",
                                           "venerdì", "sabato",  "domenica"};
// January at index 0, so a month numbered from 1 needs one subtracted before indexing.
inline constexpr const char* kMesi[12] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                          "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                          "Settembre", "Ottobre",  "Novembre", "Dicembre"};

}  // namespace talven::testi
