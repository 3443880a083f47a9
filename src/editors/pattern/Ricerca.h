#pragma once
// Search over the named fields of a document: every field of every item of every section whose
// caption (with its box), name or value as its dialog shows it contains a text. The workstation's
// "Cerca" and `talven-cli find` both ask an IndiceRicerca.
//
// The index opens every editor once, when it is built, and keeps each field's texts folded
// (lower case, accents dropped: "citta" finds "Città", "garage" finds "GARAGE"); a search is then
// one pass over those texts, whatever the size of the document. Build one per state of the
// document and language; it does not follow later changes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

// One field found.
struct Trovato {
    const Sezione* sezione = nullptr;
    Voce voce;
    std::string campo;       // the field's name
    std::string didascalia;  // its caption with its box's ("Outputs / Allarme")
    // Its value as the dialog shows it; of a list, the line that holds the text (or the first).
    std::string valore;
};

class IndiceRicerca {
  public:
    // Every field of the sections that exist on the document's panel. The document is not
    // changed (each editor is opened on a copy).
    IndiceRicerca(const DocumentoTalven& documento, const std::vector<Sezione>& sezioni);

    // The fields whose caption, name or value contains `testo` (folded, spaces at its ends
    // dropped), in the order of the sections and items; at most `massimo` of them. `totale`, when
    // given, receives how many there are in all. An empty text finds nothing.
    std::vector<Trovato> cerca(std::string_view testo, size_t massimo = SIZE_MAX,
                               size_t* totale = nullptr) const;

    // How many fields the index holds.
    size_t campi() const { return campi_.size(); }

  private:
    struct Campo {
        uint32_t voce;        // in voci_
        uint32_t nome;        // in parole_
        uint32_t didascalia;  // in parole_
        uint32_t inizio;      // of its folded texts in testi_
        std::string valore;
    };
    struct VoceIndice {
        const Sezione* sezione;
        Voce voce;
    };
    std::vector<VoceIndice> voci_;
    std::vector<std::string> parole_;  // names and captions, each kept once
    std::vector<Campo> campi_;
    // Each field's folded caption, name and value, separated by '\0' and ended by '\1', one
    // field after the other.
    std::string testi_;
};

// A text folded for the search: ASCII letters in lower case, the accented letters of Latin-1
// written as their plain lower-case letter, everything else as it is.
std::string piegaTesto(std::string_view testo);

}  // namespace talven::editors
