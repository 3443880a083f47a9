#pragma once
// The Volan wireless channels of a Korval panel (160 records of 80 bytes at the start of
// `RadioVolan`, with per-channel tables further on): the summary `CDialogRiassuntoCanali`,
// opened from the radio functions, and the channel editor `CDialogCanaleVolan`.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/ModelloRiassunto.h"
#include "editors/pattern/Sezione.h"
#include "editors/pattern/Tracciato.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr int kNumeroCanaliVolan = 160;
inline constexpr const char* kTitoloRiassuntoCanali = "Riassunto canali Volan";
inline constexpr const char* kTitoloCanaleVolan = "Programmazione canale Volan";

// `canale` is 1..160.
DefEditore definizioneCanaleVolan(int canale);
// What "Default" lays (the record's fields; the per-channel tables stay) and what "Copia" moves
// (the whole record, its siren byte, its two bytes no editor owns and its contact names).
Tracciato tracciatoCanaliVolan();

class RiassuntoCanali : public ModelloRiassunto {
  public:
    RiassuntoCanali(const Immagine& immagine, UserChannel& canale,
                    std::function<void()> segnaModificato);
    // Number, name, "canale Volan", activation, state, groups; tab-separated.
    std::string riga(int indice) const override;
};

std::unique_ptr<ModelloEditore> apriCanaleVolan(DocumentoTalven& doc, int canale,
                                                std::function<void()> segna);
std::unique_ptr<RiassuntoCanali> apriRiassuntoCanali(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segna);

// "volan" (Korval, channels 1..160).
void aggiungiSezioniCanaliVolan(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
