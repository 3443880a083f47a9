/*
 * Keeps one object per process that tracks which installation's link is in the global settings.
 * attiva builds a Sito from an installation and hands it to applica, which swaps the global
 * Impostazioni and the port's device assignment after keeping the person's own in proprie_ and
 * assegnazionePropria_. corrente is not stored but derived: it holds only while the global
 * settings still equal those of the last applied Sito, so any outside change of the link ends it
 * without a signal. Documents associated with an installation apply its Sito again when their
 * window is activated, and they queue their saved file for the register. registra queues the
 * transfers of whichever installation is current.
 */
#include "registro/ui/ImpiantoAttivo.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTimer>

#include "app/MappaPorte.h"
#include "app/ui/CMainFrame.h"
#include "app/ui/Documento.h"
#include "app/ui/Messaggi.h"
#include "link/MessaggiCollegamento.h"
#include "link/ServerGprs.h"
#include "registro/CollegamentoImpianto.h"
#include "registro/ImprontaDocumento.h"
#include "registro/ui/RegistroWorkstation.h"
#include "registro/ui/TestiRegistroUi.h"

namespace talven {

ImpiantoAttivo& ImpiantoAttivo::istanza() {
    // A function-local static is built on the first call and lives until the program ends.
    static ImpiantoAttivo i;
    return i;
}

ImpiantoAttivo::ImpiantoAttivo() {
    // The link may change under the note (settings dialog, modem command): it follows.
    auto* t = new QTimer(this);
    connect(t, &QTimer::timeout, this, &ImpiantoAttivo::aggiornaStato);
    t->start(500);
}

bool ImpiantoAttivo::attiva(QWidget* finestra, const Impianto& impianto,
                            const std::optional<std::string>& passwordRete) {
    Sito s;
    s.id = impianto.id;
    s.nome = impianto.nome;
    s.collegamento = descrizioneCollegamento(impianto.collegamento);
    s.impostazioni =
        impostazioniDaCollegamento(impianto.collegamento, passwordRete, impostazioni());
    const Vettore v = impianto.collegamento.vettore;
    // Only serial and modem links carry a device; for the others dispositivo stays empty and
    // applica leaves the port assignments alone.
    if (v == Vettore::Seriale || v == Vettore::ModemPstn || v == Vettore::ModemGsm)
        s.dispositivo = impianto.collegamento.dispositivo;
    // The frame is taken from the first call whose window belongs to a CMainFrame, so
    // subWindowActivated is connected only once.
    if (finestra && !frame_) {
        if (auto* f = qobject_cast<CMainFrame*>(finestra->window())) {
            frame_ = f;
            connect(f->area(), &QMdiArea::subWindowActivated, this,
                    &ImpiantoAttivo::finestraAttivata);
        }
    }
    // The previous Sito is kept so that a refused apply leaves siti_ as it was: restored, or
    // erased when the installation was new there.
    const auto prima = siti_.find(s.id);
    const std::optional<Sito> vecchio =
        prima == siti_.end() ? std::nullopt : std::optional<Sito>(prima->second);
    siti_[s.id] = s;
    if (applica(finestra, s, true)) return true;
    if (vecchio)
        siti_[s.id] = *vecchio;
    else
        siti_.erase(s.id);
    return false;
}

bool ImpiantoAttivo::applica(QWidget* finestra, const Sito& s, bool mostraMessaggi) {
    Impostazioni& imp = impostazioni();
    const bool giaSuo =
        corrente() && corrente()->id == s.id && stessoCollegamento(imp, s.impostazioni);
    // The link already belongs to this installation with these settings, so neither the server nor
    // the ports are touched again.
    if (giaSuo) return true;
    // As in "Imposta comunicazione": a listening GPRS server keeps its settings until stopped.
    auto& server = serverGprs();
    // A listening server is accepted only when the new link also wants server mode on that same
    // port; in any other case the apply is refused.
    const bool stessoServer = s.impostazioni.modoServer && server.inAscolto() &&
                              server.portaInAscolto() == s.impostazioni.portaIP;
    if (server.inAscolto() && !stessoServer) {
        if (mostraMessaggi)
            mostraMessaggio(finestra, msg::kTitoloNonEseguibile, msg::kServerAttivo, Icona::Errore);
        return false;
    }
    // The person's own link is kept aside the first time an installation's link replaces it.
    if (!corrente()) proprie_ = imp;
    // An installation's device stands in for its port's only while its link is in use.
    ripristinaAssegnazione();
    if (!s.dispositivo.empty()) {
        const int porta = portaEffettiva(s.impostazioni.portaSeriale);
        auto it = assegnazioniPorte().find(porta);
        // An empty device records that the port had no assignment of its own, so
        // ripristinaAssegnazione erases the entry rather than setting it.
        assegnazionePropria_ = {porta, it == assegnazioniPorte().end() ? "" : it->second};
        assegnazioniPorte()[porta] = s.dispositivo;
    }
    const Impostazioni prima = imp;
    imp = s.impostazioni;
    // The language is not part of an installation's link, so the current one is kept.
    imp.lingua = prima.lingua;
    if (imp.modoServer && !server.inAscolto()) {
        CanaleQt canale(finestra);
        if (!server.avvia(imp, imp.portaIP, canale)) {
            mostraMessaggio(finestra, msg::kTitoloNonEseguibile, msg::kServerNonIstanziabile,
                            Icona::Errore);
            // Only the settings are rolled back here, and ultimo_ keeps its earlier value.
            imp = prima;
            return false;
        }
    }
    // From here corrente holds for as long as the global settings equal s.impostazioni.
    ultimo_ = s.id;
    aggiornaStato();
    return true;
}

std::optional<ImpiantoAttivo::Sito> ImpiantoAttivo::corrente() const {
    if (!ultimo_) return std::nullopt;
    auto it = siti_.find(*ultimo_);
    // An installation stops being current as soon as the global settings differ from those it set,
    // for example after an edit in the settings dialog.
    if (it == siti_.end() || !stessoCollegamento(impostazioni(), it->second.impostazioni))
        return std::nullopt;
    return it->second;
}

void ImpiantoAttivo::associa(Documento* d, int64_t impianto) {
    if (!d) return;
    documenti_[d] = impianto;
    connect(
        d, &QObject::destroyed, this, [this, d] { documenti_.erase(d); }, Qt::UniqueConnection);
    // A save is a change of the installation's document: the register sees it.
    connect(
        d, &Documento::modificatoCambiato, this,
        [this, d](bool modificato) {
            auto it = documenti_.find(d);
            // Acts only when the document turns unmodified, still associated and with a file path,
            // as after a save. The id and path are copied because the queued task runs later.
            if (modificato || it == documenti_.end() || d->percorso().isEmpty()) return;
            const int64_t id = it->second;
            const std::string percorso = d->percorso().toStdString();
            RegistroWorkstation::istanza().accoda([id, percorso](Registro& r) {
                // When osservaDocumento gives nothing, no document is recorded.
                if (auto doc = osservaDocumento(percorso)) r.registraDocumento(id, *doc);
            });
        },
        Qt::UniqueConnection);
}

std::optional<int64_t> ImpiantoAttivo::impiantoDi(const Documento* d) const {
    auto it = documenti_.find(d);
    if (it == documenti_.end()) return std::nullopt;
    return it->second;
}

void ImpiantoAttivo::dimentica(int64_t impianto) {
    // The link is restored while the Sito is still in siti_, because corrente reads siti_; erasing
    // the Sito first would skip the restore.
    std::erase_if(documenti_, [impianto](const auto& v) { return v.second == impianto; });
    if (corrente() && corrente()->id == impianto) ripristinaCollegamentoProprio();
    siti_.erase(impianto);
    if (ultimo_ == impianto) ultimo_.reset();
    aggiornaStato();
}

void ImpiantoAttivo::finestraAttivata() {
    // frame_ is a QPointer, so it is null when the frame was never set or has been destroyed.
    auto* frame = qobject_cast<CMainFrame*>(frame_.data());
    if (!frame) return;
    const auto id = impiantoDi(frame->documentoAttivo());
    if (!id) return;
    auto it = siti_.find(*id);
    // Quietly: a window brought to the front is no reason for a message box.
    if (it != siti_.end()) applica(frame, it->second, false);
}

void ImpiantoAttivo::registra(const Operazione& operazione) {
    const auto sito = corrente();
    if (!sito) return;
    Operazione o = operazione;
    // An operation without its own vector text gets the installation's link description, as the
    // history shows it.
    if (o.vettore.empty()) o.vettore = sito->collegamento;
    const int64_t id = sito->id;
    RegistroWorkstation::istanza().accoda([id, o](Registro& r) { r.registraOperazione(id, o); });
}

void ImpiantoAttivo::ripristinaCollegamentoProprio() {
    // When no installation holds the link, the current settings already are the person's own, so
    // only a pending device swap is undone.
    if (!corrente()) {
        ripristinaAssegnazione();
        return;
    }
    if (proprie_) {
        // The language chosen meanwhile survives the restore, as it does in applica.
        const uint8_t lingua = impostazioni().lingua;
        impostazioni() = *proprie_;
        impostazioni().lingua = lingua;
    }
    ripristinaAssegnazione();
    proprie_.reset();
    ultimo_.reset();
    aggiornaStato();
}

void ImpiantoAttivo::ripristinaAssegnazione() {
    if (!assegnazionePropria_) return;
    const auto& [porta, dispositivo] = *assegnazionePropria_;
    if (dispositivo.empty())
        assegnazioniPorte().erase(porta);
    else
        assegnazioniPorte()[porta] = dispositivo;
    assegnazionePropria_.reset();
}

void ImpiantoAttivo::mostraInStato(const QString& testo) {
    if (frame_)
        frame_->statusBar()->showMessage(QString(testiRegistro::kNonRegistrata).arg(testo), 15000);
}

void ImpiantoAttivo::aggiornaStato() {
    if (!frame_) return;
    const auto sito = corrente();
    // The label is made only the first time an installation holds the link; after that it is only
    // shown or hidden.
    if (!etichetta_) {
        if (!sito) return;
        etichetta_ = new QLabel(frame_->statusBar());
        etichetta_->setObjectName("collegamentoImpianto");
        frame_->statusBar()->insertPermanentWidget(0, etichetta_);
    }
    etichetta_->setVisible(sito.has_value());
    if (sito)
        etichetta_->setText(QString(testiRegistro::kCollegamentoDi)
                                .arg(QString::fromStdString(sito->nome),
                                     QString::fromStdString(sito->collegamento)));
}

}  // namespace talven
