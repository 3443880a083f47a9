#pragma once
// Notes on the composition of a Korval system: the notes dialog with its lists, the single-note
// dialog and the notes of one expansion with its outputs.

#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace talven {

class DocumentoKv;

// "Nota": one note; OK returns the edited text.
class CDialogSingolaNota : public QDialog {
    Q_OBJECT
  public:
    CDialogSingolaNota(const QString& nota, QWidget* genitore = nullptr);
    QString nota() const;

  private:
    QLineEdit* campo_;
};

// "Annotazioni Ibo248" / "Annotazioni Uto24": the expansion's own note and its output notes.
// OK writes the output notes into the document at once; the general note goes back to the
// caller, which keeps it in its copy.
class CDialogNoteEspansione : public QDialog {
    Q_OBJECT
  public:
    // `uscite`: entries `primaUscita` .. `primaUscita + numeroUscite - 1` of the document's
    // output notes of that expansion kind.
    CDialogNoteEspansione(DocumentoKv& documento, bool uscitaInput, int espansione,
                          const QString& generale, QWidget* genitore = nullptr);
    QString generale() const;
    void accept() override;
    void modificaUscita();

  private:
    void riempi();

    DocumentoKv& documento_;
    bool uscitaInput_;
    int espansione_;
    QLineEdit* generale_;
    QListWidget* lista_;
    QStringList uscite_;
};

// "Note sulla composizione del sistema".
class CDialogNote : public QDialog {
    Q_OBJECT
  public:
    CDialogNote(DocumentoKv& documento, QWidget* genitore = nullptr);
    void accept() override;
    // Opens the selected row of list `indice` (0 "Terminali" .. 6 "Uscite KORVAL").
    void modificaRiga(int indice);
    QListWidget* lista(int indice) const { return liste_[size_t(indice)].lista; }

  private:
    struct Lista {
        QListWidget* lista = nullptr;
        QStringList note;
        const char* prefisso;
        const char* separatore;
        const char* nessunaSelezione;
        int espansione;  // 0 none, 1 input expansions, 2 output expansions
    };
    void riempi(Lista& l);

    DocumentoKv& documento_;
    std::vector<Lista> liste_;
    QPlainTextEdit* varie_;
};

}  // namespace talven
