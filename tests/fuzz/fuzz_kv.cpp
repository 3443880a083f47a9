// Feeds the ".kv" reader damaged files. Whatever it accepts must save, load back and save again to
// the same bytes (the reader and the writer walk one layout, and every value they store comes
// back); whatever it refuses must come with a message.
//
// Input: the first byte picks the start: raw bytes (0), or a new Korval, Korval with peripherals
// or Vestra file that the rest patches. Patches are 4-byte records: 3 bytes of offset, 1 value;
// a final 3-byte record, if any, cuts the file at that length.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/DocumentoTalven.h"
#include "model/FileKv.h"

using namespace talven;

namespace {

std::vector<uint8_t> base(uint8_t scelta) {
    auto d = std::make_unique<DocumentoTalven>();
    d->ripristina();
    if (scelta == 2) {
        d->numEspansioniInput = d->numEspansioniOutput = d->numTerminali = 2;
        d->numSirene = d->numModuliArc = 1;
        d->presenzaComunicatore = 1;
        d->annotazioni.noteSistema[0] = std::string(300, 'n');
    }
    if (scelta == 3) {
        d->tipoCentrale = kCentraleVestra;
        d->numEspansioniInput = d->numTerminali = 1;
        d->presenzaTelmod = d->presenzaComunicatore = 1;
    }
    return scriviKv(*d);
}

void verifica(std::span<const uint8_t> file) {
    static auto doc = std::make_unique<DocumentoTalven>();
    static auto riletto = std::make_unique<DocumentoTalven>();
    std::string errore;
    if (!leggiKv(file, *doc, errore)) {
        if (errore.empty()) std::abort();
        return;
    }
    const auto scritto = scriviKv(*doc);
    // Written back byte for byte as it was read: loading it again reads the same bytes, so the
    // round trip holds without a second load. Otherwise (an older version, a 16-bit text, a
    // header word the writer puts in order) the written file must load and write back as itself.
    if (byteNecessariKv(file) == scritto.size() &&
        std::equal(scritto.begin(), scritto.end(), file.begin()))
        return;
    if (!leggiKv(scritto, *riletto, errore)) std::abort();
    if (scriviKv(*riletto) != scritto) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (dimensione == 0) return 0;
    const uint8_t scelta = dati[0] % 4;
    if (scelta == 0) {
        verifica(std::span<const uint8_t>(dati + 1, dimensione - 1));
        return 0;
    }
    static const std::vector<uint8_t> basi[] = {{}, base(1), base(2), base(3)};
    static std::vector<uint8_t> file;
    file = basi[scelta];
    size_t i = 1;
    for (; i + 4 <= dimensione; i += 4) {
        size_t offset = (size_t(dati[i]) | size_t(dati[i + 1]) << 8 | size_t(dati[i + 2]) << 16);
        // Most patches aim at the header and the first blocks, where the structure is.
        offset = dati[i + 2] & 0x80 ? offset % file.size() : offset % 64;
        file[offset] = dati[i + 3];
    }
    if (i + 3 <= dimensione) {
        size_t taglio = size_t(dati[i]) | size_t(dati[i + 1]) << 8 | size_t(dati[i + 2]) << 16;
        file.resize(taglio % (file.size() + 1));
    }
    verifica(file);
    return 0;
}
