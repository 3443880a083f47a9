#pragma once
// Names and other texts stored in the image as fixed-length fields: n single-byte Windows-1252
// characters, space padded, without terminator.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace talven {

// The tooltip of the fields where names are typed, saying what campoDaTesto does to them.
inline constexpr const char* kNotaCaratteriNome =
    "Le lettere accentate sono memorizzate senza accento; gli altri caratteri che la centrale "
    "non conosce diventano spazi.";

// What a name lookup shows for an element its table does not hold (catalogue 209).
inline constexpr const char* kSconosciuto = "sconosciuto";
inline constexpr int kIdSconosciuto = 209;

// The n stored characters as UTF-8, trailing spaces included.
std::string testoDaCampo(const uint8_t* campo, size_t n);

// Stores a name typed by the installer: the n bytes become spaces, then the first n characters
// of the text are copied. The panel shows no character below 32 or above 160: an accented letter
// is stored as its base letter (à as a, È as E), anything else there as a space.
void campoDaTesto(std::string_view testo, uint8_t* campo, size_t n);
// What campoDaTesto stores for one Windows-1252 character.
uint8_t carattereCentrale(uint8_t c);

// As campoDaTesto, but every character is copied unchanged: for texts the program builds itself.
void campoDaTestoLibero(std::string_view testo, uint8_t* campo, size_t n);

}  // namespace talven
