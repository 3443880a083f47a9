#pragma once
// The summary dialog of the pattern: one or more lists, one row per item of a section (columns
// taken from the model's tab-separated row text), each with its buttons "Programma" (or a double
// click), "Default", "Default tutto", the sample number with "Copia" and "Copia su tutte" (as the
// list's configuration names and keeps them), the dialog's own extra buttons, and "Chiudi".
// After an action on one row only that row is built again; after an action on every row, the
// whole list (with a progress window when that takes long enough to be seen).

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editors/pattern/ModelloRiassunto.h"
#include "editors/ui/CanaleFinestra.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace talven::editors {

// A button of a summary beyond the pattern's ("Varie Timer"): what it opens, and whether the
// lists are built again after it (not when it opens settings the lists do not show).
struct PulsanteRiassunto {
    Didascalia didascalia;
    std::function<void(QWidget* genitore)> apri;
    bool ricostruisce = true;
};

struct OpzioniRiassunto {
    std::string titolo;
    // An optional read-only line at the top ("Ibo / Ibra" 3).
    std::string etichetta;
    std::string valore;
    Didascalia chiudi = kChiudi;
    std::vector<PulsanteRiassunto> pulsanti;
    bool italiano = false;  // the dialog keeps its Italian texts with the English interface
};

class DialogoRiassunto : public QDialog {
    Q_OBJECT
  public:
    // `apriEditore(lista, riga)` opens the editor of a row (0-based) and returns after it closed.
    // The models talk to the person through `canale`, which the dialog takes over and points at
    // itself.
    DialogoRiassunto(std::vector<std::unique_ptr<ModelloRiassunto>> liste,
                     std::unique_ptr<CanaleFinestra>&& canale, OpzioniRiassunto opzioni,
                     std::function<void(int lista, int riga)> apriEditore,
                     QWidget* genitore = nullptr);
    // One list.
    DialogoRiassunto(std::unique_ptr<ModelloRiassunto> modello,
                     std::unique_ptr<CanaleFinestra>&& canale, const std::string& titolo,
                     std::function<void(int riga)> apriEditore, QWidget* genitore = nullptr,
                     const std::string& etichetta = {}, const std::string& valore = {});
    ~DialogoRiassunto() override;

    QTreeWidget* lista(int k = 0) const;
    QLineEdit* campione(int k = 0) const;
    QPushButton* pulsante(const char* italiano, int lista = 0) const;
    // The row texts as shown, columns joined by tabs.
    QStringList righe(int k = 0) const;
    int rigaSelezionata(int k = 0) const;
    void selezionaRiga(int riga, int k = 0);

    void programma(int k = 0);
    void ripristina(int k = 0);
    void ripristinaTutto(int k = 0);
    void copia(int k = 0);
    void copiaSuTutte(int k = 0);
    void ricostruisci(int k = 0);
    void aggiornaRiga(int riga, int k = 0);

  private:
    struct Elenco;
    QWidget* creaElenco(int k);

    std::unique_ptr<CanaleFinestra> canale_;
    std::vector<std::unique_ptr<Elenco>> elenchi_;
    std::function<void(int, int)> apriEditore_;
    bool italiano_;
};

}  // namespace talven::editors
