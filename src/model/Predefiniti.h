#pragma once
// Factory values of the image, held as tables of (offset, width, value, count), and the record
// resets that ripristina and the editors' "Default" buttons share.

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/DocumentoTalven.h"

namespace talven {

// One default: `conteggio` consecutive fields of `larghezza` bytes (1, 2 or 4), each `valore`;
// or, when `testo` is set, a text of `conteggio` characters padded with spaces.
struct Predefinito {
    uint32_t offset;
    uint8_t larghezza;
    uint32_t valore;
    uint32_t conteggio = 1;
    const char* testo = nullptr;
};

// Lays `voci` into the bytes at `base` (a block or a record).
void applicaPredefiniti(uint8_t* base, size_t dimensione, std::span<const Predefinito> voci);

// Whole-record resets, for ripristina and any editor that restores a whole record. Every byte
// no default names becomes 0 (the two unused bytes of a `Linea` are left alone). `vestra` picks
// the model where the values differ.
void ripristinaCodice(uint8_t* record, bool primoUtente);
void ripristinaLinea(uint8_t* record, bool vestra);
void ripristinaGruppo(uint8_t* record);
void ripristinaEspansioneInput(uint8_t* record, bool vestra);
void ripristinaEspansioneOutput(uint8_t* record, bool vestra);
void ripristinaTerminale(Terminale& t);
void ripristinaSirena(Sirena& s);
void ripristinaModuloArc(ModuloArc& m);
void ripristinaTerminaleOrizzonte(TerminaleOrizzonte& t);

// Whole-block resets, same rule.
void ripristinaProgKorval(ProgKorval& p);
void ripristinaProgVestra(ProgVestra& p);
void ripristinaRadioVolan(RadioVolan& r);
void ripristinaProgTelmod(ProgTelmod& t);
void ripristinaComunicatore(Comunicatore& c);

}  // namespace talven
