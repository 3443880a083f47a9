#pragma once
// Helpers shared by the transfers: the opening exchange, the failure path and the progress.

#include <cstdint>
#include <string>
#include <vector>

#include "link/Sessione.h"

namespace talven {

// Shows `testo` (with the panel's name in place of "%1") under "Impossibile proseguire" unless
// the person cancelled, closes the carrier and sets status 0.
bool fallisci(Sessione& s, const std::string& testo, int& stato);

// "Nessuna risposta dalla KORVAL/VESTRA." with " Resettare Telmod." on a modem.
std::string nessunaRisposta(const Sessione& s);

// Sends an opening request and reads the panel's answer. A missing or empty answer shows
// nessunaRisposta() and fails with status 0.
bool apri(Sessione& s, const std::vector<uint8_t>& richiesta, std::vector<uint8_t>& risposta,
          int& stato);

// Sends one chunk of data as a write: serial frames confirmed by an answer beginning with 7,
// modem frames each confirmed by the panel, or the long send of the network link.
bool inviaBlocco(Sessione& s, const std::vector<uint8_t>& dati, uint8_t qualificatore = 1);

// Reads one chunk of `dimensione` bytes: request 7 and one answer frame on the serial link (its
// length must match), the multi-frame read on a modem, the chunked read on the network.
bool riceviBlocco(Sessione& s, std::vector<uint8_t>& dati, size_t dimensione,
                  uint8_t qualificatore = 1);

}  // namespace talven
