#pragma once
// The output editors and summaries over a configuration document: `CDialogOutputKV` and
// `CDialogRiassuntoOutputsKV` on the main board, `CDialogOutputIbra` and
// `CDialogRiassuntoOutputsIbra` on the input expansion chosen in the main view,
// `CDialogOutputUtra` and `CDialogRiassuntoOutputsUtra` on the output expansion chosen there.

#include <functional>
#include <memory>
#include <vector>

#include "editors/pattern/Sezione.h"
#include "editors/security/Uscite.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

class RiassuntoUscite : public ModelloRiassunto {
  public:
    RiassuntoUscite(Uscite u, const Immagine& immagine, UserChannel& canale,
                    std::function<void()> segnaModificato);
    // Number and working (on Korval with "  abbinato a gruppi" when the output has groups, then
    // the output's annotation); for an output expansion, number, function and annotation.
    std::string riga(int indice) const override;

  protected:
    void ripristinaVoce(int indice) override;

  private:
    Uscite uscite_;
    DefEditore def_;
};

// "outputs" (1..6), "expansion-outputs" (input expansion / output) and
// "output-expansion-outputs" (output expansion / output).
void aggiungiSezioniUscite(std::vector<Sezione>& sezioni);
void aggiungiSezioniUsciteEspansioni(std::vector<Sezione>& sezioni);

// The editors and summaries on a document. `uscita` is 1-based; `espansione` the 1-based number
// the main view accepted (a number the panel does not take is refused with std::out_of_range).
std::unique_ptr<ModelloEditore> apriUscitaKV(DocumentoTalven& doc, int uscita,
                                             std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriUscitaIbra(DocumentoTalven& doc, int espansione, int uscita,
                                               std::function<void()> segnaModificato);
std::unique_ptr<ModelloEditore> apriUscitaUtra(DocumentoTalven& doc, int espansione, int uscita,
                                               std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoUscite> apriRiassuntoUsciteKV(DocumentoTalven& doc, UserChannel& canale,
                                                       std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoUscite> apriRiassuntoUsciteIbra(DocumentoTalven& doc, int espansione,
                                                         UserChannel& canale,
                                                         std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoUscite> apriRiassuntoUsciteUtra(DocumentoTalven& doc, int espansione,
                                                         UserChannel& canale,
                                                         std::function<void()> segnaModificato);

}  // namespace talven::editors
