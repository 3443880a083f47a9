#pragma once
// The register as one SQLite file on this machine: $XDG_DATA_HOME/talven/impianti.sqlite (by
// default ~/.local/share/talven/), readable and writable by its owner only, with its journal.
// Write-ahead logging lets the workstation and talven-cli use it at the same time: readers never
// wait, and a writer waits for another writer at most `attesaMs` before the call fails with
// "occupato". Every change is one transaction, synced to disk before the call returns.

#include <memory>
#include <string>

#include "common/CartelleXdg.h"
#include "registro/Registro.h"

namespace talven {

inline constexpr const char* kNomeFileRegistro = "impianti.sqlite";

// cartellaDati() (common/CartelleXdg.h) followed by the register's file name.
std::string percorsoRegistro();

struct OpzioniRegistro {
    int attesaMs = 5000;  // how long a change waits for another program's change to end
    // Builds the tables up to this version only: tests make registers of earlier versions.
    int versione = -1;
};

// Opens the register at `percorso`, creating it (and its folder, private to the owner) when it is
// not there, and bringing an older one to this version. A file that is there with more than
// owner access is made private. Throws ErroreRegistro: NonApribile, Danneggiato, Occupato,
// Versione.
std::unique_ptr<Registro> apriRegistro(const std::string& percorso, OpzioniRegistro opzioni = {});

}  // namespace talven
