#pragma once
// The bits of the input and output references and of the allowed-kinds masks, and the text of an
// output field by its form.

#include <cstdint>
#include <string>

#include "editors/pattern/Campo.h"

namespace talven::editors {

// Output references and allowed-kinds masks.
inline constexpr uint16_t kBitScheda = 0x003F;  // main-board outputs 1..6
inline constexpr uint16_t kBitArc = 0x1000;     // one Arc module
inline constexpr uint16_t kBitIbra = 0x2000;    // outputs of an input expansion
inline constexpr uint16_t kBitSirene = 0x4000;  // sirens 1..8
inline constexpr uint16_t kBitUtra = 0x8000;    // one output of an output expansion

// Input references and the input chooser's mask.
inline constexpr uint16_t kInputScheda = 0x001F;  // main-board input 1..16 (mask bits 0..4)
inline constexpr uint16_t kInputArc = 0x4000;
inline constexpr uint16_t kInputIbra = 0x8000;

// The text of a reference field: the multi-output form, the panel form of the document's panel,
// the outputs of the input's own expansion, or an input reference.
std::string testoOutput(FormatoRiferimento formato, uint16_t riferimento, const Pannello& p);

}  // namespace talven::editors
