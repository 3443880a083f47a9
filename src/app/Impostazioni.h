#pragma once
// The process-wide settings: the link settings and the interface language. One set per running
// program, loaded from the settings file at start and saved at exit.

#include <array>
#include <cstdint>
#include <string>

namespace talven {

// The factory network-link password: six upper-case letters. Also the network password of a new
// Korval image.
inline constexpr const char* kPasswordLanPredefinita = "TALVEN";

enum ModoCollegamento : uint8_t { Seriale = 0, ModemPstn = 1, ModemGsm = 2, Rete = 3 };

struct Impostazioni {
    uint8_t portaSeriale = 1;           // COM port number 1..14
    uint8_t modoCollegamento = 0;       // 0 serial, 1 PSTN modem, 2 GSM modem, 3 network
    uint8_t lingua = 0;                 // 0 Italian, 1 English (other values: "Errore stringa")
    uint32_t indirizzoIP = 0xC0A8000A;  // 192.168.0.10
    uint16_t portaIP = 1001;
    std::string passwordLan = kPasswordLanPredefinita;  // six characters
    uint8_t reteScelta = 0;  // 1 when the network link was chosen in the settings dialog
    std::string nomeDns = std::string(100, ' ');  // dynamic-DNS host name, space padded
    uint8_t modoServer = 0;                       // the program acts as GPRS server
};

// The settings of this running program.
Impostazioni& impostazioni();

}  // namespace talven
