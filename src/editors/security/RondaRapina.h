#pragma once
// The patrol and robbery function (`RondaRapina`): 32 triggers from a user code and 32 from an
// input, each switching a panel output and re-arming it after a time. The summary
// `CDialogRondaRapina` lists both kinds; `CDialogRondaDaCodice` and `CDialogRondaDaInput` edit
// one trigger; the sections "patrol-robbery-codes" and "patrol-robbery-inputs". These dialogs
// keep their Italian texts in English too.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloEditore.h"
#include "editors/pattern/ModelloRiassunto.h"
#include "editors/pattern/Sezione.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

inline constexpr int kNumeroAbbinamentiRonda = 32;
inline constexpr const char* kTitoloRondaRapina = "Funzione ronda / rapina";
inline constexpr const char* kTitoloRondaDaCodice = "Abbinamento codice a ronda / rapina";
inline constexpr const char* kTitoloRondaDaInput = "Abbinamento input a ronda / rapina";

// Trigger `k` (1-based) of each kind. The code number takes 0..100 on Korval (its users) and
// 0..2000 on Vestra.
DefEditore definizioneRondaDaCodice(const Pannello& p, int k);
DefEditore definizioneRondaDaInput(const Pannello& p, int k);

// The two lists of the summary. A code number beyond the panel's users, and an input that is
// neither a main-board input nor an input of an expansion the document holds, show the name
// "sconosciuto" (nothing is read beyond its table).
class RiassuntoRonda : public ModelloRiassunto {
  public:
    enum Tipo { DaCodice, DaInput };
    RiassuntoRonda(Tipo tipo, const Immagine& immagine, UserChannel& canale,
                   std::function<void()> segnaModificato);
    std::string riga(int k) const override;

  private:
    std::string nomeUtente(int numero) const;
    std::string nomeInput(uint16_t riferimento) const;
    Tipo tipo_;
};

std::unique_ptr<ModelloEditore> apriRondaDaCodice(DocumentoTalven& doc, int k,
                                                  std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriRondaDaInput(DocumentoTalven& doc, int k,
                                                 std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoRonda> apriRiassuntoRonda(RiassuntoRonda::Tipo tipo, DocumentoTalven& doc,
                                                   UserChannel& canale,
                                                   std::function<void()> segnaModificato);

void aggiungiSezioniRondaRapina(std::vector<Sezione>& sezioni);

}  // namespace talven::editors
