#include "app/MappaPorte.h"

#include <cstdlib>

namespace talven {

int portaEffettiva(int porta) {
    return porta >= 1 && porta < kUltimaPorta ? porta : kUltimaPorta;
}

std::string dispositivoPorta(int porta) {
    const int n = portaEffettiva(porta);
    const std::string variabile = "TALVEN_COM" + std::to_string(n);
    if (const char* dispositivo = std::getenv(variabile.c_str()); dispositivo && *dispositivo)
        return dispositivo;
    return "/dev/ttyS" + std::to_string(n - 1);
}

}  // namespace talven
