#pragma once
// The complete report of a configuration document of any panel model: the panel and its
// peripherals, then every section the editors declare (editors/Sezioni.h), in the order of the
// main view, every item and every field as caption and value text, read through the editors' own
// models (editors/pattern/CampiNominati.h), so the report grows with the editors and shows what
// their dialogs show. An item whose every field shows what a new document shows is not spelled
// out: a run of such items is one line, and a section of nothing else is one line.

#include <string>
#include <vector>

namespace talven {

class DocumentoTalven;

inline constexpr const char* kValoriDiFabbrica = "valori di fabbrica";

// The report's items, each a block of lines (the blank line after each is the layout's). The
// document is read, never changed.
std::vector<std::vector<std::string>> vociProgrammazioneCompleta(const DocumentoTalven& doc);

}  // namespace talven
