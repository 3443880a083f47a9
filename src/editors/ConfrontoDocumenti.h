#pragma once
// What differs between two documents: the members no editor holds (panel, peripheral counts,
// file code, notes), then every field of every section as the editors show it, then the bytes no
// editor declares. talven-cli diff and compare and the preview of a write list it.

#include "editors/pattern/CampiNominati.h"

namespace talven::editors {

// The members first (section "document"); the fields and bytes only when both documents are of
// one panel model (documents of two models have no field in common: their members say it).
Confronto confrontaDocumenti(DocumentoTalven& a, DocumentoTalven& b);

// How many values differ: the fields and the runs of undeclared bytes.
inline size_t numeroDifferenze(const Confronto& c) {
    return c.campi.size() + c.byte.size();
}

}  // namespace talven::editors
