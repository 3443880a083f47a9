#pragma once
// The ".kv" layout rules written a second time for the tests, as byte predicates rather than
// range lists, so that a mistake in the program's tables does not repeat itself here. From them
// the tests build files of any version, the image a load must give, and the expected sizes.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/DocumentoTalven.h"

namespace talven::test {

// True when the newest file of the model stores byte `b` of the block.
bool salvatoProgKorval(size_t b);
bool salvatoRadioVolan(size_t b);
bool salvatoEspansioneInputKorval(size_t b);
bool salvatoTerminale(size_t b);
bool salvatoComunicatore(size_t b);
bool salvatoModuloArc(size_t b);
// Vestra areas depend on the version.
bool salvatoProgVestra(size_t b, int versione);
bool salvatoEspansioneInputVestra(size_t b, int versione);

// How many bytes of a block of `dimensione` a predicate keeps.
template <class P>
size_t contaSalvati(size_t dimensione, P salvato) {
    size_t n = 0;
    for (size_t b = 0; b < dimensione; ++b) n += salvato(b) ? 1 : 0;
    return n;
}

// A file of the given version and flags, built from the rules. `riempimento` fills the bytes an
// old file holds that a reader skips.
struct OpzioniFile {
    int versione;
    uint16_t flagRadio = 1;
    uint16_t flagOrizzonte = 1;
    uint16_t parolaTipo = 0;  // 0: 2 for Korval, 1 for Vestra
    uint8_t riempimento = 0x5C;
};
std::vector<uint8_t> codificaKorval(const DocumentoTalven& d, const OpzioniFile& o);
std::vector<uint8_t> codificaVestra(const DocumentoTalven& d, const OpzioniFile& o);

// What loading that file must give: the defaults, with what the file holds laid over them.
std::unique_ptr<DocumentoTalven> attesoKorval(const DocumentoTalven& d, const OpzioniFile& o);
std::unique_ptr<DocumentoTalven> attesoVestra(const DocumentoTalven& d, const OpzioniFile& o);

// An image with every byte, note and member random; counts within the tables.
std::unique_ptr<DocumentoTalven> documentoCasuale(std::mt19937& rng, bool vestra);

// A new document at factory defaults.
std::unique_ptr<DocumentoTalven> documentoNuovo();

// The first place two documents differ ("" when equal), to make a failure readable.
std::string primaDifferenza(const DocumentoTalven& a, const DocumentoTalven& b);

// The length field of an annotation string, single-byte characters.
std::vector<uint8_t> codificaLunghezza(size_t n);

}  // namespace talven::test
