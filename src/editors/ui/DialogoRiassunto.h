#pragma once
// The summary dialog of the pattern: one row per item of a section, its columns taken from the
// model's tab-separated row text, and the buttons "Programma" (or a double click), "Default",
// "Default tutto", the sample number with "Copia" and "Copia su tutte", and "Chiudi". After every
// action that changed the image the list is rebuilt from it.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "editors/pattern/ModelloRiassunto.h"
#include "editors/ui/CanaleFinestra.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace talven::editors {

class DialogoRiassunto : public QDialog {
    Q_OBJECT
  public:
    // `apriEditore` opens the editor of a row (0-based) and returns after it closed.
    // `etichetta`/`valore`: an optional read-only line at the top ("Ibo / Ibra" 3).
    // The model talks to the person through `canale`, which the dialog takes over and points
    // at itself.
    DialogoRiassunto(std::unique_ptr<ModelloRiassunto> modello,
                     std::unique_ptr<CanaleFinestra>&& canale, const std::string& titolo,
                     std::function<void(int riga)> apriEditore, QWidget* genitore = nullptr,
                     const std::string& etichetta = {}, const std::string& valore = {});

    QTreeWidget* lista() const { return lista_; }
    QLineEdit* campione() const { return campione_; }
    QPushButton* pulsante(const char* italiano) const;
    // The row texts as shown, columns joined by tabs.
    QStringList righe() const;
    int rigaSelezionata() const;
    void selezionaRiga(int riga);

    void programma();
    void ripristina();
    void ripristinaTutto();
    void copia();
    void copiaSuTutte();
    void ricostruisci();

  private:
    std::unique_ptr<CanaleFinestra> canale_;
    std::unique_ptr<ModelloRiassunto> posseduto_;
    ModelloRiassunto& modello_;
    std::function<void(int)> apriEditore_;
    QTreeWidget* lista_;
    QLineEdit* campione_;
};

}  // namespace talven::editors
