#pragma once
// The file protection code: a number the installer sets so that the document opens only for
// whoever knows it. 0 means the document is not protected.

#include <cstdint>

#include "model/DocumentoTalven.h"

namespace talven {

inline constexpr uint32_t kCodiceFileMassimo = 999999999;

// "Codice file" of the main view: the dialog that sets the code, and talven-cli's `file-code`.
inline constexpr const char* kTitoloCodiceFile = "Codice protezione file su disco";  // 414

// Shown when a protected document is opened without its code or with a wrong one.
inline constexpr const char* kCodiceFileErrato = "Codice file mancante o errato";

// True for a value the code may take (0..999999999).
bool codiceFileValido(uint64_t codice);

// True when the document opens without asking (no code set).
bool codiceFileRichiesto(const DocumentoTalven& doc);

// True when `codiceDigitato` opens the document: it is unprotected, or the code matches.
bool codiceFileApre(const DocumentoTalven& doc, uint64_t codiceDigitato);

}  // namespace talven
