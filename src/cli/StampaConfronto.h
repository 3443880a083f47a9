#pragma once
// How talven-cli diff, compare and write --preview print a comparison: one line a field
// ("SECTION ITEM  Caption [name]: A  ->  B"), then one line a run of undeclared bytes, or one
// JSON object with the fields and the bytes.

#include <string>

#include "editors/pattern/CampiNominati.h"

namespace talven::cli {

// `nomeA`/`nomeB` are the JSON keys of the two sides ("a"/"b", "panel"/"document").
void stampaConfronto(const editors::Confronto& c, bool json, const std::string& nomeA = "a",
                     const std::string& nomeB = "b");

}  // namespace talven::cli
