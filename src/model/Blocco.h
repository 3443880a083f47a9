#pragma once
// A block of the configuration image: a fixed number of bytes whose multi-byte fields are
// little-endian, addressed by their byte offset. Record tables are arrays of such blocks, with the
// record the editor opened from the main view as their current record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/Bytes.h"

namespace talven {

template <size_t N>
struct Blocco {
    static constexpr size_t kDimensione = N;

    std::array<uint8_t, N> byte{};

    uint8_t* dati() { return byte.data(); }
    const uint8_t* dati() const { return byte.data(); }
    static constexpr size_t dimensione() { return N; }

    uint8_t leggi8(size_t offset) const { return byte[verifica(offset, 1)]; }
    uint16_t leggi16(size_t offset) const { return leggiLE16(&byte[verifica(offset, 2)]); }
    uint32_t leggi32(size_t offset) const { return leggiLE32(&byte[verifica(offset, 4)]); }
    // Width 1, 2 or 4.
    uint32_t leggi(size_t offset, int larghezza) const {
        return leggiLE(&byte[verifica(offset, size_t(larghezza))], larghezza);
    }

    void scrivi8(size_t offset, uint8_t v) { byte[verifica(offset, 1)] = v; }
    void scrivi16(size_t offset, uint16_t v) { scriviLE16(&byte[verifica(offset, 2)], v); }
    void scrivi32(size_t offset, uint32_t v) { scriviLE32(&byte[verifica(offset, 4)], v); }
    void scrivi(size_t offset, int larghezza, uint32_t v) {
        scriviLE(&byte[verifica(offset, size_t(larghezza))], larghezza, v);
    }

    // The raw bytes of a fixed-length text (Windows-1252, no terminator).
    std::string testo(size_t offset, size_t lunghezza) const {
        verifica(offset, lunghezza);
        return std::string(reinterpret_cast<const char*>(&byte[offset]), lunghezza);
    }
    // Writes a fixed-length text: cut to `lunghezza`, padded with `riempimento`.
    void scriviTesto(size_t offset, size_t lunghezza, std::string_view testo,
                     char riempimento = ' ') {
        verifica(offset, lunghezza);
        for (size_t i = 0; i < lunghezza; ++i)
            byte[offset + i] = uint8_t(i < testo.size() ? testo[i] : riempimento);
    }

    // Sets `lunghezza` bytes from `offset` to `valore`.
    void riempi(size_t offset, size_t lunghezza, uint8_t valore) {
        verifica(offset, lunghezza);
        for (size_t i = 0; i < lunghezza; ++i) byte[offset + i] = valore;
    }

    bool operator==(const Blocco&) const = default;

  private:
    // Offsets come from the program, never from a file: a wrong one is a programming error.
    static size_t verifica(size_t offset, size_t larghezza) {
        if (offset > N || larghezza > N - offset)
            throw std::out_of_range("offset " + std::to_string(offset) + " outside a block of " +
                                    std::to_string(N) + " bytes");
        return offset;
    }
};

// A table of `C` records of `R` bytes, record 1 first. `recordCorrente` is the 0-based record
// the main view chose before opening an editor.
template <size_t R, size_t C>
struct Tabella {
    using Record = Blocco<R>;
    static constexpr size_t kDimensioneRecord = R;
    static constexpr size_t kCapacita = C;

    std::array<Record, C> record{};
    size_t recordCorrente = 0;

    static constexpr size_t capacita() { return C; }
    Record& operator[](size_t i) { return record.at(i); }
    const Record& operator[](size_t i) const { return record.at(i); }
    Record& corrente() { return record.at(recordCorrente); }
    const Record& corrente() const { return record.at(recordCorrente); }

    auto begin() { return record.begin(); }
    auto end() { return record.end(); }
    auto begin() const { return record.begin(); }
    auto end() const { return record.end(); }

    // Compares the records only; the current record is a view choice, not content.
    bool operator==(const Tabella& altra) const { return record == altra.record; }
};

}  // namespace talven
