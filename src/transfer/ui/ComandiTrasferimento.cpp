/*
 * Entry points for the panel transfer commands: reading and writing the programming, setting the
 * clock, the system test and the communicator messages, hooked into the command tables by
 * registraComandiTrasferimento. Each refuses to start while another conversation is in progress.
 * Read and write let the person choose the sections, run the procedure on a copy of the document
 * inside a recorded conversation, and for a read copy the result back. A write can go through a
 * preview and a backup first. The test needs a completed read whose code encodes.
 */
#include "transfer/ui/ComandiTrasferimento.h"

#include <QWidget>
#include <cstdlib>
#include <memory>

#include "app/Preferenze.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "link/Frame.h"
#include "transfer/AnteprimaInvio.h"
#include "transfer/MessaggiTestSistema.h"
#include "transfer/Orchestrazione.h"
#include "transfer/ui/CDialogAnteprimaInvio.h"
#include "transfer/ui/CDialogMessaggiComunicatore.h"
#include "transfer/ui/CDialogSceltaProgrammazioni.h"
#include "transfer/ui/CDialogSetupOrologio.h"
#include "transfer/ui/CDialogTest.h"
#include "transfer/ui/Conversazione.h"
#include "transfer/ui/ConversazioneRegistrata.h"
#include "transfer/ui/StatoVista.h"

namespace talven {

// TALVEN_LINK_TIME_SCALE scales the link timings only within (0, 1], so it can only shorten them.
// "0.1" gives 0.1, while "2", "0" or text atof reads as 0 keep the default.
OpzioniSessione opzioniConversazione() {
    OpzioniSessione o;
    if (const char* s = std::getenv("TALVEN_LINK_TIME_SCALE"); s && *s) {
        double v = std::atof(s);
        if (v > 0 && v <= 1) o.tempi.scala = v;
    }
    return o;
}

namespace {

// What a write does first, as the preferences say: the preview shown in "Anteprima invio" over
// the document's window, the backup beside the document (or, for a document never saved, in the
// program's backup folder under its title).
OpzioniInvio opzioniInvio(DocumentoKv& documento, std::function<UserChannel*()> canale) {
    // decidi asks for the channel when it is called, because the channel exists only once the
    // conversation runs. With no CanaleInterfaccia the answer is Annulla. The preview is run
    // through sullInterfacciaAttendi, and `d` is read after that call returns. A destination name
    // "Impianto" gives the file "Impianto.centrale.kv".
    OpzioniInvio o;
    o.anteprima = preferenze().anteprimaInvio;
    o.backup = preferenze().backupInvio;
    o.destinazione =
        destinazioneBackup(documento.percorso().toStdString(), documento.titolo().toStdString());
    const QString cartella = QString::fromStdString(o.destinazione.cartella);
    const QString nome = QString::fromStdString(o.destinazione.nome) + ".centrale.kv";
    o.decidi = [canale, cartella, nome](const AnteprimaInvio& a) {
        auto* ui = dynamic_cast<CanaleInterfaccia*>(canale());
        DecisioneAnteprima d = DecisioneAnteprima::Annulla;
        if (!ui) return d;
        ui->sullInterfacciaAttendi([&] {
            CDialogAnteprimaInvio dlg(ui->finestra(), a, cartella, nome);
            if (dlg.exec() == QDialog::Accepted) d = DecisioneAnteprima::Invia;
        });
        return d;
    };
    return o;
}

// Returns false when busy, when the choice dialog is cancelled, or when the conversation did not
// run. For a read, opzioniScrittura stays default, and `invio` stays default too.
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
    EsitoInvio invio;
    UserChannel* canaleInCorso = nullptr;
    const OpzioniInvio opzioniScrittura =
        lettura ? OpzioniInvio{} : opzioniInvio(documento, [&] { return canaleInCorso; });
    auto c = eseguiConversazioneRegistrata(
        vista, lettura ? TipoOperazione::Lettura : TipoOperazione::Scrittura, testoScelta(scelta),
        [&](CanaleAnnotato& canale) -> FineProcedura {
            // The preview opens over the conversation's own window.
            canaleInCorso = &canale.sotto();
            if (lettura) {
                esito = leggiDallaCentrale(*copia, scelta, codice, canale, impostazioni(), opzioni);
            } else {
                invio = inviaConAnteprima(*copia, scelta, codice, canale, impostazioni(), opzioni,
                                          opzioniScrittura);
                esito = invio.procedura;
            }
            // The backup path is attached to the operation record; on a read `invio.backup` is
            // empty, so no file is listed.
            std::vector<std::string> file;
            if (!invio.backup.empty()) file.push_back(invio.backup);
            if (invio.annullata) return {EsitoOperazione::Annullata, file};
            return {
                esitoProcedura(esito.completata, esito.nonConsentite + esito.nonInVersione, false),
                file};
        });
    if (!c.eseguita) return false;
    if (esito.loginRiuscito) ricordaCodice(vista, dlg.codice());
    // A write stopped by the person part-way: what reached the panel, where its backup is (the
    // procedure's own messages are not shown after a stop).
    if (!lettura && c.annullata && invio.scritturaIniziata)
        mostraMessaggio(
            vista, QString::fromUtf8(kTitoloFineProcedura),
            qs(testoInvioInterrotto(invio, pianoScrittura(scelta, doc.eVestra()), doc.eVestra())),
            Icona::Avviso);
    // A write, or a cancelled read, leaves the document untouched and succeeds only when completed
    // and not cancelled.
    if (!lettura || c.annullata) return !c.annullata && esito.completata;
    // What the finished transfers read stays, as after a failure; a cancelled read leaves nothing.
    if (esito.documentoModificato || !(*copia == doc)) {
        doc = *copia;
        documento.segnaModificato();
        documento.aggiornaViste();
    }
    // Records the code of a complete read, which comandoTestSistema later needs.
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
    // A test needs a complete read whose recorded code encodes; otherwise an error is shown and no
    // dialog opens.
    if (!letturaCompleta(vista) || !codice) {
        mostraMessaggio(vista, QString::fromUtf8(kTitoloImpossibileProseguire),
                        QString::fromUtf8(msg::kTestSenzaLettura), Icona::Errore);
        return;
    }
    // Started before the dialog, so the single trace covers the whole session.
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
    // The lambdas drop the boolean result so the functions fit the command signature.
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
