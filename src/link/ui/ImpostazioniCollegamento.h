#pragma once
// What the link settings dialog and the modem command do to the settings, apart from the windows.

#include <optional>
#include <string>

#include "app/Impostazioni.h"
#include "text/IndirizzoIp.h"

namespace talven {

// The values of "Selezione porta di comunicazione" as typed.
struct ValoriSelezionePorta {
    bool rete = false;  // "Connessione di rete LAN"
    uint8_t portaSeriale = 1;
    uint32_t indirizzoIP = 0;
    uint16_t portaIP = 0;
    std::string password;  // kept only when exactly six characters
    std::string nomeDns;   // up to 100 characters, padded with spaces
    bool modoServer = false;
};

ValoriSelezionePorta valoriDaImpostazioni(const Impostazioni& imp);
// Stores the values: the network sets link mode 3, the serial port mode 0. Says whether the GPRS
// server must be started now.
bool applicaSelezionePorta(const ValoriSelezionePorta& v, Impostazioni& imp);

// The workstation's "Traccia collegamento" preference: on, every frame of the conversations goes
// to the trace file <state folder>/talven.trace (common/TracciaCollegamento.h); off, to nothing.
// False when the file cannot be written.
bool applicaTracciaCollegamento(bool attiva);
inline constexpr const char* kProgrammaTraccia = "talven";

// "Connessione via modem" with a modem mode on: back to the network when it was chosen in the
// settings, otherwise to the serial port.
uint8_t modoSenzaModem(const Impostazioni& imp);

}  // namespace talven
