/*
 * The program's main window. It owns the open documents in documenti_; each document is shown by
 * one or more CChildFrame windows in the central MDI area and is deleted once its last window has
 * gone. Every command, whether from a menu, the toolbar or a shortcut, goes through eseguiComando,
 * which handles the application's own commands, passes document commands to the active document
 * and the rest to registered application procedures, then refreshes what is enabled. The menu bar
 * is rebuilt from the kComandi table when the active document's kind changes; the recent files and
 * the maximised-window choice persist in a per-user INI profile.
 */
#include "app/ui/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/Impostazioni.h"
#include "app/ui/CAboutDlg.h"
#include "app/ui/CChildFrame.h"
#include "app/ui/CDialogSetupTalven.h"
#include "app/ui/CMainView.h"
#include "app/ui/Comandi.h"
#include "app/ui/DialoghiCodiceFile.h"
#include "app/ui/Messaggi.h"
#include "app/ui/NomeModifica.h"
#include "app/ui/PulsantiDialogo.h"
#include "app/ui/Registro.h"
#include "app/ui/TestiApp.h"
#include "common/Clock.h"
#include "common/ui/LogQt.h"

namespace talven {

namespace {

// The number of recent files kept both in the profile and in the File menu.
constexpr int kMaxRecenti = 4;
// The three values only tell the menu sets apart, so that costruisciMenu can skip a rebuild when
// the set is unchanged.
constexpr int kMenuSenzaDocumento = 128;
constexpr int kMenuProgrammazione = 129;
constexpr int kMenuEventi = 195;

QSettings profilo() {
    // A new object on each call; QSettings writes its changes when destroyed, so a value set on a
    // temporary is stored at the end of that statement.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "talven", "talven");
}

// "Nuovo": which of the document types to create.
class CDialogNuovo : public QDialog {
  public:
    CDialogNuovo(const std::vector<TipoDocumento>& tipi, QWidget* genitore) : QDialog(genitore) {
        setWindowTitle(testi::kTitoloNuovo);
        lista_ = new QListWidget(this);
        lista_->setObjectName("tipi");
        for (const auto& t : tipi) lista_->addItem(t.nomeTipo());
        // The first type is preselected, so OK without a choice creates that type.
        lista_->setCurrentRow(0);
        connect(lista_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        auto* b = pulsantiOkCancel(this);
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLabel(testi::kEtichettaNuovo, this));
        l->addWidget(lista_);
        l->addWidget(b);
    }
    // -1 when the list is empty; comandoNuovo then creates nothing.
    int scelta() const { return lista_->currentRow(); }

  private:
    QListWidget* lista_;
};

// Every child window of the area, including those not yet activated.
std::vector<CChildFrame*> tutteLeFinestre(QMdiArea* area) {
    std::vector<CChildFrame*> v;
    for (QMdiSubWindow* w : area->subWindowList())
        if (auto* f = qobject_cast<CChildFrame*>(w)) v.push_back(f);
    return v;
}

}  // namespace

CMainFrame::CMainFrame(std::vector<TipoDocumento> tipi, QWidget* genitore)
    : QMainWindow(genitore), tipi_(std::move(tipi)), contatoriNuovi_(tipi_.size(), 0) {
    setWindowTitle(testi::kTitoloApplicazione);
    setAcceptDrops(true);

    area_ = new QMdiArea(this);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    // Another active window may show a document of another kind, so the menus are rebuilt and the
    // commands refreshed.
    connect(area_, &QMdiArea::subWindowActivated, this, [this] {
        costruisciMenu();
        aggiornaComandi();
    });

    // Only the first kMaxRecenti entries of the profile are kept, even if it holds more.
    recenti_ = profilo().value("UltimoFileUsato").toStringList().mid(0, kMaxRecenti);
    finestreIngrandite_ = profilo().value("FinestreIngrandite", false).toBool();
    creaAzioni();
    // Ctrl+F4 closes the active document window, as in every multiple-document program.
    chiudiFinestra_ = new QAction(this);
    chiudiFinestra_->setObjectName("chiudiFinestra");
    chiudiFinestra_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(chiudiFinestra_, &QAction::triggered, this, [this] {
        if (CChildFrame* f = finestraAttiva()) f->close();
    });
    addAction(chiudiFinestra_);
    // Installed application-wide, so that ShortcutOverride events from every widget reach
    // eventFilter.
    qApp->installEventFilter(this);

    barraStrumenti_ = addToolBar(testi::kTitoloBarraStrumenti);
    barraStrumenti_->setObjectName("barraStrumenti");
    for (int id : {IdComandoApp::Nuovo, IdComandoApp::Apri, IdComandoApp::Salva})
        barraStrumenti_->addAction(azioni_[id]);
    barraStrumenti_->addSeparator();
    barraStrumenti_->addAction(azioni_[IdComando::Impianti]);
    barraStrumenti_->addSeparator();
    barraStrumenti_->addAction(azioni_[IdComandoApp::Informazioni]);

    // The "Procedure" bar: one edit box, docked at the top and hideable like the toolbar.
    procedure_ = new QDockWidget(testi::kTitoloProcedure, this);
    procedure_->setObjectName("procedure");
    auto* campo = new QLineEdit(procedure_);
    campo->setObjectName("campoProcedure");
    // Reached by a click, not by Tab, and never the focus at start-up.
    campo->setFocusPolicy(Qt::ClickFocus);
    procedure_->setWidget(campo);
    addDockWidget(Qt::TopDockWidgetArea, procedure_);

    auto* stato = statusBar();
    stato->showMessage(testi::kPronto);
    for (const char* t : {testi::kPaneMaiuscole, testi::kPaneNumeri, testi::kPaneScorrimento}) {
        auto* l = new QLabel(t, stato);
        l->setEnabled(false);  // lock states are not readable on every platform
        stato->addPermanentWidget(l);
    }
    paneData_ = new QLabel(testi::kData, stato);
    paneOra_ = new QLabel(testi::kPaneOra, stato);
    paneData_->setObjectName("paneData");
    paneOra_->setObjectName("paneOra");
    stato->addPermanentWidget(paneData_);
    stato->addPermanentWidget(paneOra_);
    aggiornaOrologio();
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CMainFrame::aggiornaOrologio);
    // Every 10 seconds, so the minute shown is at most 10 seconds late.
    timer->start(10000);

    // The visibility commands follow the bars however they are hidden.
    connect(barraStrumenti_, &QToolBar::visibilityChanged, azioni_[IdComandoApp::BarraStrumenti],
            &QAction::setChecked);
    QAction* mostraProcedure = azioni_[IdComandoApp::Procedure];
    connect(procedure_, &QDockWidget::visibilityChanged, mostraProcedure,
            [mostraProcedure, dock = procedure_](bool) {
                // Checked with isHidden, not the signal's argument: the signal also reports the
                // dock as not visible when it is only covered, while isHidden is true only after
                // an explicit hide, so the check mark follows the person's choice.
                mostraProcedure->setChecked(!dock->isHidden());
            });

    costruisciMenu();
    aggiornaComandi();
}

CMainFrame::~CMainFrame() {
    // Removed first, so no event reaches the frame while it is being destroyed.
    qApp->removeEventFilter(this);
    // Child windows refer to the documents: close them before the documents go.
    chiusuraInCorso_ = true;
    // With the area's signals cut, deleting windows does not trigger menu rebuilds on a frame
    // being destroyed.
    area_->disconnect(this);
    // Windows closed but not yet deleted are no longer in the area's list: take every child.
    for (CChildFrame* f : area_->findChildren<CChildFrame*>()) {
        // Cut first, so the destroyed handler that renumbers windows and frees documents does not
        // run here.
        f->disconnect(this);
        delete f;
    }
}

void CMainFrame::creaAzioni() {
    auto* st = style();
    for (const Comando& c : kComandi) {
        // Rows with id 0 get no action, and an id listed twice keeps its first action.
        if (c.id == 0 || azioni_.count(c.id)) continue;
        // A caption is "text\tshortcut": "&Apri\tCtrl+O" gives the text "&Apri" and the shortcut
        // Ctrl+O; a caption without a tab gets no shortcut.
        const QString didascalia = QString(c.didascalia).section('\t', 0, 0);
        auto* a = new QAction(didascalia, this);
        a->setObjectName(QString("cmd%1").arg(c.id));
        const QString prompt = c.prompt;
        // A prompt is "status text\ntooltip"; a prompt without a second line leaves the tooltip
        // empty.
        a->setStatusTip(prompt.section('\n', 0, 0));
        a->setToolTip(prompt.section('\n', 1, 1));
        const QString scorciatoia = QString(c.didascalia).section('\t', 1, 1);
        if (!scorciatoia.isEmpty()) a->setShortcut(QKeySequence(scorciatoia));
        const int id = c.id;
        connect(a, &QAction::triggered, this, [this, id] { eseguiComando(id); });
        azioni_[c.id] = a;
    }
    azioni_[IdComandoApp::Nuovo]->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    azioni_[IdComandoApp::Apri]->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    azioni_[IdComandoApp::Salva]->setIcon(st->standardIcon(QStyle::SP_DialogSaveButton));
    azioni_[IdComandoApp::Informazioni]->setIcon(
        st->standardIcon(QStyle::SP_MessageBoxInformation));
    azioni_[IdComando::Impianti]->setIcon(st->standardIcon(QStyle::SP_DirHomeIcon));
    for (int id : {IdComandoApp::BarraStrumenti, IdComandoApp::BarraStato, IdComandoApp::Procedure,
                   IdComando::ConnessioneModem}) {
        azioni_[id]->setCheckable(true);
    }
    azioni_[IdComandoApp::BarraStrumenti]->setChecked(true);
    azioni_[IdComandoApp::BarraStato]->setChecked(true);
    azioni_[IdComandoApp::Procedure]->setChecked(true);
    // Four fixed recent-file actions; their texts and visibility are set in aggiornaComandi.
    for (int i = 0; i < kMaxRecenti; ++i) {
        auto* a = new QAction(this);
        a->setObjectName(QString("recente%1").arg(i + 1));
        a->setStatusTip(QString(comando(IdComandoApp::UltimoFile).prompt).section('\n', 0, 0));
        connect(a, &QAction::triggered, this, [this, i] {
            // Checked when triggered, because the list can be shorter than the number of actions.
            if (i < recenti_.size()) apriFile(recenti_[i]);
        });
        azioniRecenti_.push_back(a);
    }
}

Documento* CMainFrame::documentoAttivo() const {
    CChildFrame* f = finestraAttiva();
    return f ? f->documento() : nullptr;
}

CMainView* CMainFrame::vistaAttiva() const {
    CChildFrame* f = finestraAttiva();
    if (!f) return nullptr;
    // The pane that has the focus, in a window split into panes; the first one otherwise.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // Walks up from the focus to the nearest CMainView; a view found in another window gives
        // null, not this window's first pane.
        if (auto* v = qobject_cast<CMainView*>(w)) return f->isAncestorOf(v) ? v : nullptr;
    }
    // Without the focus in any view, the first pane is used.
    return qobject_cast<CMainView*>(f->vista());
}

CChildFrame* CMainFrame::finestraAttiva() const {
    if (auto* f = qobject_cast<CChildFrame*>(area_->activeSubWindow())) return f;
    // Offscreen or while the frame is inactive the area reports no active window: take the last.
    auto lista = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = lista.rbegin(); it != lista.rend(); ++it)
        if (auto* f = qobject_cast<CChildFrame*>(*it)) return f;
    return nullptr;
}

std::vector<Documento*> CMainFrame::documenti() const {
    std::vector<Documento*> v;
    for (const auto& d : documenti_) v.push_back(d.get());
    return v;
}

QAction* CMainFrame::azione(int id) const {
    auto it = azioni_.find(id);
    return it == azioni_.end() ? nullptr : it->second;
}

int CMainFrame::indiceTipo(const Documento* documento) const {
    for (size_t i = 0; i < tipi_.size(); ++i)
        if (&documento->tipo() == &tipi_[i]) return int(i);
    return 0;
}

std::vector<CChildFrame*> CMainFrame::finestre(const Documento* documento) const {
    std::vector<CChildFrame*> v;
    for (CChildFrame* f : tutteLeFinestre(area_))
        if (f->documento() == documento) v.push_back(f);
    return v;
}

void CMainFrame::costruisciMenu() {
    Documento* d = documentoAttivo();
    const int menu =
        !d ? kMenuSenzaDocumento : (indiceTipo(d) == 0 ? kMenuProgrammazione : kMenuEventi);
    // Rebuilding only when the menu set changes keeps the bar stable while moving between
    // documents of the same kind.
    if (menu == menuCorrente_) return;
    menuCorrente_ = menu;
    // Each command's menu field is a bit mask of the menu sets it appears in.
    const unsigned bit = menu == kMenuSenzaDocumento   ? MenuNessuno
                         : menu == kMenuProgrammazione ? MenuProgrammazione
                                                       : MenuEventi;
    // In the document menus "&Invia alla centrale" takes the I: the mnemonic moves to the m.
    azioni_[IdComando::ImpostaComunicazione]->setText(menu == kMenuSenzaDocumento
                                                          ? testi::kImpostaComunicazione128
                                                          : testi::kImpostaComunicazioneDocumenti);
    QMenuBar* barra = menuBar();
    barra->clear();
    const std::pair<Popup, const char*> popups[] = {{Popup::File, kPopupFile},
                                                    {Popup::Modifica, kPopupModifica},
                                                    {Popup::Comunicazione, kPopupComunicazione},
                                                    {Popup::Visualizza, kPopupVisualizza},
                                                    {Popup::Finestra, kPopupFinestra},
                                                    {Popup::Aiuto, kPopupAiuto}};
    for (const auto& [popup, titolo] : popups) {
        QMenu* m = nullptr;
        for (const Comando& c : kComandi) {
            // A popup is added only once one of its commands belongs to the current set, so an
            // empty popup never appears.
            if (c.id == 0 || c.popup != popup || !(c.menu & bit)) continue;
            if (!m) m = barra->addMenu(titolo);
            // The single UltimoFile row stands for all four recent-file actions.
            if (c.id == IdComandoApp::UltimoFile) {
                for (QAction* a : azioniRecenti_) m->addAction(a);
            } else {
                m->addAction(azioni_[c.id]);
            }
            if (c.separatoreDopo) m->addSeparator();
        }
        if (m && popup == Popup::Finestra)
            connect(m, &QMenu::aboutToShow, this, [this, m] { elencaFinestre(m); });
    }
}

// The open windows under the window commands, the active one checked; a choice activates it.
void CMainFrame::elencaFinestre(QMenu* menu) {
    // The previous listing's entries, marked by the property, are deleted first, so reopening the
    // menu does not repeat them.
    for (QAction* a : menu->actions())
        if (a->property("talven_finestra").toBool()) delete a;
    const auto lista = area_->subWindowList();
    if (lista.isEmpty()) return;
    auto* separatore = menu->addSeparator();
    separatore->setProperty("talven_finestra", true);
    int n = 0;
    for (QMdiSubWindow* w : lista) {
        ++n;
        // A literal & is doubled so it is not taken as a mnemonic.
        const QString testo = w->windowTitle().replace('&', "&&");
        // Only the first nine windows get a digit mnemonic, "&1" .. "&9".
        auto* a = menu->addAction(n <= 9 ? QString("&%1 %2").arg(n).arg(testo)
                                         : QString("%1 %2").arg(n).arg(testo));
        a->setProperty("talven_finestra", true);
        a->setCheckable(true);
        a->setChecked(w == area_->activeSubWindow());
        // Guarded, since the window may be destroyed before the entry is chosen.
        QPointer<QMdiSubWindow> finestra(w);
        connect(a, &QAction::triggered, this, [this, finestra] {
            if (finestra) area_->setActiveSubWindow(finestra);
        });
    }
}

void CMainFrame::numeraFinestre(Documento* documento) {
    const auto lista = finestre(documento);
    int n = 0;
    // With three windows the titles end in ":1", ":2" and ":3"; when one window is left it gets 0
    // and loses the suffix.
    for (CChildFrame* f : lista) f->numera(lista.size() > 1 ? ++n : 0);
}

void CMainFrame::sovrapponi() {
    // In the order they were last active, so the active window ends on top.
    const auto lista = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
    const QSize spazio = area_->viewport()->size();
    int k = 0;
    for (QMdiSubWindow* w : lista) {
        if (w->isMinimized()) continue;
        if (w->isMaximized()) w->showNormal();
        // One title bar further down and right for each window, back to the corner when the
        // next one would leave too little room.
        const int passo = w->size().height() - w->widget()->size().height();
        // The step is the window frame's height beyond its content: with a step of 30 the third
        // window (k = 2) goes to (60, 60).
        QPoint dove(k * passo, k * passo);
        // With an 800 x 600 viewport and a step of 30, k = 15 still fits (450 + 150 = 600), while
        // k = 16 gives 630 > 600 and goes back to the corner.
        if (k > 0 && (dove.x() + 200 > spazio.width() || dove.y() + 150 > spazio.height())) {
            k = 0;
            dove = {0, 0};
        }
        auto* f = qobject_cast<CChildFrame*>(w);
        const QSize forma = f ? f->dimensioneForma() : w->size();
        // At its form size, shrunk to what is left between its corner and the area's edges.
        w->setGeometry(QRect(dove, forma.boundedTo(spazio - QSize(dove.x(), dove.y()))));
        w->raise();
        ++k;
    }
}

void CMainFrame::ricordaIngrandite(bool ingrandite) {
    if (ingrandite == finestreIngrandite_) return;
    finestreIngrandite_ = ingrandite;
    // The profile is written only when the choice changes.
    profilo().setValue("FinestreIngrandite", ingrandite);
}

bool CMainFrame::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::ShortcutOverride)
        return QMainWindow::eventFilter(oggetto, evento);
    auto* w = qobject_cast<QWidget*>(oggetto);
    // Keys in other top-level windows, such as dialogs, are left alone.
    if (!w || w->window() != this) return false;
    const QKeySequence tasto(static_cast<QKeyEvent*>(evento)->keyCombination());
    for (const auto& [id, a] : azioni_) {
        // Only enabled actions claim their key; a disabled command leaves the key to the focused
        // widget.
        if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == tasto) {
            // Left unaccepted, the key goes to the menu command instead of the focused widget.
            evento->ignore();
            // Returning true stops the override event here, so the focused widget does not take
            // the key.
            return true;
        }
    }
    return false;
}

void CMainFrame::aggiornaComandi() {
    Documento* d = documentoAttivo();
    for (int id : {IdComandoApp::Chiudi, IdComandoApp::Salva, IdComandoApp::SalvaConNome,
                   IdComandoApp::NuovaFinestra, IdComandoApp::Sovrapponi, IdComandoApp::Affianca,
                   IdComandoApp::DisponiIcone, IdComandoApp::Dividi})
        azioni_[id]->setEnabled(d != nullptr);
    // Commands of later sections: enabled once their procedure is registered.
    for (int id : {IdComando::LeggeDallaCentrale, IdComando::InviaAllaCentrale,
                   IdComando::RegolaOrologio, IdComando::Stampe, IdComando::NuovoImpianto})
        azioni_[id]->setEnabled(d && d->comandoDisponibile(id));
    for (int id : {IdComando::ImpostaComunicazione, IdComando::ConnessioneModem,
                   IdComando::StopGprs, IdComando::Impianti})
        azioni_[id]->setEnabled(comandoApplicazione(id) != nullptr);
    const int modo = impostazioni().modoCollegamento;
    azioni_[IdComando::ConnessioneModem]->setChecked(modo == 1 || modo == 2);
    aggiornaStoria(d);

    for (int i = 0; i < kMaxRecenti; ++i) {
        QAction* a = azioniRecenti_[i];
        if (i < recenti_.size()) {
            a->setText(QString("&%1 %2").arg(i + 1).arg(QFileInfo(recenti_[i]).fileName()));
            a->setVisible(true);
        } else {
            // With no recent files only the first placeholder shows, disabled, with the command's
            // own caption.
            a->setVisible(i == 0);
            a->setText(QString(comando(IdComandoApp::UltimoFile).didascalia));
            a->setEnabled(false);
            continue;
        }
        a->setEnabled(true);
    }
}

// "Annulla: <step>" and "Ripeti: <step>" name what they will do.
void CMainFrame::aggiornaStoria(Documento* d) {
    auto voce = [this](int id, bool attiva, const char* prefisso, const QString& nome) {
        QAction* a = azioni_[id];
        a->setEnabled(attiva);
        QString testo;
        for (const Comando& c : kComandi)
            if (c.id == id) testo = QString(c.didascalia).section('\t', 0, 0);
        if (attiva && !nome.isEmpty())
            testo = QString::fromUtf8(prefisso) + QString(nome).replace('&', "&&");
        a->setText(testo);
    };
    voce(IdComandoApp::Annulla, d && d->annullabile(), testi::kAnnullaPasso,
         d ? d->daAnnullare() : QString());
    voce(IdComandoApp::Ripeti, d && d->ripetibile(), testi::kRipetiPasso,
         d ? d->daRipetere() : QString());
    // Search is enabled only for documents of the first type.
    azioni_[IdComandoApp::Cerca]->setEnabled(d && indiceTipo(d) == 0);
}

void CMainFrame::eseguiComando(int id) {
    Documento* d = documentoAttivo();
    CChildFrame* f = finestraAttiva();
    switch (id) {
        case IdComandoApp::Nuovo:
            comandoNuovo();
            break;
        case IdComandoApp::Apri:
            comandoApri();
            break;
        case IdComandoApp::Chiudi:
            if (d) chiudiDocumento(d);
            break;
        case IdComandoApp::Salva:
            if (d) salvaDocumento(d, false);
            break;
        case IdComandoApp::SalvaConNome:
            if (d) salvaDocumento(d, true);
            break;
        case IdComandoApp::SetupTalven: {
            CDialogSetupTalven dlg(this);
            dlg.exec();
            break;
        }
        case IdComandoApp::Esci:
            close();
            break;
        case IdComandoApp::BarraStrumenti:
            barraStrumenti_->setVisible(azioni_[id]->isChecked());
            break;
        case IdComandoApp::BarraStato:
            statusBar()->setVisible(azioni_[id]->isChecked());
            break;
        case IdComandoApp::Procedure:
            procedure_->setVisible(azioni_[id]->isChecked());
            break;
        case IdComandoApp::NuovaFinestra:
            comandoNuovaFinestra();
            break;
        case IdComandoApp::Sovrapponi:
            sovrapponi();
            break;
        case IdComandoApp::Affianca:
            area_->tileSubWindows();
            break;
        case IdComandoApp::DisponiIcone:
            for (QMdiSubWindow* w : area_->subWindowList())
                if (w->isMinimized()) w->showMinimized();
            area_->tileSubWindows();
            break;
        case IdComandoApp::Dividi:
            if (f) f->dividi();
            break;
        case IdComandoApp::Informazioni: {
            CAboutDlg dlg(this);
            dlg.exec();
            break;
        }
        case IdComandoApp::Annulla:
            if (d) d->annulla();
            break;
        case IdComandoApp::Ripeti:
            if (d) d->ripeti();
            break;
        case IdComandoApp::Cerca:
            if (CMainView* v = vistaAttiva()) v->cerca();
            break;
        default:
            if (d && f && d->comandoDisponibile(id)) {
                // A reading into the document is a step named after its command.
                NomeModifica nome(azioni_[id]->text().remove('&'));
                d->eseguiComando(id, f->vista());
            } else if (auto* c = comandoApplicazione(id)) {
                (*c)(this);
            }
            break;
    }
    // Run after every command, since any of them may change the active document, the windows or
    // the undo state.
    aggiornaComandi();
}

void CMainFrame::comandoNuovo() {
    CDialogNuovo dlg(tipi_, this);
    // A negative choice means no row was current.
    if (dlg.exec() != QDialog::Accepted || dlg.scelta() < 0) return;
    nuovoDocumento(dlg.scelta());
}

Documento* CMainFrame::nuovoDocumento(int indice) {
    // An index out of range creates nothing and shows no message.
    if (indice < 0 || size_t(indice) >= tipi_.size()) return nullptr;
    const TipoDocumento& tipo = tipi_[size_t(indice)];
    std::unique_ptr<Documento> d = tipo.crea();
    if (!d) return nullptr;
    d->impostaTipo(&tipo);
    if (!d->nuovo()) {
        mostraMessaggio(this, kTitoloImpossibileProseguire, testi::kMemoriaInsufficiente,
                        Icona::Errore);
        return nullptr;
    }
    // The counter only grows: the second new document of a type ends in "2", and a number is not
    // reused after its document is closed.
    d->impostaTitolo(tipo.nomeNuovo() + QString::number(++contatoriNuovi_[size_t(indice)]));
    Documento* p = d.get();
    documenti_.push_back(std::move(d));
    // When the code check refuses the document, apriFinestra has already removed it, so nothing is
    // returned.
    if (!apriFinestra(p)) return nullptr;
    return p;
}

void CMainFrame::comandoApri() {
    QStringList filtri;
    for (const auto& t : tipi_) filtri << t.filtro();
    filtri << testi::kFiltroTutti;
    const QString percorso =
        QFileDialog::getOpenFileName(this, testi::kTitoloApri, QString(), filtri.join(";;"));
    if (!percorso.isEmpty()) apriFile(percorso);
}

bool CMainFrame::apriFile(const QString& percorsoDato) {
    // The absolute path is used for the duplicate check, the document's path and the recent list.
    const QString percorso = QFileInfo(percorsoDato).absoluteFilePath();
    for (const auto& d : documenti_) {
        // QFileInfo compares the files themselves, so the same file reached by another path
        // activates the window already open.
        if (!d->percorso().isEmpty() && QFileInfo(d->percorso()) == QFileInfo(percorso)) {
            auto f = finestre(d.get());
            if (!f.empty()) area_->setActiveSubWindow(f.front());
            return true;
        }
    }
    // The type whose extension the file has; the configuration type otherwise.
    int indice = 0;
    const QString suffisso = "." + QFileInfo(percorso).suffix();
    for (size_t i = 0; i < tipi_.size(); ++i)
        if (suffisso.compare(tipi_[i].estensione(), Qt::CaseInsensitive) == 0) indice = int(i);
    const TipoDocumento& tipo = tipi_[size_t(indice)];
    std::unique_ptr<Documento> d = tipo.crea();
    d->impostaTipo(&tipo);
    QString errore;
    if (!d->nuovo()) errore = testi::kMemoriaInsufficiente;
    if (!errore.isEmpty() || !d->carica(percorso, errore)) {
        qCWarning(lcDocumenti).noquote() << percorso << "not opened:" << errore;
        mostraMessaggio(this, kTitoloImpossibileProseguire,
                        QString(testi::kFileNonApribile).arg(percorso, errore), Icona::Errore);
        return false;
    }
    qCInfo(lcDocumenti).noquote() << percorso << "opened";
    d->impostaPercorso(percorso);
    // Loading may set the modified flag; a freshly opened file starts unmodified.
    d->segnaModificato(false);
    aggiungiRecente(percorso);
    Documento* p = d.get();
    documenti_.push_back(std::move(d));
    return apriFinestra(p) != nullptr;
}

QMdiSubWindow* CMainFrame::apriFinestra(Documento* documento) {
    // A protected document shows nothing until its code is given. A wrong or missing code closes
    // this document only: the others stay open with their unsaved changes.
    if (!verificaCodiceFile(documento->codiceFile(), this)) {
        // Removed only when no window shows it yet; a refused extra window leaves the document
        // open in its others.
        if (finestre(documento).empty()) finestraChiusa(documento);
        return nullptr;
    }
    auto* f = new CChildFrame(documento);
    connect(f, &CChildFrame::chiusuraRichiesta, this, &CMainFrame::chiusuraFinestra);
    // By the time destroyed is emitted the window is no longer a CChildFrame to qobject_cast, so
    // finestre() no longer counts it and the renumbering and cleanup see the remaining windows
    // only.
    connect(f, &QObject::destroyed, this, [this, documento] {
        numeraFinestre(documento);
        finestraChiusa(documento);
    });
    // One pair of connections is added for each window opened on the document.
    connect(documento, &Documento::modificatoCambiato, this, [this] { aggiornaComandi(); });
    connect(documento, &Documento::storiaCambiata, this, [this] { aggiornaComandi(); });
    area_->addSubWindow(f);
    numeraFinestre(documento);
    // Set around the showing and activation, so the state changes they cause are not taken as the
    // person's choice.
    aprendo_ = true;
    f->mostraNellArea(finestreIngrandite_);
    area_->setActiveSubWindow(f);
    aprendo_ = false;
    // Maximising or restoring a window from now on is the person's choice for the next ones:
    // once the area has settled (it restores the window it deactivates), the active window's
    // state is the choice. What the opening itself does is not.
    connect(f, &QMdiSubWindow::windowStateChanged, this, [this] {
        if (aprendo_ || chiusuraInCorso_) return;
        // Deferred to the next pass of the event loop, once the area has finished restoring the
        // window it deactivated.
        QTimer::singleShot(0, this, [this] {
            QMdiSubWindow* attiva = area_->activeSubWindow();
            if (attiva && !attiva->isMinimized() && !aprendo_)
                ricordaIngrandite(attiva->isMaximized());
        });
    });
    costruisciMenu();
    aggiornaComandi();
    return f;
}

void CMainFrame::comandoNuovaFinestra() {
    if (Documento* d = documentoAttivo()) apriFinestra(d);
}

void CMainFrame::chiusuraFinestra(CChildFrame* finestra, bool& consenti) {
    if (chiusuraInCorso_) return;
    Documento* d = finestra->documento();
    // Not the document's last window: it closes without asking.
    if (finestre(d).size() > 1) return;  // other windows keep the document open
    consenti = chiediSalvataggio(d);
}

// Yes saves (and a failed save keeps the window), No discards, Cancel keeps everything.
bool CMainFrame::chiediSalvataggio(Documento* documento) {
    if (!documento->modificato()) return true;
    QMessageBox box(QMessageBox::Warning, testi::kTitoloApplicazione,
                    QString(testi::kSalvareModifiche).arg(documento->titolo()),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    switch (box.exec()) {
        case QMessageBox::Yes:
            // A failed save or a cancelled file dialog returns false and keeps the window open.
            return salvaDocumento(documento, false);
        case QMessageBox::No:
            return true;
        default:
            return false;
    }
}

void CMainFrame::finestraChiusa(Documento* documento) {
    if (!finestre(documento).empty()) return;
    for (auto it = documenti_.begin(); it != documenti_.end(); ++it) {
        if (it->get() == documento) {
            // Released from the owning pointer and deleted later, not at once: this can run inside
            // the signal of a window being destroyed.
            it->release()->deleteLater();
            documenti_.erase(it);
            break;
        }
    }
    costruisciMenu();
    aggiornaComandi();
}

bool CMainFrame::chiudiDocumento(Documento* documento) {
    if (!chiediSalvataggio(documento)) return false;
    // Set so that each window's close asks nothing more; the question has already been asked once.
    chiusuraInCorso_ = true;
    for (CChildFrame* f : finestre(documento)) f->close();
    chiusuraInCorso_ = false;
    return true;
}

bool CMainFrame::salvaDocumento(Documento* documento, bool conNome) {
    QString percorso = documento->percorso();
    if (conNome || percorso.isEmpty()) {
        const TipoDocumento& tipo = documento->tipo();
        const QString proposta = percorso.isEmpty() ? documento->titolo() : percorso;
        percorso =
            QFileDialog::getSaveFileName(this, testi::kTitoloSalvaConNome, proposta, tipo.filtro());
        if (percorso.isEmpty()) return false;
        // apriFile matches "." plus the suffix against estensione(), so the extension carries its
        // dot; it is appended only when no suffix was typed.
        if (QFileInfo(percorso).suffix().isEmpty()) percorso += tipo.estensione().toLower();
    }
    QString errore;
    if (!documento->salvaFile(percorso, this, errore)) {
        // An empty message: the person chose not to overwrite a file changed on disk.
        if (!errore.isEmpty()) {
            qCWarning(lcDocumenti).noquote() << percorso << "not saved:" << errore;
            mostraMessaggio(this, kTitoloImpossibileProseguire,
                            QString(testi::kFileNonSalvabile).arg(percorso, errore), Icona::Errore);
        }
        return false;
    }
    qCInfo(lcDocumenti).noquote() << percorso << "saved";
    documento->impostaPercorso(QFileInfo(percorso).absoluteFilePath());
    documento->segnaModificato(false);
    aggiungiRecente(documento->percorso());
    return true;
}

void CMainFrame::aggiungiRecente(const QString& percorso) {
    // An entry already listed moves to the front: [A, B, C, D] with C gives [C, A, B, D], and a
    // new E gives [E, A, B, C].
    recenti_.removeAll(percorso);
    recenti_.prepend(percorso);
    while (recenti_.size() > kMaxRecenti) recenti_.removeLast();
    salvaRecenti();
    aggiornaComandi();
}

void CMainFrame::salvaRecenti() {
    QSettings s = profilo();
    s.setValue("UltimoFileUsato", recenti_);
}

void CMainFrame::aggiornaOrologio() {
    const DataOra t = orologio()();
    const QDate data(t.anno, t.mese, t.giorno);
    const QLocale it(QLocale::Italian, QLocale::Italy);
    // Italian names for the day and month, whatever the interface language.
    paneData_->setText(it.toString(data, "dddd dd MMMM yy "));
    paneOra_->setText(
        QString("%1:%2  ").arg(t.ora, 2, 10, QChar('0')).arg(t.minuto, 2, 10, QChar('0')));
}

void CMainFrame::closeEvent(QCloseEvent* evento) {
    // Each modified document is asked about once; Cancel keeps the program running.
    for (Documento* d : documenti()) {
        if (!chiediSalvataggio(d)) {
            evento->ignore();
            return;
        }
    }
    // Set so the windows close without asking again.
    chiusuraInCorso_ = true;
    for (CChildFrame* f : tutteLeFinestre(area_)) f->close();
    chiusuraInCorso_ = false;
    evento->accept();
    // Emitted only once the closing has been accepted.
    emit chiusa();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* evento) {
    // Any drag carrying URLs is accepted; non-local ones are skipped at the drop.
    if (evento->mimeData()->hasUrls()) evento->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* evento) {
    for (const QUrl& url : evento->mimeData()->urls())
        if (url.isLocalFile()) apriFile(url.toLocalFile());
    evento->acceptProposedAction();
}

}  // namespace talven
