/*
 * Checks protection codes against the document's code, where zero leaves the document open.
 */
#include "model/CodiceFile.h"

namespace talven {

bool codiceFileValido(uint64_t codice) {
    return codice <= kCodiceFileMassimo;
}

// True when a code is set.
bool codiceFileRichiesto(const DocumentoTalven& doc) {
    return doc.codiceFile != 0;
}

bool codiceFileApre(const DocumentoTalven& doc, uint64_t codiceDigitato) {
    return doc.codiceFile == 0 || codiceDigitato == doc.codiceFile;
}

}  // namespace talven
