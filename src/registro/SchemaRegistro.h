#pragma once
// The register's tables and how a register of any earlier version becomes one of this version.
// The version is the file's PRAGMA user_version; 0 is an empty file. Each step takes a register
// from the version before it to its own, and all the steps a file needs run in one transaction:
// a step that fails, or a program killed half-way, leaves the file at the version it had.

#include <span>

namespace SQLite {
class Database;
}

namespace talven {

inline constexpr int kVersioneRegistro = 3;

struct PassoSchema {
    int versione;     // the version the step reaches
    const char* sql;  // the statements that take the file there
};

std::span<const PassoSchema> passiSchema();

// The file's version.
int versioneSchema(SQLite::Database& db);

// Brings the file to `finoA` (this version unless a test builds an older register). A file
// newer than this program is left as it is: ErroreRegistro Versione.
void aggiornaSchema(SQLite::Database& db, int finoA = kVersioneRegistro);

}  // namespace talven
