#include "link/ui/ComandiCollegamento.h"

#include <QWidget>

#include "app/Preferenze.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "link/MessaggiCollegamento.h"
#include "link/ServerGprs.h"
#include "link/ui/CDialogSelezionePorta.h"
#include "link/ui/ImpostazioniCollegamento.h"
#include "transfer/ui/ComandiTrasferimento.h"
#include "transfer/ui/Conversazione.h"

namespace talven {

void comandoImpostaComunicazione(QWidget* finestra) {
    if (conversazioneInCorso()) return;
    CDialogSelezionePorta dlg(finestra);
    dlg.exec();
}

void comandoConnessioneModem(QWidget* finestra) {
    if (conversazioneInCorso()) return;
    Impostazioni& imp = impostazioni();
    if (imp.modoCollegamento == ModemPstn || imp.modoCollegamento == ModemGsm) {
        imp.modoCollegamento = modoSenzaModem(imp);
        return;
    }
    CDialogSceltaModem dlg(finestra);
    const int r = dlg.exec();
    if (r == ModemGsm + 10)
        imp.modoCollegamento = ModemGsm;
    else if (r == ModemPstn + 10)
        imp.modoCollegamento = ModemPstn;
    else
        imp.modoCollegamento = modoSenzaModem(imp);
}

void comandoStopGprs(QWidget* finestra) {
    const OpzioniSessione opzioni = opzioniConversazione();
    eseguiConversazione(finestra, [&](UserChannel& canale) {
        stopConnessioneGprs(impostazioni(), canale, opzioni.tempi);
    });
}

namespace {

// The acceptance check's messages: a panel that called in, and a call from another panel, in a
// box; a caller that sent no call-in frame only in the log the server keeps, since a port on the
// internet is knocked on by strangers all day and each would bring up a box.
class CanaleAccettazione : public CanaleQt {
  public:
    CanaleAccettazione() : CanaleQt(nullptr) {}
    void messaggio(const std::string& titolo, const std::string& testo, Icona icona) override {
        if (titolo != msg::kTitoloTimeout) CanaleQt::messaggio(titolo, testo, icona);
    }
};

}  // namespace

void controlloAccettazioneGprs() {
    Impostazioni& imp = impostazioni();
    if (!imp.modoServer || !serverGprs().inAscolto() || serverGprs().connesso()) return;
    // While a conversation runs the link is its own; the check's own messages must not let a
    // second check or a conversation start underneath.
    SegnoConversazione segno;
    if (!segno.attiva()) return;
    // Who may call in, as the preferences say now.
    FiltroChiamate filtro = FiltroChiamate::daTesto(preferenze().gprsConsentiti);
    filtro.identita = serverGprs().filtro().identita;
    serverGprs().filtro(filtro);
    CanaleAccettazione canale;
    serverGprs().controllaAccettazione(imp, canale);
}

void registraComandiCollegamento() {
    registraComandoApplicazione(IdComando::ImpostaComunicazione, comandoImpostaComunicazione);
    registraComandoApplicazione(IdComando::ConnessioneModem, comandoConnessioneModem);
    registraComandoApplicazione(IdComando::StopGprs, comandoStopGprs);
    registraControlloPeriodico(controlloAccettazioneGprs);
}

}  // namespace talven
