#pragma once
// The comparison of two documents of one panel through the named fields: what `talven-cli diff`
// and `compare` print and the preview of a write lists. Every field of every section whose value
// shows otherwise, then every byte no section declares that differs.

#include <cstdint>
#include <string>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven::editors {

// A field whose value differs between two documents. A field whose stored value differs while
// it shows alike (a user code shows only that it is there) carries this after its caption.
inline constexpr const char* kValoreMemorizzatoDiverso = "(valore memorizzato diverso)";
// A field whose value differs between two documents.
struct Differenza {
    std::string sezione;
    std::string voce;
    std::string campo;
    std::string didascalia;
    std::string a, b;
    bool operator==(const Differenza&) const = default;
};
// Bytes that no editor declares and that differ, as runs in one block.
struct DifferenzaByte {
    std::string blocco;  // "ProgKorval", "EspansioneInput 3", ...
    uint32_t inizio = 0;
    std::vector<uint8_t> a, b;
    bool operator==(const DifferenzaByte&) const = default;
};
struct Confronto {
    std::vector<Differenza> campi;
    std::vector<DifferenzaByte> byte;
};
// A block of a document's image as the comparison of its undeclared bytes lists it: "ProgKorval",
// "EspansioneInput 3", ...
struct Blocco {
    Area area;
    int record;  // 0-based
    std::string nome;
};
// Every block of a document's panel, in the order the comparison goes through them.
std::vector<Blocco> blocchiDi(const DocumentoTalven& d);

// Compares the two documents section by section, item by item, field by field, then every byte
// of their blocks that no section declares. The items are compared in `parti` parts at once (0:
// one for each core, when there are enough of them); the result is the same however many.
Confronto confronta(DocumentoTalven& a, DocumentoTalven& b, const std::vector<Sezione>& sezioni,
                    size_t parti = 0);

}  // namespace talven::editors
