/*
 * Keeps the process-wide preferences and converts them to and from a name=value text file. The
 * known names sit in two tables of member pointers, one for yes/no fields and one for text fields.
 * Writing and reading both walk these tables, so an entry added to a table is saved and loaded
 * with no other change. Names that no table knows are kept in altre and written back.
 */
#include "app/Preferenze.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/FileImpostazioni.h"
#include "common/AtomicFile.h"

namespace talven {

namespace {

// The yes/no preferences by name, as they stand in the file.
struct VoceSiNo {
    const char* nome;
    bool Preferenze::*campo;
};
constexpr VoceSiNo kVoci[] = {
    {"anteprima-invio", &Preferenze::anteprimaInvio},
    {"backup-invio", &Preferenze::backupInvio},
    {"traccia-collegamento", &Preferenze::tracciaCollegamento},
};

// The text preferences by name.
struct VoceTesto {
    const char* nome;
    std::string Preferenze::*campo;
};
constexpr VoceTesto kVociTesto[] = {
    {"gprs-consentiti", &Preferenze::gprsConsentiti},
};

std::optional<bool> siNo(const std::string& v) {
    // These are the accepted spellings; anything else gives no value, and the field keeps its
    // default.
    if (v == "1" || v == "true" || v == "si") return true;
    if (v == "0" || v == "false" || v == "no") return false;
    return std::nullopt;
}

std::string senzaSpazi(const std::string& s) {
    const auto inizio = s.find_first_not_of(" \t\r");
    if (inizio == std::string::npos) return {};
    // Trims spaces, tabs and carriage returns at both ends; an all-blank text gives an empty
    // string.
    return s.substr(inizio, s.find_last_not_of(" \t\r") - inizio + 1);
}

}  // namespace

Preferenze& preferenze() {
    static Preferenze p;
    return p;
}

std::string testoPreferenze(const Preferenze& p) {
    std::string t;
    for (const auto& v : kVoci) t += std::string(v.nome) + "=" + (p.*v.campo ? "1" : "0") + "\n";
    for (const auto& v : kVociTesto) t += std::string(v.nome) + "=" + p.*v.campo + "\n";
    // Unknown names follow the known ones, in the map's name order.
    for (const auto& [nome, valore] : p.altre) t += nome + "=" + valore + "\n";
    return t;
}

Preferenze preferenzeDaTesto(const std::string& testo) {
    Preferenze p;
    std::istringstream righe(testo);
    for (std::string riga; std::getline(righe, riga);) {
        const auto uguale = riga.find('=');
        if (uguale == std::string::npos) continue;
        const std::string nome = senzaSpazi(riga.substr(0, uguale));
        const std::string valore = senzaSpazi(riga.substr(uguale + 1));
        // Names are trimmed first, so " backup-invio = si " sets backupInvio to true, and an
        // indented # still marks a comment.
        if (nome.empty() || nome[0] == '#') continue;
        bool nota = false;
        for (const auto& v : kVoci) {
            if (nome != v.nome) continue;
            nota = true;
            if (const auto b = siNo(valore)) p.*v.campo = *b;
        }
        for (const auto& v : kVociTesto) {
            if (nome != v.nome) continue;
            nota = true;
            p.*v.campo = valore;
        }
        // A known yes/no name with a bad value does not go into altre; a repeated name keeps its
        // last value.
        if (!nota) p.altre[nome] = valore;
    }
    return p;
}

std::string percorsoFilePreferenze() {
    return cartellaImpostazioni() + "/" + kNomeFilePreferenze;
}

Preferenze caricaPreferenze(const std::string& percorso) {
    std::vector<uint8_t> dati;
    // A preferences file is a few lines: anything past 64 KiB is not one of ours.
    std::error_code errore;
    const auto dimensione = std::filesystem::file_size(percorso, errore);
    // A missing file makes file_size fail and gives the defaults, as does a file over 64 KiB or
    // one that cannot be read.
    if (errore || dimensione > 65536 || !leggiFile(percorso, dati)) return Preferenze{};
    return preferenzeDaTesto(std::string(dati.begin(), dati.end()));
}

bool salvaPreferenze(const Preferenze& p, const std::string& percorso) {
    std::error_code errore;
    const auto cartella = std::filesystem::path(percorso).parent_path();
    // A folder creation error is left to the write that follows.
    if (!cartella.empty()) std::filesystem::create_directories(cartella, errore);
    const std::string t = testoPreferenze(p);
    return scriviFileAtomico(percorso, std::vector<uint8_t>(t.begin(), t.end()),
                             Accesso::SoloProprietario);
}

}  // namespace talven
