/*
 * Carries out the register's commands for the workstation: opening, creating, editing and deleting
 * an installation, plus registering these commands and the operation logger at start-up. Each
 * command gets the Registro from RegistroWorkstation and stops when that is null. Secrets go
 * through its Segreti, and each ErroreRegistro is shown through its mostraErrore. After a change a
 * command emits cambiato and tells ImpiantoAttivo which installation, link and document are in
 * use. chiudiRegistroWorkstation restores the program's own link and waits for queued register
 * writes.
 */
#include "registro/ui/ComandiRegistro.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>

#include "app/ui/CChildFrame.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "model/MappaImmagine.h"
#include "registro/CollegamentoImpianto.h"
#include "registro/ImprontaDocumento.h"
#include "registro/Registrazione.h"
#include "registro/ui/CDialogImpianto.h"
#include "registro/ui/FinestraImpianti.h"
#include "registro/ui/ImpiantoAttivo.h"
#include "registro/ui/RegistroWorkstation.h"
#include "registro/ui/TestiRegistroUi.h"
#include "text/CampiTesto.h"
#include "transfer/ui/StatoVista.h"

namespace talven {

namespace {

namespace t = testiRegistro;

RegistroWorkstation& rw() {
    return RegistroWorkstation::istanza();
}

ModelloImpianto modelloDi(const DocumentoTalven& d) {
    // A Vestra program wins over the lite flag; anything else is Korval, lite or full according to
    // versioneLite.
    if (d.eVestra()) return ModelloImpianto::Vestra;
    return d.versioneLite ? ModelloImpianto::KorvalLite : ModelloImpianto::Korval;
}

// The document's system name; a new document's "????" is no name.
std::string nomeSistema(const DocumentoTalven& d) {
    // The name is read from the program bytes, at the offset given by the map of the document's
    // panel, with fixed length kLunghezzaNomeSistema.
    const uint8_t* campo = d.eVestra() ? d.progVestra.dati() + kMappaVestra.nomeSistema
                                       : d.progKorval.dati() + kMappaKorval.nomeSistema;
    std::string nome = testoDaCampo(campo, kLunghezzaNomeSistema);
    const auto fine = nome.find_last_not_of(' ');
    nome.erase(fine == std::string::npos ? 0 : fine + 1);
    nome.erase(0, nome.find_first_not_of(' '));
    if (nome.find_first_not_of('?') == std::string::npos) return {};
    return nome;
}

// The documents of the dialog's list as the register records them; false (with the message)
// when one cannot be read.
bool osservaTutti(QWidget* finestra, const std::vector<std::string>& percorsi,
                  std::vector<DocumentoImpianto>& documenti) {
    // Stops at the first unreadable path. Entries already added stay in documenti, so each caller
    // starts from an empty vector on every try.
    for (const auto& p : percorsi) {
        auto d = osservaDocumento(p);
        if (!d) {
            mostraMessaggio(finestra, t::kTitoloRegistro,
                            QString(t::kDocumentoNonLeggibile).arg(QString::fromStdString(p)),
                            Icona::Avviso);
            return false;
        }
        documenti.push_back(*d);
    }
    return true;
}

// Stores the secrets typed in the dialog; the warning that they stay in the register file is
// shown the first time.
void salvaSegreti(QWidget* finestra, const Impianto& i, const CDialogImpianto& dlg) {
    Segreti& s = rw().segreti();
    std::string avviso;
    // Only the secrets that were typed are stored. Each store may return the first-time warning,
    // and the two are joined and shown once.
    if (auto p = dlg.password()) avviso += s.salva(i, TipoSegreto::PasswordRete, *p);
    if (auto c = dlg.codice()) avviso += s.salva(i, TipoSegreto::CodiceUtente, *c);
    // Unticking the box removes any remembered code, from both the keyring and the register.
    if (!i.collegamento.ricordaCodice) s.elimina(i, TipoSegreto::CodiceUtente);
    if (!avviso.empty())
        mostraMessaggio(finestra, t::kTitoloRegistro, QString::fromStdString(avviso),
                        Icona::Avviso);
}

// Shows why the register refused the dialog's values; true when the person can correct them in
// the dialog (a name taken, a value out of range), false when the register itself failed.
bool daCorreggere(QWidget* dialogo, const ErroreRegistro& e) {
    rw().mostraErrore(dialogo, e);
    // Only Duplicato and NonValido send the person back to the dialog; any other error ends the
    // command.
    return e.tipo() == ErroreRegistro::Tipo::Duplicato ||
           e.tipo() == ErroreRegistro::Tipo::NonValido;
}

void comandoImpianti(QWidget* finestra) {
    if (auto* frame = qobject_cast<CMainFrame*>(finestra->window())) mostraFinestraImpianti(frame);
}

}  // namespace

bool apriImpianto(CMainFrame* frame, int64_t id) {
    Registro* r = rw().registro(frame);
    if (!r) return false;
    std::optional<Impianto> i;
    std::optional<std::string> password, codice;
    try {
        i = r->impianto(id);
        if (!i) return false;
        // The secrets are read inside the try, so a register error while reading them is reported
        // like a failed lookup.
        password = rw().segreti().leggi(*i, TipoSegreto::PasswordRete);
        if (i->collegamento.ricordaCodice)
            codice = rw().segreti().leggi(*i, TipoSegreto::CodiceUtente);
    } catch (const ErroreRegistro& e) {
        rw().mostraErrore(frame, e);
        return false;
    }
    auto& attivo = ImpiantoAttivo::istanza();
    // If the installation's link cannot be made active, no document is opened.
    if (!attivo.attiva(frame, *i, password)) return false;

    Documento* documento = nullptr;
    if (i->documenti.empty()) {
        // Nothing yet: a new document of its panel, for a first read.
        if (auto* kv = qobject_cast<DocumentoKv*>(frame->nuovoDocumento(0))) {
            kv->modello().tipoCentrale =
                i->modello == ModelloImpianto::Vestra ? kCentraleVestra : kCentraleKorval;
            kv->modello().versioneLite = i->modello == ModelloImpianto::KorvalLite ? 1 : 0;
            kv->aggiornaViste();
            // Named after the site, so that "Salva" proposes its name.
            kv->impostaTitolo(QString::fromStdString(i->nome));
            documento = kv;
        }
    } else {
        // Only the first recorded document is opened. A missing or unreadable file is reported,
        // but the result is still true because the link is already active.
        const std::string percorso = i->documenti.front().percorso;
        auto visto = osservaDocumento(percorso);
        if (!visto) {
            mostraMessaggio(
                frame, t::kTitoloRegistro,
                QString(t::kDocumentoMancante)
                    .arg(QString::fromStdString(percorso), QString::fromStdString(i->nome)),
                Icona::Avviso);
            return true;
        }
        if (!frame->apriFile(QString::fromStdString(percorso))) return true;
        documento = frame->documentoAttivo();
        // What the register saw of the file is brought up to date.
        rw().accoda([id, d = *visto](Registro& reg) { reg.registraDocumento(id, d); });
    }
    if (!documento) return true;
    attivo.associa(documento, id);
    // The remembered code reaches a view only when an active child frame exists.
    if (codice)
        if (CChildFrame* f = frame->finestraAttiva())
            ricordaCodice(f->vista(), QString::fromStdString(*codice));
    return true;
}

std::optional<int64_t> nuovoImpiantoDaDocumento(QWidget* finestra, DocumentoKv& documento) {
    Registro* r = rw().registro(finestra);
    if (!r) return std::nullopt;
    const DocumentoTalven& d = documento.modello();
    Impianto i;
    // The name comes from the panel's system name. Failing that, it comes from the file's base
    // name, or from the title for a document never saved: "/x/Villa Rossi.kv" gives "Villa Rossi".
    i.nome = nomeSistema(d);
    if (i.nome.empty())
        i.nome =
            QFileInfo(documento.percorso().isEmpty() ? documento.titolo() : documento.percorso())
                .completeBaseName()
                .toStdString();
    i.modello = modelloDi(d);
    const Impostazioni& imp = impostazioni();
    i.collegamento = collegamentoDaImpostazioni(imp);
    if (!documento.percorso().isEmpty())
        i.documenti.push_back({documento.percorso().toStdString()});
    CDialogImpianto dlg(finestra, i, true, false);
    // The network password in use goes with the link it belongs to.
    if (imp.modoCollegamento == Rete && imp.passwordLan != kPasswordLanPredefinita)
        if (auto* campo = dlg.findChild<QLineEdit*>("password"))
            campo->setText(QString::fromStdString(imp.passwordLan));
    // The same dialog reopens, keeping what was typed, after an unreadable document or a
    // correctable register error. Cancel ends the loop with nullopt.
    for (;;) {
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        Impianto nuovo = dlg.impianto();
        // The documents are rebuilt from the dialog's paths, each observed now.
        nuovo.documenti.clear();
        if (!osservaTutti(&dlg, dlg.percorsiDocumenti(), nuovo.documenti)) continue;
        try {
            nuovo.id = r->aggiungi(nuovo);
            // The installation is read back after insertion, so the secrets and the activation use
            // the stored record.
            nuovo = *r->impianto(nuovo.id);
            salvaSegreti(finestra, nuovo, dlg);
        } catch (const ErroreRegistro& e) {
            if (daCorreggere(&dlg, e)) continue;
            return std::nullopt;
        }
        auto& attivo = ImpiantoAttivo::istanza();
        attivo.associa(&documento, nuovo.id);
        // The new installation becomes active with the password typed in the dialog, which may be
        // empty.
        attivo.attiva(finestra, nuovo, dlg.password());
        emit rw().cambiato();
        return nuovo.id;
    }
}

bool modificaImpianto(QWidget* finestra, int64_t id) {
    Registro* r = rw().registro(finestra);
    if (!r) return false;
    try {
        auto i = r->impianto(id);
        if (!i) return false;
        // Only whether a password exists is passed to the dialog, never its value.
        const bool password = rw().segreti().leggi(*i, TipoSegreto::PasswordRete).has_value();
        CDialogImpianto dlg(finestra, *i, false, password);
        for (;;) {
            if (dlg.exec() != QDialog::Accepted) return false;
            Impianto m = dlg.impianto();
            std::vector<DocumentoImpianto> nuovi;
            std::vector<std::string> percorsi;
            // Only paths not already recorded are observed; documents already known keep what the
            // register has.
            for (const auto& p : dlg.percorsiDocumenti()) {
                const bool noto = std::any_of(i->documenti.begin(), i->documenti.end(),
                                              [&p](const auto& d) { return d.percorso == p; });
                if (!noto) percorsi.push_back(p);
            }
            if (!osservaTutti(&dlg, percorsi, nuovi)) continue;
            try {
                // The record is changed first. Documents and secrets change only after the
                // register accepts the data, so a correctable refusal leaves them as they were.
                r->modifica(m);
            } catch (const ErroreRegistro& e) {
                if (daCorreggere(&dlg, e)) continue;
                return false;
            }
            for (const auto& d : nuovi) r->registraDocumento(id, d);
            const auto tenuti = dlg.percorsiDocumenti();
            // Recorded documents whose path is no longer in the list are removed from the
            // register.
            for (const auto& d : i->documenti)
                if (std::find(tenuti.begin(), tenuti.end(), d.percorso) == tenuti.end())
                    r->rimuoviDocumento(id, d.percorso);
            salvaSegreti(finestra, m, dlg);
            // An installation whose link is in use gets its new link at once.
            auto& attivo = ImpiantoAttivo::istanza();
            if (attivo.corrente() && attivo.corrente()->id == id)
                attivo.attiva(finestra, m, rw().segreti().leggi(m, TipoSegreto::PasswordRete));
            emit rw().cambiato();
            return true;
        }
    } catch (const ErroreRegistro& e) {
        rw().mostraErrore(finestra, e);
        return false;
    }
}

bool eliminaImpianto(QWidget* finestra, int64_t id) {
    Registro* r = rw().registro(finestra);
    if (!r) return false;
    try {
        auto i = r->impianto(id);
        if (!i) return false;
        if (!chiediConferma(finestra, kTitoloRichiestaConferma,
                            QString(t::kEliminare).arg(QString::fromStdString(i->nome))))
            return false;
        // The secrets are removed before the record, while the installation is still there to name
        // them. If the person does not confirm, nothing changes.
        rw().segreti().eliminaTutti(*i);
        r->rimuovi(id);
    } catch (const ErroreRegistro& e) {
        rw().mostraErrore(finestra, e);
        return false;
    }
    // ImpiantoAttivo forgets the id only after the removal succeeded.
    ImpiantoAttivo::istanza().dimentica(id);
    emit rw().cambiato();
    return true;
}

void chiudiRegistroWorkstation() {
    // The program's own link is restored first, and only then does the call wait for the queued
    // register writes.
    ImpiantoAttivo::istanza().ripristinaCollegamentoProprio();
    rw().attendiCoda();
}

void registraComandiRegistro() {
    registraComandoApplicazione(IdComando::Impianti, comandoImpianti);
    registraComandoProgrammazione(IdComando::NuovoImpianto, [](QWidget* v, DocumentoKv& d) {
        nuovoImpiantoDaDocumento(v, d);
    });
    // Every operation passed to the logger goes to ImpiantoAttivo, which records it for the
    // installation in use.
    impostaRegistratore([](const Operazione& o) { ImpiantoAttivo::istanza().registra(o); });
    // Failures of queued register writes appear in the status line of the active installation.
    QObject::connect(&rw(), &RegistroWorkstation::erroreCoda, &ImpiantoAttivo::istanza(),
                     [](const QString& e) { ImpiantoAttivo::istanza().mostraInStato(e); });
}

}  // namespace talven
