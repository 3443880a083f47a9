#pragma once
// An installation's link and the program's link settings, one into the other: what a site
// opened in the workstation or named with talven-cli --site makes active, and what "Nuovo
// impianto" takes from the settings in use.

#include <optional>
#include <string>

#include "app/Impostazioni.h"
#include "registro/Impianto.h"

namespace talven {

// `base` with the link of the installation: mode, port, address or host name, TCP port, server
// mode and network password (the factory one when the installation keeps none). The language
// and anything else of `base` stay.
Impostazioni impostazioniDaCollegamento(const CollegamentoImpianto& c,
                                        const std::optional<std::string>& passwordRete,
                                        Impostazioni base = {});

// The link the settings describe (the serial port by number).
CollegamentoImpianto collegamentoDaImpostazioni(const Impostazioni& imp);

// True when both settings reach the panel the same way: same mode (the two modem modes count as
// one: a Korval over a PSTN modem turns the mode to GSM by itself), port, address, host name,
// TCP port, server mode and password.
bool stessoCollegamento(const Impostazioni& a, const Impostazioni& b);

}  // namespace talven
