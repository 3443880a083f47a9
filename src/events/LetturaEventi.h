#pragma once
// Reading the panel's event memory into an event document, over the serial, modem or network
// link: login, the Korval version, the whole memory or a period, then the name tables that the
// options and the version call for, and the end of the reading.

#include <cstdint>
#include <string>

#include "app/Impostazioni.h"
#include "common/UserChannel.h"
#include "events/DocumentoEventi.h"
#include "link/Sessione.h"

namespace talven {

// What the reading dialog (or the command line) asks for.
struct OpzioniLetturaEventi {
    std::string codiceUtente;
    bool soloPeriodo = false;                      // false: the whole memory
    uint8_t giornoDa = 1, meseDa = 1, annoDa = 0;  // months 1..12
    uint8_t giornoA = 1, meseA = 1, annoA = 0;
    bool nomiIngressiEGruppi = true;  // "Leggi nomi ingressi e gruppi"
    bool nomiUtenti = true;           // "Leggi nomi codici utente"
};

// Request codes of the event memory: where the serial link numbers a request differently from
// the modem and network links, both.
namespace codiciEventi {
inline constexpr codici::Coppia kVersione{101, 54};
inline constexpr uint8_t kTuttaLaMemoria = 2;
inline constexpr uint8_t kPeriodo = 3;
inline constexpr uint8_t kNomiUtenti = 4;
inline constexpr uint8_t kNomiIngressi = 5;
inline constexpr uint8_t kNomiGruppi = 6;
inline constexpr uint8_t kProssimoBloccoOFine = 7;
inline constexpr codici::Coppia kNomiCanaliVolan{9, 59};
inline constexpr codici::Coppia kNomiContattiVolan{60, 70};
}  // namespace codiciEventi

// Block sizes of the answers.
inline constexpr int kEventiPerBloccoKorval = 128;
inline constexpr int kEventiPerBloccoVestra = 85;
inline constexpr int kNomiUtentiPerBloccoVestra = 64;
inline constexpr int kNomiUtentiKorval = 100;
inline constexpr int kNomiIngressiPerBlocco = 16;
inline constexpr int kNomiCanaliPerBlocco = 40;

// Runs the reading on `doc` (its panel model chooses the requests) and shows every message on
// `canale`. True when the whole reading succeeded: the document then holds what was read and is
// marked modified; the caller selects all events and rebuilds its list. On a failure the document
// keeps what was received so far and is not marked modified; counts the document cannot hold
// are refused before anything is overwritten.
bool leggiMemoriaStorica(DocumentoEventi& doc, const OpzioniLetturaEventi& opzioni,
                         UserChannel& canale, Impostazioni& imp = impostazioni(),
                         OpzioniSessione opzioniSessione = {});

}  // namespace talven
