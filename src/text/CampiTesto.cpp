#include "text/CampiTesto.h"

#include <algorithm>
#include <cstring>

#include "text/Cp1252.h"

namespace talven {

namespace {

// The letters above 160 that the panel cannot show, as their unaccented base letter: Windows-1252
// 0xC0 to 0xFF (0xA1 to 0xBF are signs with no letter). 0 marks a character with no such letter
// (multiplication and division signs, the AE, thorn and sharp s), which becomes a space.
constexpr char kLettereBase[] =
    "AAAAAA\0CEEEEIIII"    // C0-CF
    "DNOOOOO\0OUUUUY\0\0"  // D0-DF
    "aaaaaa\0ceeeeiiii"    // E0-EF
    "dnooooo\0ouuuuy\0y";  // F0-FF
static_assert(sizeof kLettereBase == 64 + 1);

void copiaInCampo(std::string_view testo, uint8_t* campo, size_t n, bool soloStampabili) {
    std::memset(campo, ' ', n);
    const std::string byte = utf8ToCp1252(testo);
    const size_t quanti = std::min(n, byte.size());
    for (size_t i = 0; i < quanti; ++i) {
        const auto c = uint8_t(byte[i]);
        campo[i] = soloStampabili ? carattereCentrale(c) : c;
    }
}

}  // namespace

uint8_t carattereCentrale(uint8_t c) {
    if (c >= 32 && c <= 160) return c;
    if (c >= 0xC0 && kLettereBase[c - 0xC0]) return uint8_t(kLettereBase[c - 0xC0]);
    return ' ';
}

std::string testoDaCampo(const uint8_t* campo, size_t n) {
    return cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(campo), n));
}

void campoDaTesto(std::string_view testo, uint8_t* campo, size_t n) {
    copiaInCampo(testo, campo, n, true);
}

void campoDaTestoLibero(std::string_view testo, uint8_t* campo, size_t n) {
    copiaInCampo(testo, campo, n, false);
}

}  // namespace talven
