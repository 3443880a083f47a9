// Feeds arbitrary bytes to the ".evn" reader: no input may crash it; a file it accepts must be
// written back byte for byte as the part it read, and every record it holds must decode.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "events/DettagliEvento.h"
#include "events/FileEventi.h"
#include "events/SommarioEvento.h"

using namespace talven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    const std::span<const uint8_t> file(dati, n);
    static auto doc = std::make_unique<DocumentoEventi>();
    std::string errore;
    if (!decodificaFileEventi(file, *doc, errore)) {
        if (errore.empty()) std::abort();
        return 0;
    }
    const std::vector<uint8_t> scritto = codificaFileEventi(*doc);
    // The marker follows the panel model, the model and version fields are kept as the bytes the
    // document holds, and the reserved bytes are written as zeros; every other byte comes back
    // unchanged.
    if (scritto.size() > file.size()) std::abort();
    for (size_t i = 0; i < scritto.size(); ++i) {
        const bool normalizzato = i < 2 || (i >= 12 && i < 52);
        if (!normalizzato && scritto[i] != file[i]) std::abort();
    }
    // What was written reads back as the same document. Written as it was read, it is read as
    // before; only a file whose normalised bytes differ needs a second reading.
    static auto riletto = std::make_unique<DocumentoEventi>();
    if (!std::equal(scritto.begin(), scritto.end(), file.begin()) &&
        (!decodificaFileEventi(scritto, *riletto, errore) ||
         codificaFileEventi(*riletto) != scritto))
        std::abort();
    for (int i = 0; i < doc->numeroEventi && i < 64; ++i) {
        (void)sommarioEvento(doc->eventi[size_t(i)], i, doc->tipoCentrale);
        (void)descriviEvento(*doc, i);
        (void)descriviEventoCompatto(*doc, i);
    }
    return 0;
}
