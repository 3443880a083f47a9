#pragma once
// The Qt-free half of a summary dialog: one row per item of a section and the actions of its
// buttons ("Programma", "Default", "Default tutto", "Copia", "Copia su tutte"), with the section's
// own messages and captions. Every action that changes the image marks the document modified;
// the dialog then rebuilds the rows the action touched.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/UserChannel.h"
#include "editors/pattern/Messaggi.h"
#include "editors/pattern/Tracciato.h"

namespace talven::editors {

// The messages of a section, worded with its own noun.
struct TestiRiassunto {
    std::string nessunaSelezione;  // "Programma" or "Default" with no row selected
    std::string nessunCampione;    // sample number out of range
    std::string nessunaCopia;      // "Copia" with no row selected
    std::string confermaTutto;     // the question before "Default tutto"
    // "Default" with no row selected, when its message differs from "Programma"'s.
    std::string nessunaSelezioneRipristino = {};
};

// What a summary's list shows around its rows and which buttons it has, with their captions.
struct ConfigRiassunto {
    Didascalia programma = kProgramma;
    Didascalia ripristina = kDefault;
    Didascalia ripristinaTutto = kDefaultTutto;
    Didascalia copia = kCopia;
    Didascalia copiaSuTutte = kCopiaSuTutte;
    Didascalia campione = kCampione;  // the caption of the sample number
    bool conRipristina = true;
    bool conRipristinaTutto = true;
    bool conCopia = true;
    Didascalia intestazione{"", 0};  // a caption above the list ("Eventi timer")
    // The progress window while the list is built (shown only when building takes long enough
    // to be seen), and how many rows advance it by one step.
    Didascalia progresso{"", 0};
    int passoProgresso = 1;
    // After an action on one row, that row is scrolled to the top of the list.
    bool rigaInCima = false;
};

class ModelloRiassunto {
  public:
    // `immagine` holds the `numeroVoci` items laid out as `tracciato` says.
    ModelloRiassunto(const Immagine& immagine, int numeroVoci, Tracciato tracciato,
                     TestiRiassunto testi, UserChannel& canale,
                     std::function<void()> segnaModificato, ConfigRiassunto config = {});
    // Items in one block of the main image (tests, the input summaries).
    ModelloRiassunto(std::span<uint8_t> blocco, int numeroVoci, Tracciato tracciato,
                     TestiRiassunto testi, UserChannel& canale,
                     std::function<void()> segnaModificato, ConfigRiassunto config = {});
    virtual ~ModelloRiassunto() = default;

    int numeroVoci() const { return numeroVoci_; }
    const ConfigRiassunto& config() const { return config_; }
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
    const Immagine& immagine() const { return immagine_; }
    UserChannel& canale() { return canale_; }
    // Hooks for sections whose default or copy is more than the layout's data.
    virtual void ripristinaVoce(int indice);
    virtual void copiaVoce(int da, int a);
    // After "Copia" (`a` the target) or "Copia su tutte" (`a` = -1) copied item `da`: what the
    // section tells the person about it.
    virtual void copiato(int /*da*/, int /*a*/) {}

  private:
    bool rifiuta(const std::string& testo);
    bool rigaValida(int riga) const { return riga >= 0 && riga < numeroVoci_; }
    bool campioneValido(int campione) const { return campione >= 1 && campione <= numeroVoci_; }

    Immagine immagine_;
    int numeroVoci_;
    Tracciato tracciato_;
    TestiRiassunto testi_;
    UserChannel& canale_;
    std::function<void()> segnaModificato_;
    ConfigRiassunto config_;
};

// The sample number as typed: a number, or 0 for anything that is not one.
int numeroCampione(const std::string& testo);

}  // namespace talven::editors
