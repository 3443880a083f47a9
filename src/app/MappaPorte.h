#pragma once
// The serial device of each port number of the link settings.

#include <map>
#include <string>

namespace talven {

inline constexpr int kUltimaPorta = 14;

// The port number actually opened: 1..13 as given, anything else 14.
int portaEffettiva(int porta);

// Devices given to port numbers when one was chosen from the devices found on the machine (a USB
// adapter), in place of /dev/ttyS<n-1>; kept in a file beside the settings.
std::map<int, std::string>& assegnazioniPorte();

// The device of a port: the one named by the environment variable TALVEN_COM<n> when it is set
// and not empty, else the one assigned to n, otherwise /dev/ttyS<n-1>; n is the port actually
// opened.
std::string dispositivoPorta(int porta);

// How the port's device was chosen.
enum class OrigineDispositivo { Predefinito, Ambiente, Assegnato };
OrigineDispositivo origineDispositivo(int porta);

// The assignments file: one "COM<n>=<device>" line each. Loading replaces the assignments (a
// missing file gives none; lines that are not an assignment of 1..14 are skipped); saving writes
// them through a temporary file and a rename, or removes the file when there are none.
void caricaAssegnazioniPorte(const std::string& percorso);
bool salvaAssegnazioniPorte(const std::string& percorso);

}  // namespace talven
