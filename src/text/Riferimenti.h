#pragma once
// Input and output references (u16) shown as text.
//
// Input reference: 0 none; 1..16 main-board input; bit 15 expansion input (bits 8..11 input - 1,
// bits 0..7 expansion - 1); bit 14 Arc module (bits 0..7 module - 1).
// Output reference: 0 none; bits 0..5 main-board outputs 1..6; bit 15 one output-expansion
// output (as above); bit 13 outputs 1..6 of the input's own expansion (bits 0..5) or, in the
// panel form, one output of an input expansion (as bit 15); bit 12 one Arc module; bit 14 sirens
// 1..8 (bits 0..7).

#include <cstddef>
#include <cstdint>
#include <string>

namespace talven {

inline constexpr uint16_t kRifEspansioneOutput = 0x8000;
inline constexpr uint16_t kRifSirene = 0x4000;
inline constexpr uint16_t kRifEspansioneInput = 0x2000;
inline constexpr uint16_t kRifModuloArc = 0x1000;
inline constexpr uint16_t kRifUsciteScheda = 0x003F;

// Input reference bits.
inline constexpr uint16_t kRifInputEspansione = 0x8000;
inline constexpr uint16_t kRifInputArc = 0x4000;

// "3 Out 5": expansion number (bits 0..7, plus 1), " Out ", output number (bits 8..11, plus 1).
std::string testoEspUscita(uint16_t rif);
// "3 Input 5", as testoEspUscita.
std::string testoEspInput(uint16_t rif);

// A Korval input reference: "Arc n", "Ibo e Input i", "Kr input n", or the catalogue's "assente".
std::string testoRiferimentoInput(uint16_t rif);

// The multi-output form: "Uto/Utra e Out o", "Ibo/Ibra 12", "Arc n", "Sir 135", "Kr/Kv 16" or
// "assente".
std::string testoRiferimentoOutput(uint16_t rif);
// The panel form on a Korval: "Uto e Out o", "Ibo e Out o", "Arc n", "Sir 1", "Kr 2" or "assente".
std::string testoRiferimentoOutputKorval(uint16_t rif);
// The panel form on either panel: "Uto/Utra e Out o", "Ibo/Ibra e Out o", "Kr/Kv 12" or
// "assente".
std::string testoRiferimentoOutputPanel(uint16_t rif);

// The outputs of an input expansion: "Ibo/Ibra 12", or "assente" for 0.
std::string testoUsciteEspansione(uint8_t uscite);

// A timer action: its output (expansion output or main-board outputs) followed by " ATTIVA"
// (bit 14) or " DISATTIVA"; "assente" when it designates no output.
std::string testoAzioneTimer(uint16_t azione);

// "RS485-2" when bit n of the bit array is set, "RS485-1" otherwise.
std::string testoLineaRs485(const uint8_t* bit, size_t n);

}  // namespace talven
