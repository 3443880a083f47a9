#pragma once
// The copy of what the panel had, kept by every write before it changes anything: a ".kv"
// document named NAME.centrale-AAAAMMGG-HHMMSS.kv beside the document NAME.kv, of which the ten
// newest are kept. Written back with the same choice of sections, it gives the panel its former
// programming again.

#include <optional>
#include <string>
#include <vector>

#include "common/Clock.h"
#include "model/DocumentoTalven.h"

namespace talven {

inline constexpr size_t kBackupConservati = 10;

// Where the backups of a document go and under which name: the document's folder and its file
// name without ".kv"; a document never saved has neither (`nomeSenzaFile` and the program's
// backup folder, cartellaBackupPredefinita(), stand in).
struct DestinazioneBackup {
    std::string cartella;
    std::string nome;
};
DestinazioneBackup destinazioneBackup(const std::string& percorsoDocumento,
                                      const std::string& nomeSenzaFile = "Senza nome");
// $XDG_DATA_HOME/talven/backup (by default ~/.local/share/talven/backup).
std::string cartellaBackupPredefinita();

// "NAME.centrale-20261213-140501.kv"; a second copy in the same second adds "-2", "-3", ...
std::string nomeBackup(const std::string& nome, const DataOra& quando, int numero = 1);

// The backups of `nome` in `cartella`, oldest first.
std::vector<std::string> backupEsistenti(const std::string& cartella, const std::string& nome);

// Saves `letto` as a new backup (owner-only: it holds the panel's user codes), then removes the
// oldest beyond the ten newest. The path of the new file, or nothing with the reason in `errore`.
std::optional<std::string> salvaBackup(const DocumentoTalven& letto, const DestinazioneBackup& d,
                                       const DataOra& quando, std::string& errore);

}  // namespace talven
