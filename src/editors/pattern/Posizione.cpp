/*
 * Builds and queries Posizione values. The factory functions set the form and fields, and at
 * refuses widths other than 1, 2 or 4. bits narrows a number to a mask, and massimo derives the
 * largest value a field can store. aggiungiImpronta marks in an Impronta the exact bits of each
 * byte that one item's field occupies, following its form, byte order and mask.
 */
#include "editors/pattern/Posizione.h"

#include <bit>

namespace talven::editors {

const char* nomeArea(Area a) {
    static constexpr const char* kNomi[] = {
        "Principale", "ProgKorval",         "ProgVestra",       "Comunicatore", "RadioVolan",
        "ProgTelmod", "EspansioneInput",    "EspansioneOutput", "Terminale",    "Sirena",
        "ModuloArc",  "TerminaleOrizzonte", "Documento",
    };
    // Indexed by the enum value, so kNomi must list the names in the enum's order.
    return kNomi[size_t(a)];
}

Posizione at(uint32_t offset, uint32_t larghezza, uint32_t passo) {
    // A number is 1, 2 or 4 bytes wide: anything else is a mistake in a declaration.
    if (larghezza != 1 && larghezza != 2 && larghezza != 4)
        throw std::invalid_argument("a number field is 1, 2 or 4 bytes wide, not " +
                                    std::to_string(larghezza));
    Posizione p;
    p.offset = offset;
    p.larghezza = larghezza;
    p.passo = passo;
    return p;
}

Posizione byteA(uint32_t offset, uint32_t larghezza, uint32_t passo) {
    Posizione p;
    p.forma = Forma::Byte;
    p.offset = offset;
    p.larghezza = larghezza;
    p.passo = passo;
    return p;
}

Posizione nibble(uint32_t offset, uint32_t elemento, uint32_t passo) {
    Posizione p;
    p.forma = Forma::Nibble;
    p.offset = offset;
    p.elemento = elemento;
    p.passo = passo;
    return p;
}

Posizione bitTabella(uint32_t offset, uint32_t elemento, uint32_t passo) {
    Posizione p = nibble(offset, elemento, passo);
    p.forma = Forma::BitTabella;
    return p;
}

Posizione Posizione::bits(uint32_t m) const {
    if (forma != Forma::Parola) throw std::invalid_argument("a bit field of a non-number");
    // The mask must be nonzero and fit the width: a 2-byte field refuses 0x10000, while a 4-byte
    // field takes any nonzero mask.
    if (m == 0 || (larghezza < 4 && (m >> (8 * larghezza)) != 0))
        throw std::invalid_argument("bit mask outside the field");
    Posizione p = *this;
    p.maschera = m;
    return p;
}

uint32_t Posizione::massimo() const {
    switch (forma) {
        case Forma::Nibble:
            return 0x0F;
        case Forma::BitTabella:
            return 1;
        case Forma::Byte:
            // Byte fields are raw bytes, not a number, so they have no maximum here.
            return 0;
        case Forma::Parola:
            break;
    }
    // The mask shifted down to bit 0: mask 0x0F0 gives 15.
    if (maschera) return maschera >> std::countr_zero(maschera);
    // Width 4 is handled apart because shifting 1u by 32 is undefined; width 2 gives 0xFFFF.
    return larghezza == 4 ? 0xFFFFFFFFu : (1u << (8 * larghezza)) - 1;
}

void aggiungiImpronta(Impronta& impronta, const Posizione& p, int indice) {
    auto segna = [&](uint32_t offset, uint8_t bit) { impronta.segna({p.area, offset}, bit); };
    switch (p.forma) {
        case Forma::Nibble: {
            uint32_t k = p.elementoDi(indice);
            // Element 5 is odd, so it marks the high nibble 0xF0 of byte offset+2.
            segna(p.offset + k / 2, k % 2 ? 0xF0 : 0x0F);
            return;
        }
        case Forma::BitTabella: {
            uint32_t k = p.elementoDi(indice);
            // Element 11 marks bit 3 (0x08) of byte offset+1.
            segna(p.offset + k / 8, uint8_t(1u << (k % 8)));
            return;
        }
        case Forma::Byte:
            for (uint32_t i = 0; i < p.larghezza; ++i) segna(p.indirizzo(indice) + i, 0xFF);
            return;
        case Forma::Parola:
            break;
    }
    uint32_t m = p.maschera ? p.maschera : 0xFFFFFFFFu;
    for (uint32_t i = 0; i < p.larghezza; ++i) {
        // Byte i holds bits 8i..8i+7 of the word in little-endian order, the mirror in big-endian.
        uint32_t peso = p.ordine == Ordine::LittleEndian ? i : p.larghezza - 1 - i;
        // Mask 0x0300 on 2 bytes, little-endian: byte 0 gets 0 and is skipped, byte 1 gets 0x03;
        // big-endian marks byte 0 instead.
        uint8_t bit = uint8_t(m >> (8 * peso));
        if (bit) segna(p.indirizzo(indice) + i, bit);
    }
}

}  // namespace talven::editors
