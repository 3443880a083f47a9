/*
 * The Italian captions and messages of the main programming view and its dialogs. Each is an
 * inline compile-time string in `talven::testi`, usable from any file that includes this header
 * with no definition elsewhere.
 */
#pragma once
// Texts of the main programming view and of its dialogs, each defined once.

namespace talven::testi {

inline constexpr const char* kPresente = "presente";
inline constexpr const char* kAssente = "assente";
inline constexpr const char* kVocalis = "VOCALIS";
inline constexpr const char* kPluralis = "PLURALIS";

// Peripheral number checks.
inline constexpr const char* kNessunaEspansione = "Nessuna espansione é stata selezionata";
// Each peripheral kind has a pair of messages: one for no number chosen and one for a number
// beyond what the system provides. The pairs cover expansions, terminals, sirens and ARC.
inline constexpr const char* kEspansioneTroppoAlta =
    "Espansione di numero troppo alto. Non prevista dal sistema.";
inline constexpr const char* kNessunTerminale = "Nessun terminale é stato selezionato";
inline constexpr const char* kTerminaleTroppoAlto =
    "Terminale di numero troppo alto. Non previsto dal sistema.";
// A third check, for terminals only, applies to the VESTRA system.
inline constexpr const char* kTerminaleNonSuVestra = "Terminale non disponibile su VESTRA.";
inline constexpr const char* kNessunaSirena = "Nessuna sirena é stata selezionata";
inline constexpr const char* kSirenaTroppoAlta =
    "Sirena di numero troppo alto. Non previsto dal sistema.";
inline constexpr const char* kNessunArc = "Nessun ARC è stato selezionato";
inline constexpr const char* kArcTroppoAlto =
    "ARC di numero troppo alto. Non previsto dal sistema.";

inline constexpr const char* kVarieUtra =
    "Non sono al momento previste ulteriori programmazioni per le espansioni UTO/UTRA";
// A single string split across two literals, which the compiler joins into one text.
inline constexpr const char* kPrimaLetturaCompleta =
    "Prima di entrare nelle procedure di test occorre eseguire una lettura completa della "
    "programmazione del sistema";
// The one temporary text: a section whose editor this version does not have yet ("%1" names it).
inline constexpr const char* kSezioneNonDisponibile =
    "La programmazione di \"%1\" non è ancora disponibile in questa versione di Talven.";

// "Numero periferiche connesse" (the other texts of the two dialogs: model/NomeSistema.h and
// model/NumeroPeriferiche.h).
inline constexpr const char* kPerifericheKw = "PowerController";

// Context menu.
inline constexpr const char* kTaglia = "Cu&t";
// The `&` marks the next letter as the menu item's access key.
inline constexpr const char* kCopia = "&Copy";
inline constexpr const char* kIncolla = "&Paste";

// Notes.
inline constexpr const char* kNoteTitolo = "Note sulla composizione del sistema";
// Titles and section captions of the notes dialogs.
inline constexpr const char* kNotaTitolo = "Nota";
inline constexpr const char* kNoteIboTitolo = "Annotazioni Ibo248";
inline constexpr const char* kNoteUtoTitolo = "Annotazioni Uto24";
inline constexpr const char* kNoteGenerali = "Generali espansione";
inline constexpr const char* kNoteSingoleUscite = "Singole uscite";
inline constexpr const char* kNoteVarie = "Varie";
// Each prefix ends in a space so a number can follow directly: `kPrefissoUscita` and 4 give
// "Uscita 4".
inline constexpr const char* kPrefissoIndirizzo = "Indirizzo ";
inline constexpr const char* kPrefissoNumero = "Numero ";
inline constexpr const char* kPrefissoUscita = "Uscita ";
inline constexpr const char* kPrefissoUscitaN = "Uscita n. ";
inline constexpr const char* kNessunaIbo248 = "Nessuna Ibo248 é stata selezionata";
inline constexpr const char* kNessunaUto24 = "Nessuna Uto24 é stata selezionata";
inline constexpr const char* kNessunNumeroTelefonico =
    "Nessun numero telefonico è stato selezionato";
// Two separate constants, one for the panel's outputs and one for an expansion's, so each can
// change alone.
inline constexpr const char* kNessunaUscitaKorval = "Nessuna uscita è stata selezionata";
inline constexpr const char* kNessunaUscitaEspansione = "Nessuna uscita é stata selezionata";

}  // namespace talven::testi
