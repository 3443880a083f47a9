#pragma once
// Names and other texts stored in the image as fixed-length fields: n single-byte Windows-1252
// characters, space padded, without terminator.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talven {

// What a name lookup shows for an element its table does not hold (catalogue 209).
inline constexpr const char* kSconosciuto = "sconosciuto";
inline constexpr int kIdSconosciuto = 209;

// The n stored characters as UTF-8, trailing spaces included.
std::string testoDaCampo(const uint8_t* campo, size_t n);

// Stores a name typed by the installer: the n bytes become spaces, then the first n characters
// of the text are copied; a character below 32 or above 160 is stored as a space.
void campoDaTesto(std::string_view testo, uint8_t* campo, size_t n);

// As campoDaTesto, but every character is copied unchanged: for texts the program builds itself.
void campoDaTestoLibero(std::string_view testo, uint8_t* campo, size_t n);

}  // namespace talven
