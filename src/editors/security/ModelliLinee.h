#pragma once
// The input editors and summaries over a configuration image: `CDialogLineaKV` and
// `DialogRiassuntoLineeKV` on the main board, `CDialogLineaIbra` and `CDialogRiassuntoLineeIbra`
// on the input expansion chosen in the main view.

#include <functional>
#include <memory>

#include "editors/pattern/Sezione.h"
#include "editors/security/Linee.h"

namespace talven {
class DocumentoTalven;
}

namespace talven::editors {

// The rules an input editor adds to its fields: on Korval the command activation modes enable,
// disable and relabel controls, and choosing a command mode sets "Inerzialità anomalia" to 2.
class ModelloLinea : public ModelloEditore {
  public:
    ModelloLinea(Disposizione d, DefEditore def, const Immagine& immagine, int indice,
                 std::function<void()> segnaModificato);

    bool abilitato(const DefCampo& c) const override;
    bool riquadroAbilitato(const std::string& riquadro) const override;
    std::string etichetta(const DefCampo& c) const override;
    void cambiato(const std::string& chiave) override;
    uint32_t maschera(const DefCampo& c, uint32_t dichiarata) const override;

    // The activation code when it selects a command mode (Korval, 5..14), else -1. The loaded
    // code counts even when the list of the current language cannot show it.
    int modoComando() const;

  private:
    Disposizione disposizione_;
};

class RiassuntoLinee : public ModelloRiassunto {
  public:
    RiassuntoLinee(Disposizione d, const Immagine& immagine, UserChannel& canale,
                   std::function<void()> segnaModificato);
    // Number, name, type, activation, state, and on Korval the group set; tab-separated.
    std::string riga(int indice) const override;

  private:
    Disposizione disposizione_;
    DefEditore def_;
};

// The input sections of the command line and the reports: "inputs" (1..16) and
// "expansion-inputs" (expansion/input).
void aggiungiSezioniLinee(std::vector<Sezione>& sezioni);

// The editors and summaries on a document. `input` is 1..16; `espansione` the 1-based number the
// main view accepted. The block is the panel's own: the main image or the expansion record.
std::unique_ptr<ModelloLinea> apriLineaKV(DocumentoTalven& doc, int input,
                                          std::function<void()> segnaModificato);
std::unique_ptr<ModelloLinea> apriLineaIbra(DocumentoTalven& doc, int espansione, int input,
                                            std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoLinee> apriRiassuntoLineeKV(DocumentoTalven& doc, UserChannel& canale,
                                                     std::function<void()> segnaModificato);
std::unique_ptr<RiassuntoLinee> apriRiassuntoLineeIbra(DocumentoTalven& doc, int espansione,
                                                       UserChannel& canale,
                                                       std::function<void()> segnaModificato);

}  // namespace talven::editors
