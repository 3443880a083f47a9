#pragma once
// Where a field lives in the configuration image: which block, where in it for item `indice`,
// how wide, in which byte order, and which bits of the word (or which nibble or bit of a table)
// hold it. Field kinds never address bytes themselves: they read and write through a Posizione.

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "editors/pattern/Impronta.h"

namespace talven::editors {

// The blocks of the image. `Principale` is the main image of the document's panel (ProgKorval on
// Korval, ProgVestra on Vestra); the peripheral areas are the current record of their table.
enum class Area : uint8_t {
    Principale,
    ProgKorval,
    ProgVestra,
    Comunicatore,
    RadioVolan,
    ProgTelmod,
    EspansioneInput,
    EspansioneOutput,
    Terminale,
    Sirena,
    ModuloArc,
    TerminaleOrizzonte,
    // The document's members (panel type, file code, counts, boards fitted), at their places in
    // the header of a .kv file (model/MembriDocumento.h): no bytes of a block, each read and
    // written as a number straight from and to the member.
    Documento,
};

// The name of an area as `diff` lists it ("ProgKorval", "Comunicatore", ...).
const char* nomeArea(Area a);

enum class Ordine : uint8_t { LittleEndian, BigEndian };

// How the field's bits are laid out.
enum class Forma : uint8_t {
    Parola,      // a number of 1, 2 or 4 bytes, optionally a bit field of it (`maschera`)
    Byte,        // `larghezza` bytes taken as they are (texts, digit strings, addresses)
    Nibble,      // four-bit element `elemento` of a table at `offset`: low nibble of byte k / 2 for
                 // even k, high nibble for odd k
    BitTabella,  // bit `elemento` of a bit table at `offset`: bit k % 8 of byte k / 8
};

struct Posizione {
    Area area = Area::Principale;
    Forma forma = Forma::Parola;
    Ordine ordine = Ordine::LittleEndian;
    uint32_t offset = 0;
    uint32_t larghezza = 1;  // bytes (Parola, Byte)
    uint32_t passo = 0;     // bytes per item (Parola, Byte); elements per item (Nibble, BitTabella)
    uint32_t maschera = 0;  // Parola: the bits of the word that hold the value, 0 = all of them
    uint32_t elemento = 0;  // Nibble, BitTabella: the element of item 0

    // Modifiers, to write a declaration in one line: at(429, 20).in(Area::Comunicatore).
    Posizione in(Area a) const {
        Posizione p = *this;
        p.area = a;
        return p;
    }
    Posizione bigEndian() const {
        Posizione p = *this;
        p.ordine = Ordine::BigEndian;
        return p;
    }
    // The bits `m` of the word; the value is shifted down to bit 0.
    Posizione bits(uint32_t m) const;
    // The same field `n` bytes (Parola, Byte) or elements further on.
    Posizione piu(uint32_t n) const {
        Posizione p = *this;
        if (p.forma == Forma::Nibble || p.forma == Forma::BitTabella)
            p.elemento += n;
        else
            p.offset += n;
        return p;
    }

    // First byte of item `indice` (Parola, Byte).
    uint32_t indirizzo(int indice) const { return offset + uint32_t(indice) * passo; }
    // Element of item `indice` (Nibble, BitTabella).
    uint32_t elementoDi(int indice) const { return elemento + uint32_t(indice) * passo; }
    // Highest value the field can hold.
    uint32_t massimo() const;
};

// A number of 1, 2 or 4 bytes at `offset + item × passo`; any other width is refused.
Posizione at(uint32_t offset, uint32_t larghezza, uint32_t passo = 0);
// `larghezza` bytes taken as they are.
Posizione byteA(uint32_t offset, uint32_t larghezza, uint32_t passo = 0);
// Element `elemento` (plus `passo` per item) of a nibble table or of a bit table.
Posizione nibble(uint32_t offset, uint32_t elemento, uint32_t passo = 1);
Posizione bitTabella(uint32_t offset, uint32_t elemento, uint32_t passo = 1);

// Notes the bits of the image one field covers.
void aggiungiImpronta(Impronta& impronta, const Posizione& p, int indice);

}  // namespace talven::editors
