#pragma once
// Texts that come from outside the program (a panel's names, what a network caller sends, the
// names in a document file) are shown with every control character replaced by "?": printed on a
// terminal they cannot move the cursor, change colours or clear the screen, and in a message box
// they cannot break its lines.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talven {

// UTF-8 in, UTF-8 out: the C0 controls, DEL and the C1 controls (U+0080..U+009F) become "?", and
// so does every byte of a malformed sequence.
std::string testoVisibile(std::string_view utf8);

// n Windows-1252 bytes from outside, as UTF-8 with their control characters replaced.
std::string testoVisibileDaCampo(const uint8_t* campo, size_t n);

}  // namespace talven
