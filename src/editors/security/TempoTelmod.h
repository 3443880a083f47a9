#pragma once
// When the Telmod board of a Vestra transmits its events: the u16 `tempoTrasmissioneTelmod`
// (ProgVestra 112154, edited in the box "Trasmissione eventi Telmod" of the Vestra
// miscellaneous settings), its text, and the two choosers that set it.
//
// Bit 15 is tested first:
//   bit 15, daily:  bits 0..13 = minutes after midnight (0..1439), text "HH:MM";
//   bit 14, weekly: bits 0..13 = day × 1440 + minutes, day 0 = Monday, text as a time of week;
//   neither, timed: a delay of 0..10080 minutes, text "n minuti".
//
// The choosers are registered by name for any editor (app/ui/Registro.h, registraScelta):
//   "periodoTelmod" (`CDialogPeriodoTelmod`, daily and weekly): RichiestaScelta::valore is the
//       whole u16 as stored, whose mode bit says daily (15) or weekly (14); the answer is the
//       same mode bits with the new bits 0..13.
//   "ritardoTelmod" (`CDialogRitardoTelmod`, timed): valore is the delay in minutes; the answer
//       is the new delay, 0..10080.

#include <cstdint>
#include <string>

#include "editors/pattern/ModelloScelta.h"

namespace talven::editors {

inline constexpr uint16_t kTrasmissioneGiornaliera = 0x8000;
inline constexpr uint16_t kTrasmissioneSettimanale = 0x4000;
inline constexpr uint16_t kBitPeriodoTelmod = 0x3FFF;
inline constexpr int kRitardoMassimoTelmod = 10080;
// A day of the weekly mode.
inline constexpr unsigned kMinutiGiornoTelmod = 1440;

inline constexpr const char* kSceltaPeriodoTelmod = "periodoTelmod";
inline constexpr const char* kSceltaRitardoTelmod = "ritardoTelmod";

enum class ModoTrasmissioneTelmod { Temporizzata, Giornaliera, Settimanale };
ModoTrasmissioneTelmod modoTrasmissioneTelmod(uint16_t tempo);

// "HH:MM" (daily), "martedì   08:05" (weekly) or "90 minuti" (timed).
std::string testoTempoTrasmissioneTelmod(uint16_t tempo);

// "Periodo di trasmissione Telmod": "Ore" 0..23, "Minuti" 0..59 and, weekly only, "Giorno".
class ModelloPeriodoTelmod : public ModelloScelta {
  public:
    // `tempo`: the u16 as stored; its mode bit says daily or weekly.
    explicit ModelloPeriodoTelmod(uint16_t tempo);
    bool settimanale() const { return settimanale_; }
    bool abilitato(const DefCampo& c) const override;
    // After OK: the mode bits as given with day × 1440 (weekly) + hours × 60 + minutes.
    uint16_t tempo() const;

  private:
    uint16_t originale_;
    bool settimanale_;
};

// "Ritardo di trasmissione TELMOD": "Ritardo" 0..10080 "minuti".
class ModelloRitardoTelmod : public ModelloScelta {
  public:
    explicit ModelloRitardoTelmod(uint16_t minuti);
    // After OK: the delay in minutes.
    uint16_t minuti() const;
};

}  // namespace talven::editors
