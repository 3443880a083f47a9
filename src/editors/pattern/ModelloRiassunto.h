#pragma once
// The Qt-free half of a summary dialog: one row per item of a section and the actions of its
// buttons ("Programma", "Default", "Default tutto", "Copia", "Copia su tutte"), with the section's
// own messages. Every action that changes the image marks the document modified; the dialog then
// rebuilds its list from righe().

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/UserChannel.h"
#include "editors/pattern/Tracciato.h"

namespace talven::editors {

// The messages of a section, worded with its own noun.
struct TestiRiassunto {
    std::string nessunaSelezione;  // "Programma" or "Default" with no row selected
    std::string nessunCampione;    // sample number out of range
    std::string nessunaCopia;      // "Copia" with no row selected
    std::string confermaTutto;     // the question before "Default tutto"
};

class ModelloRiassunto {
  public:
    // `blocco` holds the `numeroVoci` items laid out as `tracciato` says.
    ModelloRiassunto(std::span<uint8_t> blocco, int numeroVoci, Tracciato tracciato,
                     TestiRiassunto testi, UserChannel& canale,
                     std::function<void()> segnaModificato);
    virtual ~ModelloRiassunto() = default;

    int numeroVoci() const { return numeroVoci_; }
    // Row texts, columns separated by tabs.
    virtual std::string riga(int indice) const = 0;
    std::vector<std::string> righe() const;

    // The actions. `riga` is the selected row (0-based, -1 = none); `campione` the 1-based number
    // typed beside "Copia" (anything that is not 1..numeroVoci is refused). Each returns true when
    // it went ahead; a refusal shows its message and changes nothing.
    bool programma(int riga);  // true: open the editor on that row
    bool ripristina(int riga);
    bool ripristinaTutto();
    bool copia(int campione, int riga);
    bool copiaSuTutte(int campione);

  protected:
    std::span<uint8_t> blocco() const { return blocco_; }
    // Hooks for sections whose default or copy is more than the layout's data.
    virtual void ripristinaVoce(int indice);
    virtual void copiaVoce(int da, int a);

  private:
    bool rifiuta(const std::string& testo);
    bool rigaValida(int riga) const { return riga >= 0 && riga < numeroVoci_; }
    bool campioneValido(int campione) const { return campione >= 1 && campione <= numeroVoci_; }

    std::span<uint8_t> blocco_;
    int numeroVoci_;
    Tracciato tracciato_;
    TestiRiassunto testi_;
    UserChannel& canale_;
    std::function<void()> segnaModificato_;
};

// The sample number as typed: a number, or 0 for anything that is not one.
int numeroCampione(const std::string& testo);

}  // namespace talven::editors
