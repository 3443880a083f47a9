#include "transfer/ui/ComandiTrasferimento.h"

#include <QWidget>
#include <cstdlib>
#include <memory>

#include "app/ui/DocumentoKv.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "link/Frame.h"
#include "transfer/MessaggiTestSistema.h"
#include "transfer/Orchestrazione.h"
#include "transfer/ui/CDialogMessaggiComunicatore.h"
#include "transfer/ui/CDialogSceltaProgrammazioni.h"
#include "transfer/ui/CDialogSetupOrologio.h"
#include "transfer/ui/CDialogTest.h"
#include "transfer/ui/Conversazione.h"
#include "transfer/ui/ConversazioneRegistrata.h"
#include "transfer/ui/StatoVista.h"

namespace talven {

OpzioniSessione opzioniConversazione() {
    OpzioniSessione o;
    if (const char* s = std::getenv("TALVEN_LINK_TIME_SCALE"); s && *s) {
        double v = std::atof(s);
        if (v > 0 && v <= 1) o.tempi.scala = v;
    }
    return o;
}

namespace {

bool esegui(QWidget* vista, DocumentoKv& documento, bool lettura) {
    if (conversazioneInCorso()) return false;
    DocumentoTalven& doc = documento.modello();
    CDialogSceltaProgrammazioni dlg(vista, lettura, doc.eVestra(), codiceRicordato(vista));
    if (dlg.exec() != QDialog::Accepted) return false;
    const SceltaProgrammazioni scelta = dlg.scelta();
    const std::string codice = dlg.codice().toStdString();
    // The procedure works on its own copy: nothing the interface does meanwhile can touch it.
    auto copia = std::make_unique<DocumentoTalven>(doc);
    const OpzioniSessione opzioni = opzioniConversazione();
    EsitoProcedura esito;
    auto c = eseguiConversazioneRegistrata(
        vista, lettura ? TipoOperazione::Lettura : TipoOperazione::Scrittura, testoScelta(scelta),
        [&](UserChannel& canale) {
            esito =
                lettura
                    ? leggiDallaCentrale(*copia, scelta, codice, canale, impostazioni(), opzioni)
                    : inviaAllaCentrale(*copia, scelta, codice, canale, impostazioni(), opzioni);
            return esitoProcedura(esito.completata, esito.nonConsentite + esito.nonInVersione,
                                  false);
        });
    if (!c.eseguita) return false;
    if (esito.loginRiuscito) ricordaCodice(vista, dlg.codice());
    if (!lettura || c.annullata) return !c.annullata && esito.completata;
    // What the finished transfers read stays, as after a failure; a cancelled read leaves nothing.
    if (esito.documentoModificato || !(*copia == doc)) {
        doc = *copia;
        documento.segnaModificato();
        documento.aggiornaViste();
    }
    if (esito.letturaCompleta) segnaLetturaCompleta(vista, dlg.codice());
    return esito.completata;
}

}  // namespace

bool comandoLeggeDallaCentrale(QWidget* vista, DocumentoKv& documento) {
    return esegui(vista, documento, true);
}

bool comandoInviaAllaCentrale(QWidget* vista, DocumentoKv& documento) {
    return esegui(vista, documento, false);
}

void comandoRegolaOrologio(QWidget* vista, DocumentoKv& documento) {
    if (conversazioneInCorso()) return;
    CDialogSetupOrologio dlg(vista, documento.modello().tipoCentrale);
    dlg.exec();
}

void comandoTestSistema(QWidget* vista, DocumentoKv& documento) {
    if (conversazioneInCorso()) return;
    auto codice = codificaCodiceUtente(codiceLetturaCompleta(vista).toStdString());
    if (!letturaCompleta(vista) || !codice) {
        mostraMessaggio(vista, QString::fromUtf8(kTitoloImpossibileProseguire),
                        QString::fromUtf8(msg::kTestSenzaLettura), Icona::Errore);
        return;
    }
    CronometroOperazione cronometro(TipoOperazione::Test);
    CDialogTest dlg(vista, documento.modello(), *codice);
    dlg.exec();
    // One trace for the whole test session, when it asked the panel anything.
    if (dlg.richiesteEseguite() > 0)
        registraOperazione(cronometro.fine(
            dlg.messaggi().errori() == 0 ? EsitoOperazione::Riuscita : EsitoOperazione::Fallita,
            dlg.messaggi().ultimoMessaggio()));
}

void registraComandiTrasferimento() {
    registraComandoProgrammazione(IdComando::LeggeDallaCentrale, [](QWidget* v, DocumentoKv& d) {
        comandoLeggeDallaCentrale(v, d);
    });
    registraComandoProgrammazione(IdComando::InviaAllaCentrale, [](QWidget* v, DocumentoKv& d) {
        comandoInviaAllaCentrale(v, d);
    });
    registraComandoProgrammazione(IdComando::RegolaOrologio, comandoRegolaOrologio);
    registraEditore(IdPulsante::Test,
                    [](const RichiestaEditore& r) { comandoTestSistema(r.finestra, r.documento); });
    registraEditore(IdPulsante::MessaggiComunicatore, [](const RichiestaEditore& r) {
        if (conversazioneInCorso()) return;
        CDialogMessaggiComunicatore dlg(r.finestra, codiceRicordato(r.finestra),
                                        opzioniConversazione());
        dlg.exec();
    });
}

}  // namespace talven
