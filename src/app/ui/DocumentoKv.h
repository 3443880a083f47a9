#pragma once
// The open configuration document: its image (DocumentoTalven) with the file it came from, its
// modified state and its undo history. Editors reach the image through modello() and mark the
// document modified with segnaModificato() when they change it: that mark opens a step of the
// history, recorded (what changed since the last step, named after the window the change was
// made in) as soon as the event loop runs again. Every recorded, undone or redone step refreshes
// every view of the document.

#include <cstdint>
#include <memory>

#include "app/ui/Documento.h"
#include "model/DocumentoTalven.h"
#include "model/StoriaModifiche.h"

namespace talven {

namespace editors {
class IndiceRicerca;
}

class DocumentoKv : public Documento {
    Q_OBJECT
  public:
    DocumentoKv();
    ~DocumentoKv() override;

    DocumentoTalven& modello() { return *modello_; }
    const DocumentoTalven& modello() const { return *modello_; }

    bool nuovo() override;
    bool carica(const QString& percorso, QString& errore) override;
    bool salva(const QString& percorso, QString& errore) override;
    uint32_t codiceFile() const override { return modello_->codiceFile; }
    QWidget* creaVista(QWidget* genitore) override;
    bool comandoDisponibile(int id) const override;
    void eseguiComando(int id, QWidget* vista) override;

    bool annullabile() const override;
    bool ripetibile() const override;
    QString daAnnullare() const override;
    QString daRipetere() const override;
    void annulla() override;
    void ripeti() override;

    // Records the change in progress now, instead of when the event loop runs again.
    void concludiModifica();
    const StoriaModifiche& storia() const { return *storia_; }
    // Grows whenever the document's data change (a recorded step, an undo, every refresh of the
    // views): what the search index is kept for.
    uint64_t versione() const { return versione_; }
    // The search index of the document as it is now, in the language of now: built at the first
    // search after a change and kept until the next.
    const editors::IndiceRicerca& indiceRicerca();

  protected:
    void modificaIniziata() override;
    void salvato() override;

  private:
    void dopoStoria();

    std::unique_ptr<DocumentoTalven> modello_;
    std::unique_ptr<StoriaModifiche> storia_;
    bool inCorso_ = false;
    QString nomeInCorso_;
    uint64_t versione_ = 0;
    std::unique_ptr<editors::IndiceRicerca> indice_;
    uint64_t versioneIndice_ = 0;
    unsigned linguaIndice_ = 0;
};

}  // namespace talven
