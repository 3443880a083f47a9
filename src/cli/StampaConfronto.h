#pragma once
// How talven-cli diff, compare and write --preview print a comparison: one line a field
// ("SECTION ITEM  Caption [name]: A  ->  B"), then one line a run of undeclared bytes, or one
// JSON object with the fields and the bytes.

#include <string>

#include "editors/pattern/CampiNominati.h"
#include "model/DocumentoTalven.h"

namespace talven::cli {

// `nomeA`/`nomeB` are the JSON keys of the two sides ("a"/"b", "panel"/"document"). With
// `riferimento` (one of the two documents) a value in JSON is typed by its field's kind: a check
// box's as a boolean, a number field's as a number.
void stampaConfronto(const editors::Confronto& c, bool json, const std::string& nomeA = "a",
                     const std::string& nomeB = "b", const DocumentoTalven* riferimento = nullptr);

}  // namespace talven::cli
