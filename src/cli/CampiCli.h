#pragma once
// What talven-cli show, set and diff share: the documents they open, the language option and
// the way a field is written on the terminal (plain or JSON).

#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::cli {

// Opens a configuration document; a message on standard error and nullptr when it cannot.
std::unique_ptr<DocumentoTalven> apriKv(const std::string& percorso);

// "--lang it|en": the language of captions and values from now on; false for another value.
bool impostaLingua(const std::string& lingua);

// A text as a JSON string literal.
std::string stringaJson(const std::string& testo);

// The panel model's name: "KORVAL", "KORVAL lite" or "VESTRA".
const char* nomePannello(const editors::Pannello& p);

}  // namespace talven::cli
