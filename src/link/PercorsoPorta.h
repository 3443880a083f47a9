#pragma once
// The device path of serial port number n ("COMn"): the environment variable TALVEN_COM<n> when
// it is set, /dev/ttyS<n-1> otherwise. A number outside 1..13 opens port 14.

#include <string>

namespace talven {

std::string percorsoPortaSeriale(int numero);

}  // namespace talven
