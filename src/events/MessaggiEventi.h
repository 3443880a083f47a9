#pragma once
// Messages, captions and titles of the event memory: the reading procedure, the event file, the
// list and the selection. Texts naming the panel model come in the KORVAL or
// KORVAL/VESTRA form the procedures use.

#include "link/MessaggiCollegamento.h"

namespace talven::msg {

// Reading the event memory. The login and "no answer" texts are the link's (included above);
// on a modem link the reading asks to reset the MODEM. "%1" is the panel name.
inline constexpr const char* kNessunaRispostaModem = "Nessuna risposta dalla %1. Resettare MODEM.";
inline constexpr const char* kLetturaInCorso = "Lettura in corso...";
inline constexpr const char* kLetturaEventi = "Lettura eventi...";
inline constexpr const char* kLetturaVersioneInCorso = "Lettura versione in corso...";
inline constexpr const char* kVersioneNonPermessa = "Lettura versione non permessa dalla KORVAL.";
inline constexpr const char* kEventiNonPermessi =
    "Lettura eventi non permessa dalla KORVAL/VESTRA.";
inline constexpr const char* kLetturaEventiInCorso = "Lettura eventi in corso...";
inline constexpr const char* kLetturaNomiUtentiInCorso = "Lettura nomi codici utente in corso...";
inline constexpr const char* kNomiUtentiNonPermessi =
    "Lettura nomi codici non permessa dalla KORVAL/VESTRA.";
inline constexpr const char* kLetturaNomiIngressiInCorso = "Lettura nomi ingressi in corso...";
inline constexpr const char* kNomiIngressiNonPermessi =
    "Lettura nomi ingressi non permessa dalla KORVAL/VESTRA.";
inline constexpr const char* kLetturaNomiGruppiInCorso = "Lettura nomi gruppi in corso...";
inline constexpr const char* kNomiGruppiNonPermessi =
    "Lettura nomi gruppi non permessa dalla KORVAL/VESTRA.";
inline constexpr const char* kLetturaCanaliVolanInCorso = "Lettura nomi canali Volan in corso...";
inline constexpr const char* kCanaliVolanNonPermessi =
    "Lettura nomi canali Volan non permessa dalla KORVAL.";
inline constexpr const char* kLetturaContattiVolanInCorso =
    "Lettura nomi canali Volan C1-C2 in corso...";
inline constexpr const char* kContattiVolanNonPermessi =
    "Lettura nomi canali Volan C1-C2 non permessa dalla KORVAL.";
inline constexpr const char* kLetturaEventiEseguita = "Lettura eventi correttamente eseguita";
// A panel answer that does not hold what the step reads, or that carries no records.
inline constexpr const char* kRispostaIncompleta =
    "Risposta incompleta dalla KORVAL/VESTRA. Lettura interrotta.";
// Counts announced by the panel beyond what the document holds (%1 = announced, %2 = limit).
inline constexpr const char* kTroppiEventi =
    "La centrale annuncia %1 eventi: il documento ne può contenere al massimo %2. "
    "Lettura interrotta.";
inline constexpr const char* kTroppiNomiIngressi =
    "La centrale annuncia %1 nomi ingressi: il documento ne può contenere al massimo %2. "
    "Lettura interrotta.";
inline constexpr const char* kTroppiNomiUtenti =
    "La centrale annuncia %1 nomi codici utente: il documento ne può contenere al massimo %2. "
    "Lettura interrotta.";

// The ".evn" file.
inline constexpr const char* kFileNonLeggibile = "Impossibile leggere il file eventi.";
inline constexpr const char* kFileNonScrivibile = "Impossibile scrivere il file eventi.";
// The CSV export of the listed events.
inline constexpr const char* kCsvNonScrivibile = "Impossibile scrivere il file CSV.";
inline constexpr const char* kFileTroncato = "Il file eventi è troncato o danneggiato.";
inline constexpr const char* kFileTroppiEventi =
    "Il file eventi dichiara %1 eventi: il documento ne può contenere al massimo %2.";
inline constexpr const char* kFileTroppiNomiIngressi =
    "Il file eventi dichiara %1 nomi ingressi: il documento ne può contenere al massimo %2.";
inline constexpr const char* kFileTroppiNomiUtenti =
    "Il file eventi dichiara %1 nomi codici utente: il documento ne può contenere al massimo %2.";

// The event list, the selection and the details.
inline constexpr const char* kAnalisiEventi = "Analisi eventi della memoria storica in corso...";
inline constexpr const char* kNessunEventoInMemoria = "Non vi sono eventi in memoria";
inline constexpr const char* kSelezionareEvento =
    "Per visionare i dettagli, occorre prima selezionare un evento";

}  // namespace talven::msg
