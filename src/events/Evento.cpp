/*
 * Unpacks a 12-byte event record into its fields and packs fields back. Bytes 0..4 hold weekday,
 * day, month, year, time and the short parameter as bit fields, bytes 5..7 are single bytes, and
 * bytes 8..11 are a little-endian word. Packing masks every field to its width, so for in-range
 * fields the two functions undo each other.
 */
#include "events/Evento.h"

#include "common/Bytes.h"

namespace talven {

CampiEvento scompattaEvento(const Evento& e) {
    const auto& b = e.byte;
    CampiEvento c;
    c.giornoSettimana = uint8_t(b[0] >> 5);
    c.giorno = uint8_t(b[0] & 0x1F);
    c.mese = uint8_t(b[1] >> 4);
    // The year straddles two bytes: its high four bits are the low nibble of byte 1 and its low
    // three bits the top of byte 2, so year 25 (0b0011001) gives nibble 0b0011 and top bits 0b001.
    c.anno = uint8_t(((b[1] & 0x0F) << 3) | (b[2] >> 5));
    c.ora = uint8_t(b[2] & 0x1F);
    c.minuti = uint8_t(b[3] >> 2);
    c.secondi = uint8_t(((b[3] & 0x03) << 4) | (b[4] >> 4));
    c.parametroBreve = uint8_t(b[4] & 0x0F);
    c.codice = b[5];
    c.parametro1 = b[6];
    c.parametro2 = b[7];
    c.parametroLungo = leggiLE32(&b[8]);
    return c;
}

Evento componiEvento(const CampiEvento& c) {
    Evento e;
    auto& b = e.byte;
    b[0] = uint8_t(((c.giornoSettimana & 0x07) << 5) | (c.giorno & 0x1F));
    b[1] = uint8_t(((c.mese & 0x0F) << 4) | ((c.anno >> 3) & 0x0F));
    b[2] = uint8_t(((c.anno & 0x07) << 5) | (c.ora & 0x1F));
    b[3] = uint8_t(((c.minuti & 0x3F) << 2) | ((c.secondi >> 4) & 0x03));
    b[4] = uint8_t(((c.secondi & 0x0F) << 4) | (c.parametroBreve & 0x0F));
    b[5] = c.codice;
    b[6] = c.parametro1;
    b[7] = c.parametro2;
    scriviLE32(&b[8], c.parametroLungo);
    return e;
}

}  // namespace talven
