#pragma once
// The bytes an item's fields are declared in, as runs of its blocks: what tells the comparison
// of two documents, with a few memcmp's, that an item shows the same in both. A section's items
// differ only by their item number and the record of their peripheral table, so the runs of
// every item follow from a few opened editors (TrattiSezione) without opening the rest.

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "editors/pattern/Sezione.h"

namespace talven::editors {

// The bytes one field of an item is declared in: [inizio, fine) of record `record` of its block.
struct Tratto {
    Area area;
    int record;
    uint32_t inizio, fine;
    bool operator==(const Tratto&) const = default;
};

std::vector<Tratto> trattiDeiCampi(const ModelloEditore& m);

// Whether every bit the item declares lies in the bytes of its fields' own positions: then an
// item whose positions hold the same bytes in both documents shows the same values and declares
// nothing else. A kind that declares more (a row list, a text with its level bits) does not.
bool improntaNeiTratti(const ModelloEditore& m);

// Whether the item shows a value that no declared bit holds (a computed text): such a value may
// follow bytes of other items.
bool haCampiCalcolati(const ModelloEditore& m);

// The runs of every item of a section, from the editors of its first item, the next one along
// each dimension, its middle one and its last: the editor's item number, the records and the
// fields' offsets step evenly with the item. Where the opened editors do not bear that out (or the
// items' bytes cannot tell alone: computed texts, bits outside the runs), `derivabili()` is false
// and every item must be opened.
class TrattiSezione {
  public:
    TrattiSezione(const Sezione& s, DocumentoTalven& doc, const std::vector<Voce>& voci);

    bool derivabili() const { return derivabili_; }
    // The first item's editor, opened on `doc`.
    std::unique_ptr<ModelloEditore>& primo() { return primo_; }
    // Whether the first item's declared bits lie in its runs (improntaNeiTratti).
    bool contenuta() const { return contenuta_; }
    // The runs of item `v` (one of `voci`), in place of what `r` held; only when derivabili().
    void trattiDi(const Voce& v, std::vector<Tratto>& r) const;

  private:
    struct Luogo {
        int indice = 0;
        std::array<int, kNumeroAree> record{};
    };
    // How far one item on along a dimension moves the editor's item, its records and each
    // field's offset and element.
    struct Passo : Luogo {
        std::vector<std::pair<int64_t, int64_t>> spostamenti;
    };

    std::unique_ptr<ModelloEditore> primo_;
    bool contenuta_ = false;
    bool derivabili_ = false;
    std::vector<Posizione> posizioni_;
    Voce origine_;
    Luogo base_;
    std::vector<Passo> passi_;
};

}  // namespace talven::editors
