/*
 * Shows the events of a document as a list, with optional statistics beside it, event counters,
 * command buttons and a Korval/Vestra choice. ModelloListaEventi exposes the list's visible
 * summary lines as four columns, split out of each line. Each change of the selection sets
 * criteri_, lets lista_ select, then calls ricostruisci(). That rebuilds the list under a progress
 * dialog, reloads the model and refreshes the counters and the visible statistics. A datiCambiati
 * signal from the document resets the criteria to all events. Details, printing and CSV export all
 * read the document's model together with lista_.
 */
#include "events/ui/CEventsView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/CChildFrame.h"
#include "app/ui/CProgressDlg.h"
#include "app/ui/CampoSolaLettura.h"
#include "app/ui/DialoghiCodiceFile.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "common/Clock.h"
#include "events/CsvEventi.h"
#include "events/MessaggiEventi.h"
#include "events/SommarioEvento.h"
#include "events/StampaEventi.h"
#include "events/TestiStatistiche.h"
#include "events/ui/CDialogDettagliEvento.h"
#include "events/ui/DisegnoStatistiche.h"
#include "events/ui/DocumentoEvn.h"
#include "events/ui/SceltaEventi.h"
#include "events/ui/TestiEventiUi.h"
#include "events/ui/VistaStatistiche.h"
#include "text/ui/DisegnoPagine.h"

namespace talven {

int ModelloListaEventi::rowCount(const QModelIndex& p) const {
    // A flat list: only the invisible root has rows.
    return p.isValid() ? 0 : lista_.eventiVisualizzati();
}

int ModelloListaEventi::columnCount(const QModelIndex& p) const {
    return p.isValid() ? 0 : kNumeroColonne;
}

QVariant ModelloListaEventi::data(const QModelIndex& i, int ruolo) const {
    // Rows past the visible count give an empty value.
    if (!i.isValid() || i.row() >= lista_.eventiVisualizzati()) return {};
    const std::string& riga = lista_.righe()[size_t(i.row())];
    // UserRole returns the whole summary line rather than one column.
    if (ruolo == Qt::UserRole) return qs(riga);
    if (ruolo == Qt::TextAlignmentRole)
        return i.column() == Numero ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (ruolo != Qt::DisplayRole) return {};
    const ColonneSommario c = colonneSommario(riga);
    const std::string_view parti[] = {c.numero, c.data, c.ora, c.testo};
    // The clamp keeps an out-of-range column inside the array. For example, column 7 reads the
    // text part at index 3.
    const std::string_view t = parti[std::clamp(i.column(), 0, int(kNumeroColonne) - 1)];
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

QVariant ModelloListaEventi::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (o != Qt::Horizontal || ruolo != Qt::DisplayRole) return {};
    switch (sezione) {
        case Numero:
            return QString(testi::kColonnaNumero);
        case Data:
            return testoUi(testi::kData, 35);
        case Ora:
            return QString(testi::kPaneOra);
        case Testo:
            return testoUi(testi::kColonnaEvento, 391);
        default:
            return {};
    }
}

CEventsView::CEventsView(DocumentoEvn& documento, QWidget* genitore)
    : QWidget(genitore), documento_(documento) {
    setObjectName("CEventsView");
    modello_ = new ModelloListaEventi(lista_, this);
    vistaLista_ = new QTreeView(this);
    vistaLista_->setObjectName("elenco");
    vistaLista_->setModel(modello_);
    vistaLista_->setRootIsDecorated(false);
    vistaLista_->setItemsExpandable(false);
    vistaLista_->setUniformRowHeights(true);
    vistaLista_->setAllColumnsShowFocus(true);
    vistaLista_->setSelectionMode(QAbstractItemView::SingleSelection);
    vistaLista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vistaLista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns as wide as their widest value, so every row starts its text at the same place.
    const QFontMetrics fm = vistaLista_->fontMetrics();
    // Each fixed column gets its sample's width plus three average character widths.
    const int margine = 3 * fm.averageCharWidth();
    vistaLista_->setColumnWidth(ModelloListaEventi::Numero,
                                fm.horizontalAdvance("32766") + margine);
    vistaLista_->setColumnWidth(ModelloListaEventi::Data,
                                fm.horizontalAdvance("00/00/00") + margine);
    vistaLista_->setColumnWidth(ModelloListaEventi::Ora,
                                fm.horizontalAdvance("00:00:00") + margine);
    vistaLista_->header()->setStretchLastSection(true);
    vistaLista_->setMinimumSize(620, 300);
    // Lets eventFilter turn Return and Enter on the list into dettagli().
    vistaLista_->installEventFilter(this);
    connect(vistaLista_, &QTreeView::doubleClicked, this, &CEventsView::dettagli);

    auto* elenco = new QWidget(this);
    auto* sinistra = new QVBoxLayout(elenco);
    sinistra->setContentsMargins(0, 0, 0, 0);
    sinistra->addWidget(new QLabel(testoUi(testi::kElencoEventi, 379), elenco));
    sinistra->addWidget(vistaLista_, 1);
    statistiche_ = new VistaStatistiche(this);
    statistiche_->hide();
    // A choice made in the charts narrows or replaces the selection through restringi(), and a
    // change of scope only recomputes the statistics.
    statistiche_->alScegliere = [this](const Scelta& s, bool tutto) { restringi(s, tutto); };
    statistiche_->alCambioAmbito = [this] { aggiornaStatistiche(); };
    // The statistics beside the list, the border between them movable.
    auto* divisore = new QSplitter(Qt::Horizontal, this);
    divisore->setChildrenCollapsible(false);
    divisore->addWidget(elenco);
    divisore->addWidget(statistiche_);
    // With stretch factors 2 and 3, the list takes two fifths of any extra width.
    divisore->setStretchFactor(0, 2);
    divisore->setStretchFactor(1, 3);

    nelBuffer_ = new CampoSolaLettura(this);
    visualizzati_ = new CampoSolaLettura(this);
    nelBuffer_->setObjectName("nelBuffer");
    visualizzati_->setObjectName("visualizzati");
    for (CampoSolaLettura* c : {nelBuffer_, visualizzati_}) c->setMaximumWidth(80);
    auto* contatori = new QGridLayout;
    contatori->addWidget(new QLabel(testoUi(testi::kEventiNelBuffer, 381), this), 0, 0);
    contatori->addWidget(nelBuffer_, 0, 1);
    contatori->addWidget(new QLabel(testoUi(testi::kEventiVisualizzati, 380), this), 1, 0);
    contatori->addWidget(visualizzati_, 1, 1);

    auto* destra = new QVBoxLayout;
    destra->addLayout(contatori);
    struct Def {
        const char* testo;
        int id;
        const char* nome;
        void (CEventsView::*azione)();
    };
    const Def pulsanti[] = {
        {testi::kDettagliEvento, 382, "dettagli", &CEventsView::dettagli},
        {testi::kSelezionaEventi, 383, "seleziona", &CEventsView::selezionaEventi},
        {testi::kMostraTutto, 384, "mostraTutto", &CEventsView::mostraTutto},
        {testi::kStampaEventi, 0, "stampa", &CEventsView::stampa},
        {nullptr, 0, "stampaStatistiche", &CEventsView::stampaStatistiche},
        {testi::kEsportaCsv, 0, "esportaCsv", &CEventsView::esportaCsv},
        {testi::kCodiceFilePulsante, 0, "codiceFile", &CEventsView::codiceFile},
    };
    for (const Def& d : pulsanti) {
        // A null text means the statistics print label, and an id of 0 means a literal label with
        // no catalogue entry.
        const QString testo = !d.testo ? qs(testoStatistiche(stat::kStampaStatistiche))
                              : d.id   ? testoUi(d.testo, d.id)
                                       : QString(d.testo);
        auto* b = new QPushButton(testo, this);
        b->setObjectName(d.nome);
        connect(b, &QPushButton::clicked, this, d.azione);
        destra->addWidget(b);
        // This is how the statistics toggle lands right after the "show all" button.
        if (d.azione == &CEventsView::mostraTutto) {
            // The statistics view, shown or hidden, after the commands that choose the events.
            pulsanteStatistiche_ = new QPushButton(qs(testoStatistiche(stat::kStatistiche)), this);
            pulsanteStatistiche_->setObjectName("statistiche");
            pulsanteStatistiche_->setCheckable(true);
            connect(pulsanteStatistiche_, &QPushButton::toggled, this,
                    &CEventsView::mostraStatistiche);
            destra->addWidget(pulsanteStatistiche_);
        }
    }
    auto* sistema = new QGroupBox(testi::kSistema, this);
    korval_ = new QRadioButton("KORVAL", sistema);
    vestra_ = new QRadioButton("VESTRA", sistema);
    korval_->setObjectName("korval");
    vestra_->setObjectName("vestra");
    auto* ls = new QVBoxLayout(sistema);
    ls->addWidget(korval_);
    ls->addWidget(vestra_);
    // The model changes at once; the list is not rebuilt and the document stays unmodified.
    connect(korval_, &QRadioButton::clicked, this,
            [this] { documento_.modello().tipoCentrale = kCentraleKorval; });
    connect(vestra_, &QRadioButton::clicked, this,
            [this] { documento_.modello().tipoCentrale = kCentraleVestra; });
    destra->addWidget(sistema);
    destra->addStretch();

    auto* l = new QHBoxLayout(this);
    l->addWidget(divisore, 1);
    l->addLayout(destra);

    // Any change to the document's data resets the criteria and rebuilds the list.
    connect(&documento_, &Documento::datiCambiati, this, &CEventsView::aggiornaDaDocumento);
    auto* timer = new QTimer(this);
    // The periodic checks run every 200 ms for as long as the view lives.
    connect(timer, &QTimer::timeout, this, [] { eseguiControlliPeriodici(); });
    timer->start(200);
    // Fills the list once at construction, as any later document change would.
    aggiornaDaDocumento();
}

void CEventsView::aggiornaDaDocumento() {
    const DocumentoEventi& d = documento_.modello();
    (d.vestra() ? vestra_ : korval_)->setChecked(true);
    criteri_ = {};
    lista_.selezionaTutto();
    ricostruisci();
}

void CEventsView::ricostruisci() {
    {
        // The progress dialog is scoped to this block, so it closes before the model reloads.
        CProgressDlg progresso(this, testoUi(msg::kAnalisiEventi, 375));
        lista_.ricostruisci(documento_.modello(), &progresso);
    }
    // The view must reload after the list is rebuilt, or it would read the old row count.
    modello_->ricarica();
    nelBuffer_->mostra(QString::number(documento_.modello().numeroEventi));
    visualizzati_->mostra(QString::number(lista_.eventiVisualizzati()));
    // The statistics are recomputed only while their view is shown.
    aggiornaStatistiche();
}

void CEventsView::aggiornaStatistiche() {
    if (!statistiche_->isHidden()) statistiche_->mostra(documento_.modello(), lista_);
}

void CEventsView::mostraStatistiche(bool mostra) {
    // A direct call with a state different from the button's only sets the button. Its toggled
    // signal then calls back with matching states, so the body below runs once.
    if (pulsanteStatistiche_->isChecked() != mostra) {
        pulsanteStatistiche_->setChecked(mostra);  // comes back here through toggled
        return;
    }
    statistiche_->setVisible(mostra);
    // The list gives up some of its width to the charts.
    vistaLista_->setMinimumWidth(mostra ? 420 : 620);
    aggiornaStatistiche();
    // Once the layout has taken the view in or out.
    QTimer::singleShot(0, this, &CEventsView::adattaFinestra);
}

// The window takes the room the view now needs, as much as its area has, or gives it back. It is
// resized, never maximised: maximising is the person's choice, which the frame keeps for the next
// windows.
void CEventsView::adattaFinestra() {
    // Walks up the ancestors to the first CChildFrame; with none, the window is left as it is.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        auto* finestra = qobject_cast<CChildFrame*>(w);
        if (!finestra) continue;
        if (finestra->isMaximized() || finestra->isMinimized()) return;
        QSize voluta = finestra->dimensioneForma();
        if (QMdiArea* area = finestra->mdiArea()) {
            const QSize spazio = area->viewport()->size();
            voluta = voluta.boundedTo(spazio);
            // After bounding the size to the viewport, the window is moved so it fits. For
            // example, with a viewport 800 wide, a width of 600 and x = 300, x becomes clamp(300,
            // 0, 200) = 200.
            finestra->move(std::clamp(finestra->x(), 0, spazio.width() - voluta.width()),
                           std::clamp(finestra->y(), 0, spazio.height() - voluta.height()));
        }
        finestra->resize(voluta);
        return;
    }
}

void CEventsView::applica(const CriteriSelezione& criteri) {
    criteri_ = criteri;
    // The list selects first; ricostruisci() then rebuilds from that selection.
    lista_.seleziona(documento_.modello(), criteri_);
    ricostruisci();
}

void CEventsView::restringi(const Scelta& scelta, bool tuttoIlDocumento) {
    // Over the whole document a bar stands alone; over the listed events it narrows them.
    CriteriSelezione c = tuttoIlDocumento ? CriteriSelezione{} : criteri_;
    // The period is applied first. Only the set fields of the new restriction then override: tipo,
    // ora and allarmi when >= 0, ingresso and utente when not 0. Unset fields keep their previous
    // value.
    if (scelta.periodo) c = criteriPeriodo(c, *scelta.periodo);
    Restrizione& r = c.restrizione;
    const Restrizione& n = scelta.restrizione;
    if (n.tipo >= 0) r.tipo = n.tipo;
    if (n.ora >= 0) r.ora = n.ora;
    if (n.allarmi >= 0) r.allarmi = n.allarmi;
    if (n.ingresso != 0) r.ingresso = n.ingresso;
    if (n.utente != 0) r.utente = n.utente;
    applica(c);
}

QString CEventsView::eventiNelBuffer() const {
    return nelBuffer_->text();
}
QString CEventsView::eventiVisualizzati() const {
    return visualizzati_->text();
}

bool CEventsView::eventFilter(QObject* oggetto, QEvent* evento) {
    // Only Return and Enter on the list are taken; everything else goes on to QWidget.
    if (oggetto == vistaLista_ && evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            dettagli();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void CEventsView::dettagli() {
    const QModelIndex i = vistaLista_->currentIndex();
    // The row must be both current and selected. A current row with no selection gives the error
    // message.
    const int record = i.isValid() && vistaLista_->selectionModel()->isSelected(i)
                           ? lista_.recordDaPosizione(documento_.modello(), i.row())
                           : -1;
    if (record < 0) {
        mostraMessaggio(this, testoUi(kTitoloComandoNonEseguibile, 132),
                        testoUi(msg::kSelezionareEvento, 376), Icona::Errore);
        return;
    }
    // The dialog is modal, and it receives the list row rather than the record. The document and
    // the list outlive exec().
    CDialogDettagliEvento dlg(documento_.modello(), lista_, i.row(), this);
    // The list follows the details from one event to the next.
    connect(&dlg, &CDialogDettagliEvento::posizioneCambiata, this, [this](int p) {
        // Column 0 is enough because the list selects whole rows.
        const QModelIndex riga = modello_->index(p, 0);
        vistaLista_->setCurrentIndex(riga);
        vistaLista_->scrollTo(riga);
    });
    dlg.exec();
}

void CEventsView::selezionaEventi() {
    // With no events there is nothing to select, so the selection dialog is not opened.
    if (documento_.modello().numeroEventi == 0) {
        mostraMessaggio(this, testoUi(kTitoloComandoNonEseguibile, 132),
                        testoUi(msg::kNessunEventoInMemoria, 377), Icona::Errore);
        return;
    }
    CDialogRicercaEventiPerData dlg(criteri_, &documento_.modello(), this);
    // Cancelling keeps the current criteria and list.
    if (dlg.exec() != QDialog::Accepted) return;
    applica(dlg.criteri());
}

void CEventsView::mostraTutto() {
    criteri_ = {};
    lista_.selezionaTutto();
    ricostruisci();
}

void CEventsView::codiceFile() {
    CDialogCodiceFile dlg(uint32_t(documento_.modello().codiceFile), this);
    if (dlg.exec() != QDialog::Accepted) return;
    // The document is marked modified before the new code is stored, converted to int32.
    documento_.segnaModificato();
    documento_.modello().codiceFile = int32_t(dlg.codice());
}

// The print dialog without pages or selection to choose, then `disegna` on the printer chosen
// (or the PDF file), with the wait cursor.
void CEventsView::stampaCon(void (CEventsView::*disegna)(QPrinter&) const) {
    QPrinter stampante(QPrinter::HighResolution);
    QPrintDialog dialogo(&stampante, this);
    // Page range and selection choices are hidden from the print dialog.
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialogo.exec() != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    (this->*disegna)(stampante);
    // Restored only after the whole drawing has finished.
    QApplication::restoreOverrideCursor();
}

void CEventsView::stampa() {
    stampaCon(&CEventsView::stampaSu);
}

void CEventsView::esportaCsv() {
    const QString file = documento_.percorso();
    const QString proposto =
        file.isEmpty() ? QStringLiteral("eventi.csv")
                       : QFileInfo(file).path() + '/' + QFileInfo(file).completeBaseName() + ".csv";
    QFileDialog dialogo(this, testi::kEsportaCsv, proposto, testi::kFiltroCsv);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix("csv");
    dialogo.selectFile(proposto);
    // Cancelling or choosing no file exports nothing.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    esportaCsvSu(dialogo.selectedFiles().front());
}

bool CEventsView::esportaCsvSu(const QString& percorso) {
    std::string errore;
    // The path is encoded for the local file system. On failure the error text is shown with the
    // path, and the function returns false.
    if (salvaCsvEventi(QFile::encodeName(percorso).toStdString(), documento_.modello(), lista_,
                       errore))
        return true;
    mostraMessaggio(this, testi::kEsportaCsv, qs(errore) + "\n" + percorso, Icona::Errore);
    return false;
}

void CEventsView::stampaStatistiche() {
    stampaCon(&CEventsView::stampaStatisticheSu);
}

void CEventsView::stampaStatisticheSu(QPrinter& stampante) const {
    stampante.setDocName(stat::kNomeLavoroStampaStatistiche);
    // The statistics the view shows (the listed events unless it covers the whole document).
    const bool tutto = !statistiche_->isHidden() && statistiche_->tuttoIlDocumento();
    const DocumentoEventi& d = documento_.modello();
    // The installation is named by its event file, as the window's title names it.
    const QString nome = documento_.percorso().isEmpty()
                             ? documento_.titolo()
                             : QFileInfo(documento_.percorso()).completeBaseName();
    // A null list means statistics over the whole document; orologio()() supplies the current time
    // for the printout.
    disegnaStatistiche(stampante, calcolaStatistiche(d, tutto ? nullptr : &lista_), d.vestra(),
                       nome.toStdString(), tutto, orologio()());
}

void CEventsView::stampaSu(QPrinter& stampante) const {
    stampante.setDocName(kNomeLavoroStampaEventi);
    // The events are paginated through a callback that receives each page format and lays out the
    // listed events with the document's title and the current time.
    disegnaPagine(stampante, [this](const FormatoPagina& f) {
        return impaginaEventi(documento_.modello(), lista_, f, orologio()(),
                              documento_.titolo().toStdString());
    });
}

}  // namespace talven
