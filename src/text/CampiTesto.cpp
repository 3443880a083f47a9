#include "text/CampiTesto.h"

#include <algorithm>
#include <cstring>

#include "text/Cp1252.h"

namespace talven {

namespace {

void copiaInCampo(std::string_view testo, uint8_t* campo, size_t n, bool soloStampabili) {
    std::memset(campo, ' ', n);
    const std::string byte = utf8ToCp1252(testo);
    const size_t quanti = std::min(n, byte.size());
    for (size_t i = 0; i < quanti; ++i) {
        const auto c = uint8_t(byte[i]);
        campo[i] = soloStampabili && (c < 32 || c > 160) ? uint8_t(' ') : c;
    }
}

}  // namespace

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
