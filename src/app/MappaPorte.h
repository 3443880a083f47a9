#pragma once
// The serial device of each port number of the link settings.

#include <string>

namespace talven {

inline constexpr int kUltimaPorta = 14;

// The port number actually opened: 1..13 as given, anything else 14.
int portaEffettiva(int porta);

// The device of a port: the one named by the environment variable TALVEN_COM<n> when it is set
// and not empty, otherwise /dev/ttyS<n-1>; n is the port actually opened.
std::string dispositivoPorta(int porta);

}  // namespace talven
