/*
 * Maps a port number to the serial device it opens. The environment is checked first, then the
 * assignments map shared by the whole process, then the default UART name. The map is loaded from
 * and saved to a COM<n>=<device> text file.
 */
#include "app/MappaPorte.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "common/AtomicFile.h"

namespace talven {

namespace {

const char* variabileAmbiente(int n) {
    const std::string variabile = "TALVEN_COM" + std::to_string(n);
    const char* dispositivo = std::getenv(variabile.c_str());
    // An empty variable counts as unset, so TALVEN_COM3= falls back to the assignment.
    return dispositivo && *dispositivo ? dispositivo : nullptr;
}

}  // namespace

int portaEffettiva(int porta) {
    // 0, 14 and 20 all become 14; 1..13 pass unchanged.
    return porta >= 1 && porta < kUltimaPorta ? porta : kUltimaPorta;
}

std::map<int, std::string>& assegnazioniPorte() {
    static std::map<int, std::string> assegnazioni;
    return assegnazioni;
}

OrigineDispositivo origineDispositivo(int porta) {
    const int n = portaEffettiva(porta);
    if (variabileAmbiente(n)) return OrigineDispositivo::Ambiente;
    if (assegnazioniPorte().count(n)) return OrigineDispositivo::Assegnato;
    return OrigineDispositivo::Predefinito;
}

std::string dispositivoPorta(int porta) {
    const int n = portaEffettiva(porta);
    if (const char* dispositivo = variabileAmbiente(n)) return dispositivo;
    if (auto a = assegnazioniPorte().find(n); a != assegnazioniPorte().end()) return a->second;
    return "/dev/ttyS" + std::to_string(n - 1);
}

void caricaAssegnazioniPorte(const std::string& percorso) {
    auto& a = assegnazioniPorte();
    a.clear();
    std::ifstream f(percorso);
    std::string riga;
    while (std::getline(f, riga)) {
        int n = 0, letti = 0;
        // %n stores the characters matched through '=', so "COM3=/dev/ttyUSB0" gives n 3 and letti
        // 5; a line without '=' never reaches %n and leaves letti 0.
        if (std::sscanf(riga.c_str(), "COM%d=%n", &n, &letti) != 1 || letti == 0) continue;
        // A line ending right after '=' names no device and is skipped; a repeated number keeps
        // its last line.
        if (n < 1 || n > kUltimaPorta || size_t(letti) >= riga.size()) continue;
        a[n] = riga.substr(size_t(letti));
    }
}

bool salvaAssegnazioniPorte(const std::string& percorso) {
    if (assegnazioniPorte().empty()) {
        std::remove(percorso.c_str());
        return true;
    }
    std::string testo;
    for (const auto& [n, dispositivo] : assegnazioniPorte())
        testo += "COM" + std::to_string(n) + "=" + dispositivo + "\n";
    return scriviFileAtomico(percorso, std::vector<uint8_t>(testo.begin(), testo.end()));
}

}  // namespace talven
