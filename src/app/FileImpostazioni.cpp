/*
 * Converts the settings to and from the fixed record of the settings file and reads and writes
 * that file, then ties the process-wide settings, port assignments and preferences to their files
 * for start-up and exit. recordImpostazioni and impostazioniDaRecord share the offsets below, so a
 * field moved in one must move in the other. A short file still yields whatever fields its bytes
 * cover.
 */
#include "app/FileImpostazioni.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "app/MappaPorte.h"
#include "app/Preferenze.h"
#include "common/AtomicFile.h"
#include "common/Bytes.h"
#include "common/CartelleXdg.h"

namespace talven {

namespace {

// Offsets and sizes of the record.
constexpr size_t kPortaSeriale = 0;
constexpr size_t kModoCollegamento = 1;
constexpr size_t kLingua = 2;
constexpr size_t kIndirizzoIP = 3;
constexpr size_t kPortaIP = 7;
constexpr size_t kPasswordLan = 9;
constexpr size_t kLunghezzaPassword = 6;
constexpr size_t kReteScelta = 15;
constexpr size_t kNomeDns = 16;
constexpr size_t kLunghezzaNomeDns = 100;
// The server mode is the last field used; bytes 117 to 199 are padding.
constexpr size_t kModoServer = 116;

// Pads the whole field first, then copies at most n bytes, so a longer text is cut: an
// eight-character password keeps its first six.
void copiaTesto(const std::string& testo, uint8_t* destinazione, size_t n, uint8_t riempimento) {
    std::fill(destinazione, destinazione + n, riempimento);
    std::copy_n(testo.begin(), std::min(n, testo.size()), destinazione);
}

}  // namespace

std::string cartellaImpostazioni() {
    return cartellaXdg("XDG_CONFIG_HOME", ".config") + "/talven";
}

std::string percorsoFileImpostazioni() {
    return cartellaImpostazioni() + "/" + kNomeFileImpostazioni;
}

std::array<uint8_t, kByteFileImpostazioni> recordImpostazioni(const Impostazioni& i) {
    // Value-initialised, so every byte no field writes, including the tail after the server mode,
    // is zero.
    std::array<uint8_t, kByteFileImpostazioni> r{};
    r[kPortaSeriale] = i.portaSeriale;
    r[kModoCollegamento] = i.modoCollegamento;
    r[kLingua] = i.lingua;
    scriviBE32(&r[kIndirizzoIP], i.indirizzoIP);
    scriviBE16(&r[kPortaIP], i.portaIP);
    copiaTesto(i.passwordLan, &r[kPasswordLan], kLunghezzaPassword, 0);
    r[kReteScelta] = i.reteScelta;
    copiaTesto(i.nomeDns, &r[kNomeDns], kLunghezzaNomeDns, ' ');
    r[kModoServer] = i.modoServer;
    return r;
}

Impostazioni impostazioniDaRecord(const uint8_t* r, size_t letti) {
    Impostazioni i;
    // True when bytes offset..offset+n-1 were read: with letti 8 the IP address (3..6) is taken
    // but the TCP port (7..8) is not.
    const auto copre = [letti](size_t offset, size_t n) { return offset + n <= letti; };
    if (copre(kPortaSeriale, 1)) i.portaSeriale = r[kPortaSeriale];
    if (copre(kModoCollegamento, 1)) i.modoCollegamento = r[kModoCollegamento];
    if (copre(kLingua, 1)) i.lingua = r[kLingua];
    if (copre(kIndirizzoIP, 4)) i.indirizzoIP = leggiBE32(&r[kIndirizzoIP]);
    if (copre(kPortaIP, 2)) i.portaIP = leggiBE16(&r[kPortaIP]);
    if (copre(kPasswordLan, kLunghezzaPassword)) {
        // A password shorter than six characters is stored zero padded.
        const auto* p = &r[kPasswordLan];
        // Stops at the first zero byte, so a four-letter password followed by two zeros comes back
        // as four letters.
        i.passwordLan.assign(p, std::find(p, p + kLunghezzaPassword, uint8_t(0)));
    }
    if (copre(kReteScelta, 1)) i.reteScelta = r[kReteScelta];
    // Needs all 200 bytes, not just the 117 these fields reach, so a 150-byte file still leaves
    // the default host name and server mode.
    if (letti >= kByteFileImpostazioni) {
        i.nomeDns.assign(&r[kNomeDns], &r[kNomeDns] + kLunghezzaNomeDns);
        i.modoServer = r[kModoServer];
    }
    return i;
}

Impostazioni caricaImpostazioni(const std::string& percorso) {
    // Only the record is read, however long the file is.
    std::array<uint8_t, kByteFileImpostazioni> record{};
    std::ifstream file(percorso, std::ios::binary);
    if (!file) return Impostazioni{};
    file.read(reinterpret_cast<char*>(record.data()), std::streamsize(record.size()));
    // gcount is the number of bytes actually read, fewer than 200 for a short file; the max keeps
    // a negative count from becoming a huge size_t.
    return impostazioniDaRecord(record.data(), size_t(std::max<std::streamsize>(file.gcount(), 0)));
}

bool salvaImpostazioni(const Impostazioni& impostazioni, const std::string& percorso) {
    std::error_code errore;
    const auto cartella = std::filesystem::path(percorso).parent_path();
    // A folder that cannot be created is not reported here; the write that follows reports the
    // failure.
    if (!cartella.empty()) std::filesystem::create_directories(cartella, errore);
    const auto record = recordImpostazioni(impostazioni);
    // The record holds the network password: readable by its owner only, whatever the file
    // had before.
    return scriviFileAtomico(percorso, std::vector<uint8_t>(record.begin(), record.end()),
                             Accesso::SoloProprietario);
}

std::string percorsoFileAssegnazioniPorte() {
    return cartellaImpostazioni() + "/" + kNomeFileAssegnazioniPorte;
}

void caricaImpostazioniProgramma() {
    impostazioni() = caricaImpostazioni(percorsoFileImpostazioni());
    caricaAssegnazioniPorte(percorsoFileAssegnazioniPorte());
    preferenze() = caricaPreferenze(percorsoFilePreferenze());
}

bool salvaImpostazioniProgramma() {
    // Every file is written before the results are combined, so one failed save does not stop the
    // others from being attempted.
    const bool salvate = salvaImpostazioni(impostazioni(), percorsoFileImpostazioni());
    const bool preferenzeSalvate = salvaPreferenze(preferenze(), percorsoFilePreferenze());
    return salvaAssegnazioniPorte(percorsoFileAssegnazioniPorte()) && salvate && preferenzeSalvate;
}

}  // namespace talven
