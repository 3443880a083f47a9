#pragma once
// The user codes (`Codice`, one 40-byte record per user: 100 on Korval, 2000 on Vestra) and, on
// Korval, the two Tessel partial keys of each user: the editor of one user (`CDialogCodice`),
// the summary of all of them (`CDialogRiassuntoCodici`) and the section "codes".

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/ModelloRiassunto.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr const char* kTitoloCodice = "Programmazione codice utente";
inline constexpr const char* kTitoloRiassuntoCodici = "Riassunto codici utente";
// The refusal of a code another user already has.
inline constexpr const char* kCodiceGiaPresente = "Il codice digitato è già presente";
inline constexpr const char* kTitoloCodiceGiaPresente = "Registrazione non eseguibile";

// Users of the panel: 100 on Korval, 2000 on Vestra.
int numeroCodici(const Pannello& p);

// The fields of user `numero` (1-based) as `CDialogCodice` declares them.
DefEditore definizioneCodice(const Pannello& p, int numero);

// The rules of the user code editor: the Tessel box exists on Korval only, and a new code that
// another user of the panel already has is refused ("Il codice digitato è già presente"): the
// code keeps its old value and everything else is stored. Having no code is never a duplicate.
class ModelloCodice : public ModelloEditore {
  public:
    using ModelloEditore::ModelloEditore;
    bool riquadroAbilitato(const std::string& riquadro) const override;
    std::optional<ErroreCampo> validaRegole(UserChannel* canale) override;
};

// One row per user: number, then "appartenente a " with the name and what the user has.
class RiassuntoCodici : public ModelloRiassunto {
  public:
    RiassuntoCodici(const Immagine& immagine, UserChannel& canale,
                    std::function<void()> segnaModificato);
    std::string riga(int indice) const override;

  protected:
    // "Default" lays the factory values of the record (user 1 has the factory code).
    void ripristinaVoce(int indice) override;
    // A copy gives the target the sample's code too: the person is told that it is now shared.
    void copiato(int da, int a) override;
};

std::unique_ptr<ModelloCodice> apriCodice(DocumentoTalven& doc, int numero,
                                          std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoCodici> apriRiassuntoCodici(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segnaModificato);

// "codes": one item per user.
void aggiungiSezioniCodici(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
