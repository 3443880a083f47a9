/*
 * Maps a port number to a device path, a non-empty TALVEN_COM<n> variable overriding
 * /dev/ttyS<n-1>.
 */
#include "link/PercorsoPorta.h"

#include <cstdlib>

namespace talven {

std::string percorsoPortaSeriale(int numero) {
    if (numero < 1 || numero > 13) numero = 14;
    std::string nome = "TALVEN_COM" + std::to_string(numero);
    if (const char* v = std::getenv(nome.c_str()); v && *v) return v;
    return "/dev/ttyS" + std::to_string(numero - 1);
}

}  // namespace talven
