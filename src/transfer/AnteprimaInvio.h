#pragma once
// A write that first looks at what it is about to overwrite. After the login, the sections the
// write will send are read from the panel into a copy of the document (the same conversation:
// one login for both), compared with the document field by field, shown to the installer, who
// writes or not, and kept as a backup before the first byte goes out. A write that fails
// part-way says which sections the panel took and where the backup is.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/CampiNominati.h"
#include "transfer/BackupInvio.h"
#include "transfer/Orchestrazione.h"

namespace talven {

// What the panel has where the write would go, and how it differs from the document.
struct AnteprimaInvio {
    // The document with the panel's programming in place of every section read.
    std::unique_ptr<DocumentoTalven> letto;
    // What the write would change: the panel's values (a) to the document's (b).
    editors::Confronto differenze;
    // Steps the panel would not read back (the code or its version): the write sends them unseen.
    std::vector<Passo> nonLetti;
    uint8_t tipoCentrale = 0;
};

enum class DecisioneAnteprima : uint8_t { Invia, Annulla };

struct OpzioniInvio {
    bool anteprima = true;  // read, compare and ask before writing
    bool backup = true;     // keep what the panel had before writing (read it, if not shown)
    DestinazioneBackup destinazione;
    // Shows the preview and answers, on the procedure's thread; without it the write goes on.
    std::function<DecisioneAnteprima(const AnteprimaInvio&)> decidi;
};

// What a write did: what installation registers and reports keep of it.
struct EsitoInvio {
    EsitoProcedura procedura;  // procedura.eseguiti: the steps the panel took, in order
    std::string backup;        // the backup of what the panel had; empty when none was kept
    bool anteprimaMostrata = false;
    bool annullata = false;          // the installer chose not to write after the preview
    bool scritturaIniziata = false;  // the first write step was sent
    size_t differenze = 0;           // values the preview listed
};

EsitoInvio inviaConAnteprima(const DocumentoTalven& doc, const SceltaProgrammazioni& scelta,
                             const std::string& codiceUtente, UserChannel& canale,
                             Impostazioni& imp, const OpzioniSessione& opzioni,
                             const OpzioniInvio& invio);

// The sections of the section choice the steps belong to, in the order of `piano`:
// "Linee di allarme, Programmazioni generali (in parte), Codici 1-2000"; a choice whose steps
// are not all among `fatti` is "(in parte)".
std::string descriviPassi(const std::vector<Passo>& fatti, const std::vector<Passo>& piano,
                          bool vestra);
// The section of the section choice one step belongs to, with its range: "Codici 5-7".
std::string descriviPasso(const Passo& p, bool vestra);

// What a write that stopped part-way says after the transfer's own message.
std::string testoInvioInterrotto(const EsitoInvio& e, const std::vector<Passo>& piano, bool vestra);

}  // namespace talven
