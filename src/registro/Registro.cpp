/*
 * Checks an installation before it is stored and returns the first problem found as a message for
 * the person, or an empty string.
 */
#include "registro/Registro.h"

namespace talven {

std::string verificaImpianto(const Impianto& i) {
    if (i.nome.find_first_not_of(" \t\r\n") == std::string::npos)
        return "Il nome dell'impianto è vuoto.";
    const CollegamentoImpianto& c = i.collegamento;
    const bool seriale = c.vettore == Vettore::Seriale || c.vettore == Vettore::ModemPstn ||
                         c.vettore == Vettore::ModemGsm;
    // A device path takes the place of the COM number, so the 1..14 range is checked only when
    // dispositivo is empty: port 0 with "/dev/ttyUSB0" passes.
    if (seriale && c.dispositivo.empty() && (c.portaSeriale < 1 || c.portaSeriale > 14))
        return "La porta seriale è un numero da 1 a 14.";
    if (c.vettore == Vettore::Rete && c.host.find_first_not_of(' ') == std::string::npos)
        return "Il collegamento di rete richiede l'indirizzo della centrale.";
    if (c.vettore == Vettore::Rete && c.host.size() > 100)
        return "Il nome della centrale in rete supera i 100 caratteri.";
    if ((c.vettore == Vettore::Rete && c.portaRete == 0) ||
        (c.vettore == Vettore::Gprs && c.portaGprs == 0))
        return "La porta TCP è un numero da 1 a 65535.";
    return {};
}

}  // namespace talven
