#pragma once
// The engine that moves fields between a panel wire stream (packed, big-endian) and an image
// block (little-endian, fields at their own offsets). Every wire layout is written once as a
// table of regions; the same table is walked in both directions, so converting a stream to the
// image and back gives the same bytes for every field the table names.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace talven {

enum class TipoCampo : uint8_t {
    U8,
    U16,       // big-endian on the wire
    U32,       // big-endian on the wire
    U32SuU16,  // u32 in the image, its lower 16 bits on the wire (upper half 0 on reading)
    U16LE,     // little-endian on the wire too
    U32LE,
};

struct CampoFilo {
    uint32_t offset;     // from the start of the record in the image
    uint32_t conteggio;  // how many consecutive values
    TipoCampo tipo;
};

// The layout of one record: its fields in wire order. Written as text mirroring the tables,
// e.g. "u8, u8, u32, 32*u8, 13*u16" with an optional "@offset" to place a field in the image.
// Without an offset a field follows the previous one, aligned to its own image width.
// Types: u8, u16, u32, w32 (u32 sent as u16), l16 and l32 (little-endian on the wire).
class Tracciato {
  public:
    Tracciato() = default;
    explicit Tracciato(std::string_view campi);

    size_t dimensioneFilo() const { return dimFilo_; }
    // One past the last image byte any field of the record touches.
    size_t estensioneImmagine() const { return estensione_; }
    const std::vector<CampoFilo>& campi() const { return campi_; }

    void versoFilo(const uint8_t* record, uint8_t* filo) const;
    void daFilo(const uint8_t* filo, uint8_t* record) const;
    // Stores only the values that lie wholly within the first `disponibili` wire bytes.
    void daFiloParziale(const uint8_t* filo, size_t disponibili, uint8_t* record) const;

  private:
    std::vector<CampoFilo> campi_;
    size_t dimFilo_ = 0;
    size_t estensione_ = 0;
};

// Records of one layout repeated in the image every `passo` bytes.
struct Regione {
    uint32_t offsetImmagine;
    uint32_t numeroRecord;
    uint32_t passo;
    Tracciato tracciato;

    Regione(uint32_t offset, uint32_t record, uint32_t passoRecord, std::string_view campi)
        : offsetImmagine(offset), numeroRecord(record), passo(passoRecord), tracciato(campi) {}
    Regione(uint32_t offset, std::string_view campi) : Regione(offset, 1, 0, campi) {}

    size_t dimensioneFilo() const { return numeroRecord * tracciato.dimensioneFilo(); }
    // Image offset of record i (0-based).
    size_t offsetRecord(size_t i) const { return offsetImmagine + i * passo; }
};

// One wire stream: its regions in order, packed one after the other on the wire.
class MappaFilo {
  public:
    MappaFilo() = default;
    MappaFilo(std::vector<Regione> regioni);

    size_t dimensioneFilo() const { return dimFilo_; }
    // One past the last image byte the map touches.
    size_t estensioneImmagine() const { return estensione_; }
    const std::vector<Regione>& regioni() const { return regioni_; }

    // Image to wire: `filo` receives dimensioneFilo() bytes.
    std::vector<uint8_t> versoFilo(std::span<const uint8_t> blocco) const;
    void versoFilo(std::span<const uint8_t> blocco, std::span<uint8_t> filo) const;
    // Wire to image: only the named fields change. `filo` must hold dimensioneFilo() bytes.
    void daFilo(std::span<const uint8_t> filo, std::span<uint8_t> blocco) const;
    // Wire to image for the beginning of a stream that arrives in chunks: only the values that
    // lie wholly within `filo` are stored.
    void daFiloParziale(std::span<const uint8_t> filo, std::span<uint8_t> blocco) const;

  private:
    std::vector<Regione> regioni_;
    size_t dimFilo_ = 0;
    size_t estensione_ = 0;
};

// The wire layout of one input (Linea, 84 bytes), the same on both panels.
inline constexpr const char* kTracciatoLinea = "u8, u8, u32, 32*u8, 13*u16, 4*u8, 4*u16, 4*u8, u16";

// Layout checks for the tables: throws std::logic_error on a mistake in a table.
void verificaTabella(bool condizione, std::string_view cosa);

}  // namespace talven
