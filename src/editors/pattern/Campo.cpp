/*
 * Gives small helpers for declaring fields. It builds a `DefCampo`, turns captions into numbered
 * list entries, limits text by character count, normalizes text for comparison and puts fields
 * into a box.
 */
#include "editors/pattern/Campo.h"

#include <cctype>

#include "editors/pattern/TipiBase.h"
#include "text/Lingua.h"

namespace talven::editors {

DefCampo campoDi(std::string chiave, std::shared_ptr<const TipoCampo> tipo, Posizione pos,
                 std::string didascalia, int id) {
    DefCampo c;
    c.chiave = std::move(chiave);
    c.tipo = std::move(tipo);
    c.pos = pos;
    c.didascalia = std::move(didascalia);
    c.idCatalogo = id;
    return c;
}

std::vector<VoceMostrata> vociNumerate(const std::vector<Etichetta>& didascalie) {
    std::vector<VoceMostrata> r;
    for (size_t k = 0; k < didascalie.size(); ++k) {
        const auto& [italiano, id] = didascalie[k];
        // Each entry's code is its index in the list, from 0. The caption is translated only when
        // its catalogue number is positive.
        r.push_back({int64_t(k), id > 0 ? testoLingua(italiano, id) : italiano});
    }
    return r;
}

std::optional<std::string> TipoTestuale::troppoLungo(const std::string& t) const {
    size_t caratteri = 0;
    for (char ch : t)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++caratteri;
    // A maximum of zero or less means no limit.
    if (lunghezzaMassima() <= 0 || caratteri <= size_t(lunghezzaMassima())) return std::nullopt;
    return "Il testo supera i " + std::to_string(lunghezzaMassima()) + " caratteri del campo.";
}

std::string minuscolo(std::string_view s) {
    std::string r(s);
    for (char& ch : r) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // Trims spaces only, at both ends. " ABC " gives "abc", and an empty or all-space text gives
    // "".
    size_t a = r.find_first_not_of(' '), b = r.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : r.substr(a, b - a + 1);
}

void inRiquadro(std::vector<DefCampo>& campi, const std::string& riquadro,
                std::vector<DefCampo> nuovi) {
    for (DefCampo& c : nuovi) {
        // Overwrites any box a new field already had.
        c.riquadro = riquadro;
        campi.push_back(std::move(c));
    }
}

}  // namespace talven::editors
