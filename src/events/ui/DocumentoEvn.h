/*
 * Declares the event document, which owns the event memory and carries out the Documento
 * operations on it; nuovo creates the model, and the reading command overwrites it after a
 * successful reading.
 */
#pragma once
// The open event document: the event memory (DocumentoEventi) with its file and modified state.

#include <memory>

#include "app/ui/Documento.h"
#include "events/DocumentoEventi.h"

namespace talven {

class DocumentoEvn : public Documento {
    Q_OBJECT
  public:
    DocumentoEvn();
    ~DocumentoEvn() override;

    // Both accessors dereference modello_, which is empty until nuovo succeeds.
    DocumentoEventi& modello() { return *modello_; }
    const DocumentoEventi& modello() const { return *modello_; }

    bool nuovo() override;
    bool carica(const QString& percorso, QString& errore) override;
    bool salva(const QString& percorso, QString& errore) override;
    // The file code is the model's own, converted to uint32_t.
    uint32_t codiceFile() const override { return uint32_t(modello_->codiceFile); }
    QWidget* creaVista(QWidget* genitore) override;
    bool comandoDisponibile(int id) const override;
    void eseguiComando(int id, QWidget* vista) override;

  private:
    // Owned here; a successful reading moves a new event memory into the object it points to.
    std::unique_ptr<DocumentoEventi> modello_;
};

}  // namespace talven
