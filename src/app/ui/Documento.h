#pragma once
// What the main frame needs of an open document, whatever its type: its file, its modified
// state, loading and saving, the file protection code and a new view on it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace talven {

class Documento;

// A document type as the main frame registers it: the seven fields of its resource string
// (window title, new-document name, file-type name, filter, extension, registry type id and
// name) and how to create an empty document of the type.
struct TipoDocumento {
    QString stringaRisorsa;
    std::function<std::unique_ptr<Documento>()> crea;

    QString campo(int n) const { return stringaRisorsa.split('\n').value(n); }
    QString nomeNuovo() const { return campo(1); }
    QString nomeTipo() const { return campo(2); }
    QString filtro() const { return campo(3); }
    QString estensione() const { return campo(4); }  // ".KV"
};

class Documento : public QObject {
    Q_OBJECT
  public:
    ~Documento() override = default;

    // Resets the document to a new one; false when it cannot be made.
    virtual bool nuovo() = 0;
    // Loads a file; on failure the message for the person is in `errore` and the document is
    // left as a new one.
    virtual bool carica(const QString& percorso, QString& errore) = 0;
    // Saves to a file (through a temporary file and a rename); the message is in `errore`.
    virtual bool salva(const QString& percorso, QString& errore) = 0;
    // The file protection code, 0 when the document is not protected.
    virtual uint32_t codiceFile() const = 0;
    // A new view of the document, child of `genitore`.
    virtual QWidget* creaVista(QWidget* genitore) = 0;
    // A menu command of a later section (Registro.h) for this document type: whether one is
    // registered, and running it with the active view.
    virtual bool comandoDisponibile(int id) const = 0;
    virtual void eseguiComando(int id, QWidget* vista) = 0;

    const TipoDocumento& tipo() const { return *tipo_; }
    void impostaTipo(const TipoDocumento* tipo) { tipo_ = tipo; }

    QString percorso() const { return percorso_; }
    void impostaPercorso(const QString& percorso);
    // The file name, or the new-document name with its number ("Orsa centrali setup1").
    QString titolo() const { return titolo_; }
    void impostaTitolo(const QString& titolo);

    bool modificato() const { return modificato_; }
    // Marks the document modified: a change begins (a document with an undo history records
    // it as one step). With false: the document was saved (or loaded) as it is now.
    void segnaModificato(bool modificato = true);
    // Tells every view that the document's data changed (counts, panel type, a whole reading).
    void aggiornaViste() { emit datiCambiati(); }

    // Undo and redo, for a document that keeps a history: whether there is a step, its name,
    // and taking it back or making it again.
    virtual bool annullabile() const { return false; }
    virtual bool ripetibile() const { return false; }
    virtual QString daAnnullare() const { return {}; }
    virtual QString daRipetere() const { return {}; }
    virtual void annulla() {}
    virtual void ripeti() {}

  signals:
    void datiCambiati();
    void titoloCambiato();
    void modificatoCambiato(bool modificato);
    // A step was recorded, undone or redone.
    void storiaCambiata();

  protected:
    // What a document with an undo history does when a change begins and when it is saved.
    virtual void modificaIniziata() {}
    virtual void salvato() {}
    // The modified state alone, as undo and redo find it.
    void impostaModificato(bool modificato);

  private:
    const TipoDocumento* tipo_ = nullptr;
    QString percorso_;
    QString titolo_;
    bool modificato_ = false;
};

}  // namespace talven
