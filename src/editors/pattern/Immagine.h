#pragma once
// The blocks an editor works on, by area: the document's blocks with the record of each
// peripheral table that the editor was opened on, or copies of them (an editor's working copy,
// a test's own buffers). Reading and writing a field through its Posizione happens here, so the
// byte order, the bit fields and the nibble and bit tables are handled in one place.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "editors/pattern/Posizione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

// Panel models a field exists on. `NessunPannello`: a control shown disabled, neither loaded nor
// stored (an option this item does not have).
enum Pannelli : uint8_t { NessunPannello = 0, Korval = 1, Vestra = 2, Entrambi = 3 };

// Panel of the open document, as the editors see it.
struct Pannello {
    bool vestra = false;
    bool lite = false;
    Pannelli modello() const { return vestra ? Vestra : Korval; }
};

// The main image of a panel: ProgVestra on Vestra, ProgKorval otherwise.
Area areaEffettiva(Area a, bool vestra);

inline constexpr size_t kNumeroAree = size_t(Area::Documento) + 1;

class Immagine {
  public:
    // The blocks of `doc`, with the current record of every peripheral table (0-based) as
    // `record` says for the table's area; the records not given are record 0.
    explicit Immagine(DocumentoTalven& doc);
    // Blocks given one by one (tests, working copies).
    explicit Immagine(Pannello pannello) : pannello_(pannello) {}

    // Opens the editor on record `indice` (0-based) of the table of area `a`.
    Immagine& conRecord(Area a, int indice);
    // Gives the bytes of an area directly.
    Immagine& conBlocco(Area a, std::span<uint8_t> blocco);

    const Pannello& pannello() const { return pannello_; }
    DocumentoTalven* documento() const { return doc_; }
    int record(Area a) const { return record_[size_t(a)]; }

    // The bytes of an area; empty when the image has none (no document, area not given, the
    // document's members: they are reached field by field through leggi and scrivi).
    std::span<uint8_t> blocco(Area a) const;

    // A copy of every block this image reaches, to work on until it is copied back.
    std::unique_ptr<Immagine> copia() const;
    // The same records of another document of the same panel; nothing when this image's blocks
    // were given directly instead of being a document's.
    std::optional<Immagine> suDocumento(DocumentoTalven& altro) const;
    // Copies `p` of item `indice` from `da` onto this image.
    void copiaDa(const Immagine& da, const Posizione& p, int indice) const;

    // A field of 1, 2 or 4 bytes (or a bit field, nibble or table bit): the value shifted down.
    uint32_t leggi(const Posizione& p, int indice) const;
    // Writes the value; the other bits of the word are kept.
    void scrivi(const Posizione& p, int indice, uint32_t valore) const;
    // The bytes of a Byte field.
    std::span<uint8_t> byte(const Posizione& p, int indice) const;
    // Whether the field lies inside its block.
    bool contiene(const Posizione& p, int indice) const;

  private:
    Pannello pannello_;
    DocumentoTalven* doc_ = nullptr;
    std::array<int, kNumeroAree> record_{};
    std::array<std::span<uint8_t>, kNumeroAree> blocchi_{};
    std::vector<std::vector<uint8_t>> copie_;
};

// The panel of a document as the editors see it.
Pannello pannelloDi(const DocumentoTalven& doc);

}  // namespace talven::editors
