#pragma once
// The settings of one keypad terminal, kept in its 132-byte `Terminale` record: display
// (`CDialogDisplayKpd`), keypad with the Prisma options and icon keys (`CDialogTastieraKpd`),
// the two outputs (`CDialogOutputsKpd`) and the rest (`CDialogVarieKpd`). Each editor works on
// the terminal chosen in the main view; the Prisma controls exist on Korval only.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloDisplayKpd = "Caratteristiche display terminali";
inline constexpr const char* kTitoloTastieraKpd = "Caratteristiche terminali";
inline constexpr const char* kTitoloOutputsKpd = "Caratteristiche uscite terminali";
inline constexpr const char* kTitoloVarieKpd = "Settaggi vari terminali";

// The icons of the terminals' icon keys, code by code (0..30).
extern const std::array<VoceLista, 31> kIconeTerminale;

// `numero` is the 1-based terminal, shown read-only.
DefEditore definizioneDisplayKpd(int numero);
DefEditore definizioneTastieraKpd(int numero);
DefEditore definizioneOutputsKpd(int numero);
DefEditore definizioneVarieKpd(int numero);

// What the terminal editors do beyond their fields: a contrast stored as 255 opens as 12 and an
// icon stored as 255 opens as "nessuna icona", and OK stores what is shown.
class ModelloTerminale : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    void dopoCarica() override;
};

std::unique_ptr<ModelloEditore> apriDisplayKpd(DocumentoTalven& doc, int numero,
                                               std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriTastieraKpd(DocumentoTalven& doc, int numero,
                                                std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriOutputsKpd(DocumentoTalven& doc, int numero,
                                               std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriVarieKpd(DocumentoTalven& doc, int numero,
                                             std::function<void()> segna);

// "terminal-display", "terminal-keypad", "terminal-outputs" and "terminal-options", one item
// per terminal the panel takes.
void aggiungiSezioniTerminali(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
