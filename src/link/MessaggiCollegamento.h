/*
 * Collects the fixed Italian texts and titles the link shows the person, grouped by the part of
 * the link that reports them, plus helpers that fill in the panel model name. Texts containing
 * "%1" go through conCentrale or conNomeCentrale before display; the others are used as they are.
 * Only nomeCentrale depends on the model type, through kCentraleVestra.
 */
#pragma once
// Every message text and title shown by the panel link: serial port, session, modem, network and
// GPRS server. Texts that name the panel model take "KORVAL" or "VESTRA" through nomeCentrale().

#include <cstdint>
#include <string>

#include "common/TipoCentrale.h"

namespace talven::msg {

// Serial port.
inline constexpr const char* kTitoloSeriale = "Comunicazione seriale impossibile";
// The four port opening failures, each ending with its own number, shown under kTitoloSeriale.
inline constexpr const char* kSerialeErrore1 =
    "La porta seriale richiesta non è disponibile. Errore seriale 1.";
inline constexpr const char* kSerialeErrore2 =
    "Memoria insufficiente per i buffer di comunicazione. Errore seriale 2.";
inline constexpr const char* kSerialeErrore3 =
    "La porta seriale richiesta non risponde all'inizializzazione. Errore seriale 3.";
inline constexpr const char* kSerialeErrore4 =
    "La porta seriale richiesta non è inizializzabile. Errore seriale 4.";
// Model-mismatch texts carry the expected model fixed in the text rather than through "%1", one
// per model.
inline constexpr const char* kNonKorval = "La centrale connessa non è una KORVAL.";
inline constexpr const char* kNonVestra = "La centrale connessa non è una VESTRA.";

// Session and login.
inline constexpr const char* kTitoloFineCollegamento = "Fine collegamento";
inline constexpr const char* kCodiceVuoto = "Non è stato digitato il codice utente!";
inline constexpr const char* kCodiceNonValidoDigitato = "Il codice utente digitato non è valido";
inline constexpr const char* kCodiceRifiutato = "Il codice utente fornito non è valido.";
inline constexpr const char* kGprsNonInCorso = "Comunicazione GPRS non in corso";
// "%1" is the panel name.
inline constexpr const char* kCollegamentoImpossibile =
    "Non è stato possibile effettuare il collegamento con %1.";
inline constexpr const char* kNessunaRisposta = "Nessuna risposta dalla %1.";
// The same text as kNessunaRisposta with an added instruction to reset a device, so it too takes
// the panel name.
inline constexpr const char* kNessunaRispostaTelmod =
    "Nessuna risposta dalla %1. Resettare Telmod.";

// Modem.
inline constexpr const char* kErroreTrasferimentoModem =
    "Errore di comunicazione durante il trasferimento. Resettare il modem.";
inline constexpr const char* kTitoloErrore = "Errore";
// Short labels naming the first and second stream send and receive steps and a number check.
inline constexpr const char* kPrimoInvia = "Primo inviastream";
inline constexpr const char* kPrimoRicevi = "Primo ricevistream";
inline constexpr const char* kSecondoInvia = "Secondo inviastream";
inline constexpr const char* kSecondoRicevi = "Secondo ricevistream";
inline constexpr const char* kControlloNumeri = "Controllo numeri";

// Network client and server.
inline constexpr const char* kReteNonPossibile = "Connessione di rete non possibile";
// These network texts carry a model name fixed in the text and take no "%1".
inline constexpr const char* kAltroUtente = "Un altro utente è in connessione con KORVAL";
inline constexpr const char* kErroreConnessione = "Errore connessione ad KORVAL";
inline constexpr const char* kFallitoInvio = "Fallito invio stream ad KORVAL";
inline constexpr const char* kFallitaRicezione = "Fallita ricezione stream da KORVAL";
inline constexpr const char* kServerNonInAttesa = "Impossibile mettere il server in attesa";
inline constexpr const char* kTitoloTimeout = "Timeout";
inline constexpr const char* kKorvalNonInConnessione =
    "Errore di comunicazione. Korval non in connessione.";
inline constexpr const char* kTitoloSuccesso = "Successo";
// The only text here that ends with a newline.
inline constexpr const char* kComunicatoreInConnessione =
    "Comunicatore Vocalis-kr in connessione\n";
inline constexpr const char* kNonUnaKorval = "La centrale non è una Korval. Sconnessione.";
inline constexpr const char* kTitoloInsuccesso = "Insuccesso";
inline constexpr const char* kErroreChiusuraGprs = "Errore in fase di chiusura connessione GPRS";
inline constexpr const char* kGprsChiusa = "La connessione GPRS è stata chiusa";
inline constexpr const char* kTitoloNonEseguibile = "Non eseguibile";
inline constexpr const char* kNessunaGprs = "Non è in corso alcuna connessione GPRS";

// Settings dialog.
inline constexpr const char* kServerAttivo =
    "TALVEN è attivo in modo Server GPRS; non è possibile variare i parametri di connessione\n"
    "Interrompere prima la modalità server GPRS";
inline constexpr const char* kServerNonIstanziabile = "Non è possibile istanziare il server";

// The panel's name in the texts: "VESTRA" for tipoCentrale 1, "KORVAL" otherwise.
inline const char* nomeCentrale(uint8_t tipoCentrale) {
    // Any value other than kCentraleVestra, unknown ones included, gives the other model's name.
    return tipoCentrale == kCentraleVestra ? "VESTRA" : "KORVAL";
}

// Texts shared by both models' procedures (the login) name both panels.
inline constexpr const char* kEntrambeLeCentrali = "KORVAL/VESTRA";

// Puts `nome` in place of "%1".
inline std::string conNomeCentrale(const char* testo, const char* nome) {
    std::string s = testo;
    // Only the first "%1" is replaced and a text without one comes back unchanged; nome is
    // inserted as it is, so kNessunaRisposta with the name X gives "Nessuna risposta dalla X.".
    auto p = s.find("%1");
    if (p != std::string::npos) s.replace(p, 2, nome);
    return s;
}
// Puts the panel's name in place of "%1".
inline std::string conCentrale(const char* testo, uint8_t tipoCentrale) {
    // Composes the name lookup with the substitution, so callers pass the raw tipoCentrale.
    return conNomeCentrale(testo, nomeCentrale(tipoCentrale));
}

}  // namespace talven::msg
