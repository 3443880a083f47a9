#pragma once
// Captions of the link settings dialog and of the modem choice.

#include "text/IndirizzoIp.h"

namespace talven::testi {

inline constexpr const char* kTitoloSelezionePorta = "Selezione porta di comunicazione";
inline constexpr const char* kConnessioneSeriale = "Connessione seriale COM";
inline constexpr const char* kConnessioneRete = "Connessione di rete LAN";
inline constexpr const char* kPortaSeriale = "Porta seriale";
inline constexpr const char* kIndirizzoIp = "Indirizzo IP";
inline constexpr const char* kPort = "Port";
inline constexpr const char* kPassword = "Password";
inline constexpr const char* kDynaDns = "dynaDNS";
inline constexpr const char* kModalitaServer = "Talven in modalità server";
inline constexpr const char* kIndirizzoNonValido = kIndirizzoIpNonValido;
// Every frame of the conversations written to a file, for the support.
inline constexpr const char* kTracciaCollegamento = "Traccia collegamento";
inline constexpr const char* kSuggerimentoTraccia =
    "Scrive ogni frame inviato e ricevuto nel file %1, senza codici utente né password.";
inline constexpr const char* kTracciaNonScrivibile =
    "Impossibile scrivere la traccia del collegamento nel file %1.";

// The serial port list: each number with its device and what is known of it.
inline constexpr const char* kAggiornaPorte = "Aggiorna";
inline constexpr const char* kDispositivoPronto = "Dispositivo presente e utilizzabile.";
inline constexpr const char* kDispositivoTrovato =
    "Dispositivo trovato sul computer: scegliendolo diventa la porta %1.";
inline constexpr const char* kDispositivoAssente =
    "Il dispositivo %1 non è presente su questo computer.";

inline constexpr const char* kTitoloSceltaModem = "Scelta modem";
inline constexpr const char* kModemGsm = "FERRUN modem GSM";
inline constexpr const char* kModemPstn = "TRIBEL modem PSTN";

}  // namespace talven::testi
