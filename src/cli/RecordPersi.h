#pragma once
// What a change of talven-cli set takes out of the file: the blocks and records a file of the
// document held before and does not hold after (a lowered count, a board taken off, another
// panel type), named as diff names blocks.

#include <optional>
#include <string>
#include <vector>

#include "model/FileKv.h"

namespace talven::cli {

// "3 records (EspansioneInput 4-6)", "1 record (ProgTelmod)"; nothing when the file of `dopo`
// holds every block and record of `prima`.
std::optional<std::string> recordPersi(const std::vector<BloccoSalvato>& prima,
                                       const DocumentoTalven& dopo);

}  // namespace talven::cli
