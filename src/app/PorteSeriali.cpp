/*
 * Lists the serial ports for the link settings from the kernel's sysfs tree and the device nodes,
 * both under roots that tests may move. dispositiviSeriali collects hardware ttys with their by-id
 * names and USB descriptions, and statoDispositivo checks one node. vociPorte takes the fourteen
 * numbers as MappaPorte resolves them, then matches the found devices against them and offers each
 * unmatched one on a free number. Paths are compared after following links, so a by-id name and
 * its node count as one device.
 */
#include "app/PorteSeriali.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "app/MappaPorte.h"

namespace talven {

namespace fs = std::filesystem;

namespace {

std::string primaRiga(const fs::path& file) {
    std::ifstream f(file);
    std::string riga;
    // Trailing spaces and carriage returns are dropped next; a missing file yields an empty line.
    std::getline(f, riga);
    while (!riga.empty() && (riga.back() == ' ' || riga.back() == '\r')) riga.pop_back();
    return riga;
}

// The file's path with every link followed, or the path itself when it cannot be resolved.
std::string reale(const std::string& percorso) {
    std::error_code e;
    const fs::path p = fs::canonical(percorso, e);
    return e ? percorso : p.string();
}

// The maker and product of the USB device above a tty, from the kernel's attributes.
std::string descrizioneUsb(const fs::path& cartellaTty) {
    std::error_code e;
    fs::path p = fs::canonical(cartellaTty / "device", e);
    // Climbs at most four levels from the tty's device folder and takes the first folder that has
    // a product file; an empty manufacturer leaves the product name alone.
    for (int salita = 0; !e && salita < 4 && !p.empty(); ++salita, p = p.parent_path()) {
        if (!fs::exists(p / "product", e)) continue;
        const std::string produttore = primaRiga(p / "manufacturer");
        const std::string prodotto = primaRiga(p / "product");
        return produttore.empty() ? prodotto : produttore + " " + prodotto;
    }
    return {};
}

// A UART slot of the 8250 driver without a chip has type 0.
bool uartSenzaChip(const fs::path& cartellaTty) {
    std::error_code e;
    return fs::exists(cartellaTty / "type", e) && primaRiga(cartellaTty / "type") == "0";
}

}  // namespace

std::vector<DispositivoSeriale> dispositiviSeriali(const RadiciSistema& radici) {
    // The by-id names udev gives, by the node they point at.
    std::map<std::string, std::string> stabili;
    std::error_code e;
    // A missing by-id folder leaves the map empty, and every device then keeps its own path as its
    // stable name.
    for (const auto& voce : fs::directory_iterator(radici.dev + "/serial/by-id", e)) {
        std::error_code e2;
        const fs::path nodo = fs::canonical(voce.path(), e2);
        if (!e2) stabili.emplace(nodo.string(), voce.path().string());
    }

    std::vector<DispositivoSeriale> trovati;
    for (const auto& voce : fs::directory_iterator(radici.sys + "/class/tty", e)) {
        std::error_code e2;
        const fs::path cartella = voce.path();
        if (!fs::exists(cartella / "device", e2) || uartSenzaChip(cartella)) continue;
        DispositivoSeriale d;
        d.percorso = radici.dev + "/" + cartella.filename().string();
        if (!fs::exists(d.percorso, e2)) continue;
        // The by-id links are keyed by their resolved node, so the device path is resolved too
        // before the lookup.
        auto s = stabili.find(reale(d.percorso));
        d.stabile = s != stabili.end() ? s->second : d.percorso;
        d.descrizione = descrizioneUsb(cartella);
        trovati.push_back(std::move(d));
    }
    // Plain string order: /dev/ttyS10 sorts before /dev/ttyS2.
    std::sort(trovati.begin(), trovati.end(),
              [](const auto& a, const auto& b) { return a.percorso < b.percorso; });
    return trovati;
}

StatoDispositivo statoDispositivo(const std::string& percorso, const RadiciSistema& radici) {
    struct stat s {};
    if (::stat(percorso.c_str(), &s) != 0) return StatoDispositivo::Assente;
    if (S_ISCHR(s.st_mode)) {
        // A character device's major and minor numbers name its sysfs entry: major 4, minor 64
        // gives <sys>/dev/char/4:64, whose type marks an empty UART slot.
        const fs::path cartella = radici.sys + "/dev/char/" + std::to_string(major(s.st_rdev)) +
                                  ":" + std::to_string(minor(s.st_rdev));
        if (uartSenzaChip(cartella)) return StatoDispositivo::Assente;
    }
    // Access is checked with the effective ids. Only EACCES and EPERM count as a refusal; any
    // other failure still reports the device as present.
    if (::faccessat(AT_FDCWD, percorso.c_str(), R_OK | W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM))
        return StatoDispositivo::PermessoNegato;
    return StatoDispositivo::Presente;
}

std::string testoPermessoNegato(const std::string& percorso) {
    std::string testo = "Non si hanno i permessi per aprire la porta seriale " + percorso + ".";
    struct stat s {};
    const group* g = ::stat(percorso.c_str(), &s) == 0 ? ::getgrgid(s.st_gid) : nullptr;
    // When no group is found, or root owns the node, the text gives only the generic advice and no
    // usermod command.
    if (!g || !g->gr_name || std::string(g->gr_name) == "root")
        return testo + "\nChiedere all'amministratore del computer l'accesso al dispositivo.";
    const passwd* pw = ::getpwuid(::geteuid());
    // When the user name cannot be looked up, the command shows $USER for the shell to expand.
    const std::string utente = pw && pw->pw_name ? pw->pw_name : "$USER";
    const std::string gruppo = g->gr_name;
    return testo + "\nL'accesso è dato dal gruppo \"" + gruppo +
           "\": aggiungere l'utente al gruppo (sudo usermod -aG " + gruppo + " " + utente +
           "), poi uscire e rientrare nella sessione.";
}

std::vector<VocePorta> vociPorte(const std::vector<DispositivoSeriale>& trovati,
                                 const RadiciSistema& radici) {
    std::vector<VocePorta> voci;
    for (int n = 1; n <= kUltimaPorta; ++n) {
        VocePorta v;
        v.numero = n;
        v.dispositivo = dispositivoPorta(n);
        // Only a default device is looked for under <dev>, so tests can move it. dispositivo keeps
        // the /dev/ttyS name, and an absent node is shown as that name.
        if (origineDispositivo(n) == OrigineDispositivo::Predefinito) {
            // A number's own UART is looked for among the nodes of <dev>.
            const std::string nodo = radici.dev + "/ttyS" + std::to_string(n - 1);
            v.stato = statoDispositivo(nodo, radici);
            v.nodo = v.stato == StatoDispositivo::Assente ? v.dispositivo : nodo;
        } else {
            // An environment or assigned device is shown by its resolved node, so a by-id name
            // appears as /dev/ttyUSB0.
            v.nodo = reale(v.dispositivo);
            v.stato = statoDispositivo(v.nodo, radici);
        }
        voci.push_back(std::move(v));
    }
    for (const DispositivoSeriale& d : trovati) {
        const std::string nodo = reale(d.percorso);
        // A found device that a number already opens only adds its description to that entry.
        auto stessa = std::find_if(voci.begin(), voci.end(),
                                   [&](const VocePorta& v) { return reale(v.nodo) == nodo; });
        if (stessa != voci.end()) {
            stessa->descrizione = d.descrizione;
            continue;
        }
        // Takes the lowest free number: absent, on its default device, and not already given a
        // device by this loop. With ttyS0..ttyS3 present and ttyS4 absent, an adapter lands on
        // COM5.
        auto libera = std::find_if(voci.begin(), voci.end(), [](const VocePorta& v) {
            return !v.proposta && v.stato == StatoDispositivo::Assente &&
                   origineDispositivo(v.numero) == OrigineDispositivo::Predefinito;
        });
        // When there are more found devices than free numbers, the extra devices are not offered.
        if (libera == voci.end()) continue;
        libera->dispositivo = d.stabile;
        libera->nodo = d.percorso;
        libera->descrizione = d.descrizione;
        libera->proposta = true;
        // The state now comes from the offered device instead of the missing UART.
        libera->stato = statoDispositivo(d.percorso, radici);
    }
    return voci;
}

std::string testoVocePorta(const VocePorta& v) {
    std::string t = "COM" + std::to_string(v.numero) + "   " + v.nodo;
    if (!v.descrizione.empty()) t += "   " + v.descrizione;
    if (v.stato == StatoDispositivo::Assente) t += "   (non presente)";
    if (v.stato == StatoDispositivo::PermessoNegato) t += "   (permesso negato)";
    return t;
}

}  // namespace talven
