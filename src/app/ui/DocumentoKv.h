#pragma once
// The open configuration document: its image (DocumentoTalven) with the file it came from and
// its modified state. Editors reach the image through modello() and mark the document modified
// with segnaModificato().

#include <memory>

#include "app/ui/Documento.h"
#include "model/DocumentoTalven.h"

namespace talven {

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

  private:
    std::unique_ptr<DocumentoTalven> modello_;
};

}  // namespace talven
