#include "events/ui/CEventsView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/ui/CProgressDlg.h"
#include "app/ui/DialoghiCodiceFile.h"
#include "app/ui/Messaggi.h"
#include "app/ui/Registro.h"
#include "common/Clock.h"
#include "events/CsvEventi.h"
#include "events/MessaggiEventi.h"
#include "events/StampaEventi.h"
#include "events/ui/CDialogDettagliEvento.h"
#include "events/ui/DocumentoEvn.h"
#include "events/ui/SceltaEventi.h"
#include "events/ui/TestiEventiUi.h"

namespace talven {

int ModelloListaEventi::rowCount(const QModelIndex& p) const {
    return p.isValid() ? 0 : lista_.eventiVisualizzati();
}

QVariant ModelloListaEventi::data(const QModelIndex& i, int ruolo) const {
    if (ruolo != Qt::DisplayRole || !i.isValid() || i.row() >= lista_.eventiVisualizzati())
        return {};
    // The line's tab becomes spaces: item views do not expand tabs.
    return qs(lista_.righe()[size_t(i.row())]).replace('\t', "    ");
}

CEventsView::CEventsView(DocumentoEvn& documento, QWidget* genitore)
    : QWidget(genitore), documento_(documento) {
    setObjectName("CEventsView");
    modello_ = new ModelloListaEventi(lista_, this);
    vistaLista_ = new QListView(this);
    vistaLista_->setObjectName("elenco");
    vistaLista_->setModel(modello_);
    vistaLista_->setUniformItemSizes(true);
    vistaLista_->setSelectionMode(QAbstractItemView::SingleSelection);
    vistaLista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vistaLista_->setMinimumSize(560, 300);
    connect(vistaLista_, &QListView::doubleClicked, this, &CEventsView::dettagli);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(new QLabel(testoUi(testi::kElencoEventi, 379), this));
    sinistra->addWidget(vistaLista_, 1);

    nelBuffer_ = new QLineEdit(this);
    visualizzati_ = new QLineEdit(this);
    nelBuffer_->setObjectName("nelBuffer");
    visualizzati_->setObjectName("visualizzati");
    for (QLineEdit* c : {nelBuffer_, visualizzati_}) {
        c->setReadOnly(true);
        c->setMaximumWidth(80);
    }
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
    nelBuffer_->setText(QString::number(documento_.modello().numeroEventi));
    visualizzati_->setText(QString::number(lista_.eventiVisualizzati()));
}

QString CEventsView::eventiNelBuffer() const {
    return nelBuffer_->text();
}
QString CEventsView::eventiVisualizzati() const {
    return visualizzati_->text();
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
    QPainter p;
    if (!p.begin(&stampante)) return;
    // The device's own font; one line is its height plus the external leading.
    const QFontMetrics fm(p.font(), &stampante);
    const int h = std::max(1, fm.lineSpacing());
    const int righe =
        stampante.pageLayout().paintRectPixels(stampante.resolution()).height() / h - 1;
    const auto pagine = impaginaEventi(documento_.modello(), lista_, righe, orologio()());
    for (size_t i = 0; i < pagine.size(); ++i) {
        if (i > 0) stampante.newPage();
        for (const RigaStampata& r : pagine[i].righe)
            p.drawText(0, r.riga * h + fm.ascent(), qs(r.testo));
    }
    p.end();
}

}  // namespace talven
