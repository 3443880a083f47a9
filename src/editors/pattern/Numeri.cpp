/*
 * Reads a typed integer: spaces and tabs at both ends are trimmed, one leading plus is allowed,
 * and from_chars must consume the rest whole.
 */
#include "editors/pattern/Numeri.h"

#include <charconv>

namespace talven::editors {

std::optional<int64_t> interoDigitato(std::string_view testo) {
    size_t inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return std::nullopt;
    size_t fine = testo.find_last_not_of(" \t") + 1;
    const char* p = testo.data() + inizio;
    const char* q = testo.data() + fine;
    // from_chars rejects '+' itself, so it is skipped here; "+-3" still fails.
    if (*p == '+') ++p;
    int64_t n = 0;
    auto [resto, ec] = std::from_chars(p, q, n);
    if (ec != std::errc() || resto != q) return std::nullopt;
    return n;
}

}  // namespace talven::editors
