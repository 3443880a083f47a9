#pragma once
// Every section of the programming that an editor declares, in the order of the main view: what
// talven-cli show, set and diff walk, and what the complete report lists. Each editor's model
// file adds its sections with one call in Sezioni.cpp.

#include <string_view>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven::editors {

const std::vector<Sezione>& sezioni();
// The section of that name, or nullptr.
const Sezione* trovaSezione(std::string_view nome);

}  // namespace talven::editors
