#pragma once
// "Test del sistema": watches and drives a Korval panel. "Check aperture" polls the open inputs
// every 500 ms, "Lettura tensioni" lists the voltages of the panel or of an Ibo expansion,
// "Comando uscita" switches the chosen output on ("Start test") and off ("Stop test"), "Start
// comunicatore" generates the communicator's test event.
//
// Each request runs on a worker thread, one at a time, so the dialog stays responsive while the
// panel answers; a poll that is still running when the next tick comes is not doubled. Closing
// the dialog cancels the request in flight, waits for it and closes the link.

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "registro/Registrazione.h"
#include "transfer/TestSistema.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace talven {

class CampoIntero;
class CanaleInterfaccia;
class SegnoConversazione;

class CDialogTest : public QDialog {
    Q_OBJECT
  public:
    CDialogTest(QWidget* genitore, const DocumentoTalven& doc, uint32_t codiceUtente);
    ~CDialogTest() override;

    QRadioButton* radioModo(ModoTest m) const;
    QRadioButton* radioCentrale() const { return centrale_; }
    QRadioButton* radioIbo() const { return ibo_; }
    CampoIntero* campoEspansione() const { return espansione_; }
    QPushButton* pulsanteStart() const { return start_; }
    QPushButton* pulsanteStop() const { return stop_; }
    QPushButton* pulsanteSceltaUscita() const { return sceltaUscita_; }
    QLineEdit* campoUscita() const { return uscitaTesto_; }
    QListWidget* elenco() const { return elenco_; }
    ModoTest modo() const { return modo_; }
    bool pollAttivo() const;
    bool richiestaInCorso() const { return occupato_; }
    // The requests sent so far, and the messages they showed (the site's history).
    int richiesteEseguite() const { return richieste_; }
    const CanaleAnnotato& messaggi() const { return *messaggi_; }
    // The output of the command (what "Scelta uscita" chose).
    void impostaUscita(uint16_t riferimento);

    void startTest();
    void stopTest();

  public slots:
    void done(int r) override;

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void cambiaModo(ModoTest m);
    void aggiornaAbilitazioni();
    void tick();
    void scegliUscita();
    void mostraElenco(const ElencoTest& e);
    // Runs `lavoro` on the worker thread and then `fine` here; false while one is running.
    bool inFondo(std::function<void(TestSistema&)> lavoro, std::function<void()> fine);
    void attendiLavoro();
    void chiudiCollegamento();

    std::unique_ptr<DocumentoTalven> doc_;
    std::unique_ptr<CanaleInterfaccia> canale_;
    std::unique_ptr<CanaleAnnotato> messaggi_;
    std::unique_ptr<TestSistema> test_;
    std::unique_ptr<SegnoConversazione> segno_;
    std::thread lavoro_;
    std::atomic<bool> occupato_{false};
    int richieste_ = 0;
    bool chiudiAlTermine_ = false;

    ModoTest modo_ = ModoTest::CheckAperture;
    std::optional<uint16_t> uscita_;
    QRadioButton* modi_[4];
    QRadioButton* centrale_;
    QRadioButton* ibo_;
    CampoIntero* espansione_;
    QPushButton* start_;
    QPushButton* stop_;
    QPushButton* sceltaUscita_;
    QPushButton* esci_;
    QLineEdit* uscitaTesto_;
    QListWidget* elenco_;
    QTimer* poll_;
};

}  // namespace talven
