#pragma once
// What talven-cli compare and write share: FILE.kv, the LINK options, --sections LIST,
// --file-code and --progress read the same way; the document opened and the write run with its
// preview on the link; the preview printed as diff prints a comparison (the panel's value, then the
// document's), with the sections the panel would not read back named on standard error.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/CanaleTrasferimento.h"
#include "cli/OpzioniCollegamento.h"
#include "registro/Impianto.h"
#include "transfer/AnteprimaInvio.h"

namespace talven::cli {

struct RichiestaInvio {
    std::string file;
    OpzioniCollegamento link;
    SceltaProgrammazioni scelta;
    bool progresso = false;
    std::vector<uint64_t> codici;  // --file-code, for a protected document
    std::string sezioni;           // --sections as given
};

// Declares FILE.kv, the LINK options, --sections, --file-code and --progress on the command.
void opzioniRichiestaInvio(CLI::App& app, RichiestaInvio& r);
// Checks what was read and opens the register of --site; the exit status of a usage error (or
// `fallito` when the register of --site cannot be read), or nothing.
std::optional<int> completaRichiestaInvio(const char* nome, RichiestaInvio& r, int fallito);

// Opens the document and runs the write on the link, recorded in the history of the site of
// --site as `tipo` (a write, or a comparison that never writes); nothing when the document did
// not open (its message is out).
std::optional<EsitoInvio> eseguiRichiestaInvio(RichiestaInvio& r, const OpzioniInvio& invio,
                                               CanaleTrasferimento& canale, TipoOperazione tipo);

void stampaAnteprima(const AnteprimaInvio& a, bool json);

}  // namespace talven::cli
