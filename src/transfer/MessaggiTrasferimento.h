#pragma once
// Every message text and title shown by the programming transfers, the orchestration and the
// clock. "%1" stands for the panel's name ("KORVAL" or "VESTRA"; msg::conCentrale puts it in).

#include <cstdint>
#include <string>

namespace talven::msg {

// Puts the panel's name ("KORVAL" for a Korval, "VESTRA" for a Vestra) in place of every "%1".
inline std::string conNome(const std::string& testo, uint8_t tipoCentrale) {
    std::string s = testo;
    const char* nome = tipoCentrale == 1 ? "VESTRA" : "KORVAL";
    for (size_t p = s.find("%1"); p != std::string::npos; p = s.find("%1", p))
        s.replace(p, 2, nome);
    return s;
}

inline constexpr const char* kAttenderePrego = "Attendere, prego...";

// Failed chunks of data ("Nessuna risposta dalla %1." is the link's text).
inline constexpr const char* kProblemiCon = "Problemi di comunicazione con %1.";
inline constexpr const char* kProblemiConVestra = "Problemi di comunicazione con VESTRA.";
inline constexpr const char* kProblemiConLaVestra = "Problemi di comunicazione con la VESTRA.";
inline constexpr const char* kProblemiConKorval = "Problemi di comunicazione con KORVAL.";

// Korval and Volan images.
inline constexpr const char* kLetturaKorval = "Lettura programmazione KORVAL...";
inline constexpr const char* kScritturaKorval = "Scrittura programmazione KORVAL...";
inline constexpr const char* kLetturaVolan = "Lettura programmazione KORVAL-VOLAN...";
inline constexpr const char* kScritturaVolan = "Scrittura programmazione KORVAL-VOLAN...";

// A Vestra does not exchange its sections over the network link.
inline constexpr const char* kVestraNonInRete =
    "La VESTRA non è raggiungibile con il collegamento di rete. Utilizzare il collegamento "
    "seriale o via modem.";
// A range read whose chunk announces no records.
inline constexpr const char* kBloccoVuoto =
    "La VESTRA ha inviato un blocco senza record. Lettura interrotta.";
// A peripheral range the panel accepts beyond the document's table.
inline constexpr const char* kIntervalloFuoriTabella =
    "La centrale ha accettato le periferiche da %2 a %3, oltre il massimo di %4 gestito dal "
    "documento. Trasferimento interrotto.";

// Final reports of a read or write run.
inline constexpr const char* kTitoloLettureNonEseguite = "Letture non eseguite";
inline constexpr const char* kTitoloProgrammazioniNonEseguite = "Programmazioni non eseguite";
inline constexpr const char* kLettureCodice =
    "Alcune letture non sono state eseguite perchè il codice digitato non le prevedeva. "
    "Rieseguire la procedura utilizzando un codice abilitato.";
inline constexpr const char* kProgrammazioniCodice =
    "Alcune programmazioni non sono state eseguite perchè il codice digitato non le prevedeva. "
    "Rieseguire la procedura utilizzando un codice abilitato.";
inline constexpr const char* kLettureVersione =
    "Alcune letture non sono state eseguite perchè non previste da questa versione della %1. "
    "Aggiornare il software della %1 se si intende utilizzare le funzioni attualmente "
    "disponibili e non previste dalla versione software attualmente installata in %1.";
inline constexpr const char* kProgrammazioniVersione =
    "Alcune programmazioni non sono state eseguite perchè non previste da questa versione della "
    "%1. Aggiornare il software della %1 se si intende utilizzare le funzioni attualmente "
    "disponibili e non previste dalla versione software attualmente installata in %1.";
inline constexpr const char* kLetturaEseguita = "Lettura programmazioni %1 correttamente eseguita.";
inline constexpr const char* kScritturaEseguita =
    "Scrittura programmazioni %1 correttamente eseguita.";

// Section-choice dialog captions.
inline constexpr const char* kTitoloSceltaProgrammazioni = "Scelta programmazioni";
inline constexpr const char* kSetupLettura = "Setup parametri per la lettura da %1";
inline constexpr const char* kSetupProgrammazione = "Setup parametri per la programmazione di %1";

// Panel clock.
inline constexpr const char* kTitoloSetupOrologio = "Setup orologio Korval / Vestra";
inline constexpr const char* kLetturaOrologioNonPermessa =
    "Lettura orologio non permessa dalla %1.";
inline constexpr const char* kProgrammazioneOrologioNonPermessa =
    "Programmazione orologio non permessa dalla %1.";
inline constexpr const char* kLetturaOrologioEseguita = "Lettura orologio %1 eseguita";
inline constexpr const char* kOrologioInviato = "Nuovo setup orologio inviato alla %1";
inline constexpr const char* kTitoloErroreComunicazione = "Errore di comunicazione";

}  // namespace talven::msg
