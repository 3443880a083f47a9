#pragma once
// Sets of the communicator's twenty telephone numbers ("Numeri abbinati ..."): three bytes of the
// communicator block, numbers 1..8 in bits 0..7 of the first byte, 9..16 in the second, 17..20
// in bits 0..3 of the third. The bytes are taken in order, so the set is read as the low 20 bits
// of a little-endian word (the block's big-endian numbers do not apply: it is no number).
//
// An editor declares a set as a choice field (numeriAbbinati) whose chooser "abbinamentoNumeri"
// (`CDialogAbbinamentoNumeri`, "Scelta numeri abbinati") stores it into the document at once.
// Two dialogs that a button of an editor opens work on the editor's own set fields:
//   "abbinamentoNumeri" on the field kCampoNumeriConnessione (the GPRS connection's set);
//   "abbinamentoNumeriSopravvivenza" (`CDialogAbbinamentoNumeriSopravvivenza`) on the fields
//   kCampoSopravvivenzaStandard and kCampoSopravvivenzaRing.

#include <cstdint>
#include <string>

#include "editors/pattern/Campo.h"
#include "editors/pattern/ModelloScelta.h"

namespace talven::editors {

inline constexpr const char* kSceltaAbbinamentoNumeri = "abbinamentoNumeri";
inline constexpr const char* kDialogoAbbinamentoNumeri = "abbinamentoNumeri";
inline constexpr const char* kDialogoAbbinamentoNumeriSopravvivenza =
    "abbinamentoNumeriSopravvivenza";
inline constexpr const char* kCampoNumeriConnessione = "numeriConnessione";
inline constexpr const char* kCampoSopravvivenzaStandard = "sopravvivenzaStandard";
inline constexpr const char* kCampoSopravvivenzaRing = "sopravvivenzaRing";

inline constexpr int kNumeriComunicatore = 20;
inline constexpr uint32_t kTuttiINumeri = (1u << kNumeriComunicatore) - 1;

// The set at `offset` of the communicator block.
Posizione insiemeNumeri(uint32_t offset);

// A set shown as ".1.5.20" with a button captioned `pulsante` ("" = none: another button of the
// editor sets it); the chooser's OK stores it at once and marks the document modified.
DefCampo numeriAbbinati(std::string chiave, uint32_t offset, std::string didascalia, int id,
                        std::string pulsante);

// "Scelta numeri abbinati": check boxes "1" ... "20".
class ModelloAbbinamentoNumeri : public ModelloScelta {
  public:
    explicit ModelloAbbinamentoNumeri(uint32_t insieme);
    uint32_t insieme() const;  // after OK
};

// "Numeri abbinati alle funzioni di sopravvivenza": "Chiamata standard" and "Solo RING".
class ModelloAbbinamentoNumeriSopravvivenza : public ModelloScelta {
  public:
    ModelloAbbinamentoNumeriSopravvivenza(uint32_t standard, uint32_t ring);
    uint32_t standard() const;  // after OK
    uint32_t ring() const;
};

}  // namespace talven::editors
