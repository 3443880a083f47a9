/*
 * Names, lists, writes and prunes the backup copies of a document's panel programming. A backup's
 * name is the document name, the marker, a fifteen-character timestamp and an optional copy
 * number. eBackupDi accepts exactly that shape, and chiave turns it into the sort key
 * backupEsistenti uses to order files oldest first. salvaBackup takes the first free name for the
 * given time and writes the file atomically. It then deletes the oldest of the other backups so
 * that kBackupConservati remain, the new one included.
 */
#include "transfer/BackupInvio.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/AtomicFile.h"
#include "common/CartelleXdg.h"
#include "model/FileKv.h"

namespace talven {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSegno = ".centrale-";

bool cifre(const std::string& s, size_t da, size_t n) {
    if (da + n > s.size()) return false;
    return std::all_of(s.begin() + long(da), s.begin() + long(da + n),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Whether `file` is NAME.centrale-AAAAMMGG-HHMMSS[-N].kv of this NAME.
bool eBackupDi(const std::string& file, const std::string& nome) {
    const std::string inizio = nome + kSegno;
    // 18 is the shortest tail: 15 for AAAAMMGG-HHMMSS plus 3 for ".kv". For the name "casa",
    // "casa.centrale-" is 14 characters, so a name must be at least 32.
    if (file.size() < inizio.size() + 18 || file.compare(0, inizio.size(), inizio) != 0 ||
        file.compare(file.size() - 3, 3, ".kv") != 0)
        return false;
    const size_t t = inizio.size();
    if (!cifre(file, t, 8) || file[t + 8] != '-' || !cifre(file, t + 9, 6)) return false;
    const size_t resto = t + 15, fine = file.size() - 3;
    // No suffix marks the first copy of that second. Otherwise a dash and at least one digit must
    // follow, so "-" alone or "-x" is rejected.
    if (resto == fine) return true;
    return file[resto] == '-' && fine > resto + 1 && cifre(file, resto + 1, fine - resto - 1);
}

// The sort key of a backup: its time, then its number (a plain name sorts "-10" before "-2").
std::pair<std::string, long> chiave(const std::string& file, const std::string& nome) {
    const size_t t = nome.size() + std::string(kSegno).size();
    const std::string quando = file.substr(t, 15);
    const size_t resto = t + 15, fine = file.size() - 3;
    // The unnumbered first copy sorts as 1, so "...-140501.kv" comes before "...-140501-2.kv".
    // Because numbers are compared rather than text, "-2" comes before "-10".
    return {quando,
            resto == fine ? 1 : std::atol(file.substr(resto + 1, fine - resto - 1).c_str())};
}

}  // namespace

std::string cartellaBackupPredefinita() {
    return cartellaDati() + "/backup";
}

DestinazioneBackup destinazioneBackup(const std::string& percorsoDocumento,
                                      const std::string& nomeSenzaFile) {
    if (percorsoDocumento.empty()) return {cartellaBackupPredefinita(), nomeSenzaFile};
    const fs::path p(percorsoDocumento);
    std::string nome = p.filename().string();
    if (nome.size() > 3 && nome.compare(nome.size() - 3, 3, ".kv") == 0)
        nome.resize(nome.size() - 3);
    std::string cartella = p.parent_path().string();
    // A bare file name such as "impianto.kv" has no parent folder, so the result is {".",
    // "impianto"}: the current folder.
    return {cartella.empty() ? "." : cartella, nome};
}

std::string nomeBackup(const std::string& nome, const DataOra& q, int numero) {
    char t[32];
    std::snprintf(t, sizeof t, "%04d%02d%02d-%02d%02d%02d", q.anno, q.mese, q.giorno, q.ora,
                  q.minuto, q.secondo);
    std::string r = nome + kSegno + t;
    if (numero > 1) {
        r += '-';
        r += std::to_string(numero);
    }
    return r + ".kv";
}

std::vector<std::string> backupEsistenti(const std::string& cartella, const std::string& nome) {
    std::vector<std::string> r;
    std::error_code e;
    // An error opening or stepping through the folder ends the scan, so a missing folder gives an
    // empty list.
    for (fs::directory_iterator it(cartella, e), fine; !e && it != fine; it.increment(e)) {
        const std::string file = it->path().filename().string();
        if (eBackupDi(file, nome) && it->is_regular_file(e)) r.push_back(file);
    }
    std::sort(r.begin(), r.end(), [&](const std::string& a, const std::string& b) {
        return chiave(a, nome) < chiave(b, nome);
    });
    return r;
}

std::optional<std::string> salvaBackup(const DocumentoTalven& letto, const DestinazioneBackup& d,
                                       const DataOra& quando, std::string& errore) {
    std::error_code e;
    fs::create_directories(d.cartella, e);
    std::string percorso;
    for (int n = 1;; ++n) {
        percorso = (fs::path(d.cartella) / nomeBackup(d.nome, quando, n)).string();
        // symlink_status makes a dangling link count as taken, so the loop never picks a name an
        // existing link already holds. Copy numbers climb until a name is free.
        if (!fs::exists(fs::symlink_status(percorso, e))) break;
    }
    // On failure the path is the reason returned, and no older backup is removed.
    if (!scriviFileAtomico(percorso, scriviKv(letto), Accesso::SoloProprietario)) {
        errore = percorso;
        return std::nullopt;
    }
    // The new copy stays whatever its time says (a clock set back makes it look the oldest).
    std::vector<std::string> altri = backupEsistenti(d.cartella, d.nome);
    std::erase(altri, fs::path(percorso).filename().string());
    // Removes the oldest until nine others remain. With 12 others, the condition i + 10 < 13 lets
    // i run from 0 to 2, deleting three and leaving nine plus the new copy. Removal errors are
    // ignored.
    for (size_t i = 0; i + kBackupConservati < altri.size() + 1; ++i)
        fs::remove(fs::path(d.cartella) / altri[i], e);
    return percorso;
}

}  // namespace talven
