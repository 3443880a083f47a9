#pragma once
// The main programming view: which panel the document describes, its system name and
// peripherals, and one button for every section of the programming.

#include <QWidget>
#include <map>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace talven {

class CampoIntero;
class CampoSolaLettura;
class DocumentoKv;
class RicercaVista;

namespace editors {
struct Trovato;
}

class CMainView : public QWidget {
    Q_OBJECT
  public:
    explicit CMainView(DocumentoKv& documento, QWidget* genitore = nullptr);

    DocumentoKv& documento() const { return documento_; }
    // The control with a form id (buttons, edits, radios, boxes), or nullptr.
    QWidget* controllo(int id) const;
    // Runs a button of the form as a click would.
    void premi(int id);
    // The buttons that open a section editor (Registro.h), and how a message names the section:
    // the caption with its box, "Inputs (Espansioni Ibo / Ibra)".
    std::vector<int> pulsantiSezioni() const;
    QString nomeSezione(int id) const;
    // Copies the document's counts, texts and panel type into the form.
    void aggiorna();
    // "Cerca": the search field takes the keyboard.
    void cerca();
    RicercaVista* ricerca() const { return ricerca_; }
    // Opens the editor of a search result's item, as its button (with its peripheral number)
    // or its summary would.
    void apriTrovato(const editors::Trovato& t);

  protected:
    void contextMenuEvent(QContextMenuEvent* evento) override;

  private:
    enum class Periferica { Nessuna, EspInput, EspOutput, Terminale, Orizzonte, Sirena, Arc };

    QPushButton* pulsante(QWidget* genitore, int id, const char* testo);
    CampoIntero* numero(QWidget* genitore, int id, int minimo, int massimo);
    CampoSolaLettura* campoSolaLettura(QWidget* genitore, int id);
    void mostra(int id, const QString& testo);
    void registra(int id, QWidget* w);
    QGroupBox* boxSistema();
    QGroupBox* boxProgrammazione();
    QGroupBox* boxDomotica();
    QGroupBox* boxEspansioniInput();
    QGroupBox* boxEspansioniOutput();
    QGroupBox* boxTerminali();
    QGroupBox* boxGestioneTerminali();
    QGroupBox* boxTelmod();
    QGroupBox* boxComunicatore();
    QGroupBox* boxSirene();
    QGroupBox* boxArc();

    void applicaAbilitazioni();
    void aggiornaNote();
    void cambiaTipoCentrale(int id);
    void eseguiPulsante(int id);
    bool verificaNumero(Periferica p, int& n);
    void apriEditore(int id, int n);
    void nomeSistema();
    void periferiche();
    void codiceFile();
    void note();
    void insiemeTerminali(size_t offset);
    // The tooltips and status-bar texts of the buttons, with the numbers typed now.
    void aggiornaSuggerimenti();
    struct DatiPeriferica {
        const char* nome;
        int idNumero;
        int massimo;
        int inUso;
    };
    DatiPeriferica datiPeriferica(Periferica p) const;

    DocumentoKv& documento_;
    std::map<int, QWidget*> controlli_;
    std::map<int, Periferica> perifericaPulsante_;
    QButtonGroup* radioSistema_;
    QTimer* timer_;
    RicercaVista* ricerca_;
};

}  // namespace talven
