#pragma once
// Three small settings of the main view: what the programming declares about the installation's
// composition (`CDialogStatoSistema`, "Stato sistema", a view: which peripherals and on which
// RS485 bus), the speeds of the four serial ports of a Vestra (`CDialogRS232`), and how the
// Magnolia management system reaches the panel (`CDialogMagnolia`).

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloStatoSistema = "Stato sistema";
inline constexpr const char* kTitoloRs232 = "Seriali RS232";
inline constexpr const char* kTitoloMagnolia = "Gestione da MAGNOLIA";

DefEditore definizioneStatoSistema();
DefEditore definizioneRs232();
DefEditore definizioneMagnolia(const Pannello& p);

// On Korval the Magnolia mode is off (0) or on (any other code, shown as the second button and
// stored back as 1); the three buttons of the Vestra's other ports cannot be chosen there. A
// Vestra mode no button has shows the last button and is stored back as 15.
class ModelloMagnolia : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    void dopoCarica() override;
    bool voceAbilitata(const DefCampo& c, int64_t codice) const override;
    std::optional<ErroreCampo> validaRegole(UserChannel* canale) override;
};

std::unique_ptr<ModelloEditore> apriStatoSistema(DocumentoTalven& doc);
std::unique_ptr<ModelloEditore> apriRs232(DocumentoTalven& doc, std::function<void()> segna);
std::unique_ptr<ModelloEditore> apriMagnolia(DocumentoTalven& doc, std::function<void()> segna);

// "status" (both panels, read-only).
void aggiungiSezioniStatoSistema(std::vector<Sezione>& sezioni);
// "serial-ports" (Vestra).
void aggiungiSezioniRs232(std::vector<Sezione>& sezioni);
// "magnolia".
void aggiungiSezioniMagnolia(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
