#pragma once
// One event record exactly as the panel sends it (12 bytes), and its unpacking. The document and
// the ".evn" file keep the bytes unchanged; every decoder works on the unpacked fields.

#include <array>
#include <cstdint>

namespace talven {

struct Evento {
    std::array<uint8_t, 12> byte{};
};

// The fields of one record. Bit 7 is the most significant bit of a byte.
struct CampiEvento {
    uint8_t giornoSettimana = 0;  // 0 lunedì .. 6 domenica; 7 = memory area without an event
    uint8_t giorno = 0;           // 1..31
    uint8_t mese = 0;             // 1..12
    uint8_t anno = 0;             // 0..99 (seven bits on the wire)
    uint8_t ora = 0;              // 0..23
    uint8_t minuti = 0;           // 0..59
    uint8_t secondi = 0;          // 0..59 (six bits on the wire)
    uint8_t parametroBreve = 0;   // 4 bits: a terminal, or the line of an expansion
    uint8_t codice = 0;           // 1..165; 0 and 255 mark an empty area
    uint8_t parametro1 = 0;
    uint8_t parametro2 = 0;
    uint32_t parametroLungo = 0;  // little-endian in bytes 8..11
};

// Pure function of the 12 bytes.
CampiEvento scompattaEvento(const Evento& e);

// The inverse, for tests and tools that build records (fields are masked to their widths).
Evento componiEvento(const CampiEvento& c);

}  // namespace talven
