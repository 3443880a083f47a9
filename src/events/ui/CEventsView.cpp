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
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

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
#include "events/ui/CDialogDettagliEvento.h"
#include "events/ui/DocumentoEvn.h"
#include "events/ui/SceltaEventi.h"
#include "events/ui/TestiEventiUi.h"
#include "text/ui/DisegnoPagine.h"

namespace talven {

int ModelloListaEventi::rowCount(const QModelIndex& p) const {
    return p.isValid() ? 0 : lista_.eventiVisualizzati();
}

int ModelloListaEventi::columnCount(const QModelIndex& p) const {
    return p.isValid() ? 0 : kNumeroColonne;
}

QVariant ModelloListaEventi::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid() || i.row() >= lista_.eventiVisualizzati()) return {};
    const std::string& riga = lista_.righe()[size_t(i.row())];
    if (ruolo == Qt::UserRole) return qs(riga);
    if (ruolo == Qt::TextAlignmentRole)
        return i.column() == Numero ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (ruolo != Qt::DisplayRole) return {};
    const ColonneSommario c = colonneSommario(riga);
    const std::string_view parti[] = {c.numero, c.data, c.ora, c.testo};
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
    const int margine = 3 * fm.averageCharWidth();
    vistaLista_->setColumnWidth(ModelloListaEventi::Numero,
                                fm.horizontalAdvance("32766") + margine);
    vistaLista_->setColumnWidth(ModelloListaEventi::Data,
                                fm.horizontalAdvance("00/00/00") + margine);
    vistaLista_->setColumnWidth(ModelloListaEventi::Ora,
                                fm.horizontalAdvance("00:00:00") + margine);
    vistaLista_->header()->setStretchLastSection(true);
    vistaLista_->setMinimumSize(620, 300);
    vistaLista_->installEventFilter(this);
    connect(vistaLista_, &QTreeView::doubleClicked, this, &CEventsView::dettagli);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel(testoUi(testi::kElencoEventi, 379), this));
    sinistra->addWidget(vistaLista_, 1);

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
        {testi::kEsportaCsv, 0, "esportaCsv", &CEventsView::esportaCsv},
        {testi::kCodiceFilePulsante, 0, "codiceFile", &CEventsView::codiceFile},
    };
    for (const Def& d : pulsanti) {
        auto* b = new QPushButton(d.id ? testoUi(d.testo, d.id) : QString(d.testo), this);
        b->setObjectName(d.nome);
        connect(b, &QPushButton::clicked, this, d.azione);
        destra->addWidget(b);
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
    l->addLayout(sinistra, 1);
    l->addLayout(destra);

    connect(&documento_, &Documento::datiCambiati, this, &CEventsView::aggiornaDaDocumento);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [] { eseguiControlliPeriodici(); });
    timer->start(200);
    aggiornaDaDocumento();
}

void CEventsView::aggiornaDaDocumento() {
    const DocumentoEventi& d = documento_.modello();
    (d.vestra() ? vestra_ : korval_)->setChecked(true);
    lista_.selezionaTutto();
    ricostruisci();
}

void CEventsView::ricostruisci() {
    {
        CProgressDlg progresso(this, testoUi(msg::kAnalisiEventi, 375));
        lista_.ricostruisci(documento_.modello(), &progresso);
    }
    modello_->ricarica();
    nelBuffer_->mostra(QString::number(documento_.modello().numeroEventi));
    visualizzati_->mostra(QString::number(lista_.eventiVisualizzati()));
}

QString CEventsView::eventiNelBuffer() const {
    return nelBuffer_->text();
}
QString CEventsView::eventiVisualizzati() const {
    return visualizzati_->text();
}

bool CEventsView::eventFilter(QObject* oggetto, QEvent* evento) {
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
    const int record = i.isValid() && vistaLista_->selectionModel()->isSelected(i)
                           ? lista_.recordDaPosizione(documento_.modello(), i.row())
                           : -1;
    if (record < 0) {
        mostraMessaggio(this, testoUi(kTitoloComandoNonEseguibile, 132),
                        testoUi(msg::kSelezionareEvento, 376), Icona::Errore);
        return;
    }
    CDialogDettagliEvento dlg(documento_.modello(), record, this);
    dlg.exec();
}

void CEventsView::selezionaEventi() {
    if (documento_.modello().numeroEventi == 0) {
        mostraMessaggio(this, testoUi(kTitoloComandoNonEseguibile, 132),
                        testoUi(msg::kNessunEventoInMemoria, 377), Icona::Errore);
        return;
    }
    CDialogRicercaEventiPerData dlg(this);
    if (dlg.exec() != QDialog::Accepted) return;
    lista_.seleziona(documento_.modello(), dlg.criteri());
    ricostruisci();
}

void CEventsView::mostraTutto() {
    lista_.selezionaTutto();
    ricostruisci();
}

void CEventsView::codiceFile() {
    CDialogCodiceFile dlg(uint32_t(documento_.modello().codiceFile), this);
    if (dlg.exec() != QDialog::Accepted) return;
    documento_.segnaModificato();
    documento_.modello().codiceFile = int32_t(dlg.codice());
}

void CEventsView::stampa() {
    QPrinter stampante(QPrinter::HighResolution);
    QPrintDialog dialogo(&stampante, this);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialogo.exec() != QDialog::Accepted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    stampaSu(stampante);
    QApplication::restoreOverrideCursor();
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
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    esportaCsvSu(dialogo.selectedFiles().front());
}

bool CEventsView::esportaCsvSu(const QString& percorso) {
    std::string errore;
    if (salvaCsvEventi(QFile::encodeName(percorso).toStdString(), documento_.modello(), lista_,
                       errore))
        return true;
    mostraMessaggio(this, testi::kEsportaCsv, qs(errore) + "\n" + percorso, Icona::Errore);
    return false;
}

void CEventsView::stampaSu(QPrinter& stampante) const {
    stampante.setDocName(kNomeLavoroStampaEventi);
    disegnaPagine(stampante, [this](const FormatoPagina& f) {
        return impaginaEventi(documento_.modello(), lista_, f, orologio()(),
                              documento_.titolo().toStdString());
    });
}

}  // namespace talven
