#pragma once
// What read and write share around a transfer: the --sections choice and the exit status.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "transfer/Orchestrazione.h"
#include "transfer/SceltaProgrammazioni.h"

namespace talven::cli {

// Declares --sections LIST (the panel's sections a transfer takes) on a command.
void opzioneSezioni(CLI::App& app, std::string& sezioni);

// The sections a --sections LIST names; every section when the option was not given (empty).
// Empty result: `errore` holds the text for the usage message.
std::optional<SceltaProgrammazioni> sceltaSezioni(const std::string& sezioni, std::string& errore);

// Exit status of a run that went to its end: 1 when the panel refused some sections or the
// version did not allow them, 0 otherwise.
int statoUscita(const EsitoProcedura& e);

}  // namespace talven::cli
