#pragma once
// A document file as the register records it: its path made absolute, size, SHA-256 and last
// change, so that a later look tells whether it changed since.

#include <optional>
#include <string>

#include "registro/Impianto.h"

namespace talven {

// Nothing when the path is not a regular file that can be read.
std::optional<DocumentoImpianto> osservaDocumento(const std::string& percorso);

}  // namespace talven
