#pragma once
// Integers as the person types them in an edit box.

#include <cstdint>
#include <optional>
#include <string_view>

namespace talven::editors {

// The integer the text holds, surrounding blanks tolerated; empty for anything else.
std::optional<int64_t> interoDigitato(std::string_view testo);

}  // namespace talven::editors
