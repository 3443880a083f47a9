#pragma once
// What talven-cli compare and write share: FILE.kv, the LINK options, --sections LIST,
// --file-code and --progress read the same way; the document opened and the write run with its preview on the
// link; the preview printed as diff prints a comparison (the panel's value, then the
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
};

// An argument of the command's own at `argomenti[i]`: true when taken (moving i past a value).
using OpzioneComando = std::function<bool(const std::vector<std::string>& argomenti, size_t& i)>;
// Reads the arguments after the command's name; the exit status of a usage error (or `fallito`
// when the register of --site cannot be read), or nothing.
std::optional<int> leggiRichiestaInvio(const char* nome, const std::vector<std::string>& argomenti,
                                       RichiestaInvio& r, const OpzioneComando& propria,
                                       int fallito);

// Opens the document and runs the write on the link, recorded in the history of the site of
// --site as `tipo` (a write, or a comparison that never writes); nothing when the document did
// not open (its message is out).
std::optional<EsitoInvio> eseguiRichiestaInvio(RichiestaInvio& r, const OpzioniInvio& invio,
                                               CanaleTrasferimento& canale, TipoOperazione tipo);

void stampaAnteprima(const AnteprimaInvio& a, bool json);

}  // namespace talven::cli
