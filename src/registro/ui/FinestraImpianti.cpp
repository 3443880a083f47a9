/*
 * Builds the installations window, which is not modal: a search field, a table fed by
 * ModelloImpianti through a sorting proxy, and a row of buttons. Every change of the search text,
 * and every register change while the window is visible, goes through aggiorna. It refills the
 * model from the register's search, puts back the previous selection by id and sets which buttons
 * are enabled. The buttons act on the selected id, read from the proxy's UserRole, and hand the
 * register work to the functions of ComandiRegistro.h, refreshing the table when those report a
 * change.
 */
#include "registro/ui/FinestraImpianti.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/CMainFrame.h"
#include "app/ui/DocumentoKv.h"
#include "app/ui/Messaggi.h"
#include "registro/ui/CDialogImpianto.h"
#include "registro/ui/CDialogStoriaImpianto.h"
#include "registro/ui/ComandiRegistro.h"
#include "registro/ui/ImpiantoAttivo.h"
#include "registro/ui/ModelloImpianti.h"
#include "registro/ui/RegistroWorkstation.h"
#include "registro/ui/TestiRegistroUi.h"

namespace talven {

namespace {
namespace t = testiRegistro;

// The index is used on kColonne without a check, so it must be a valid column of ModelloImpianti.
QString testoColonna(int colonna) {
    return QString::fromUtf8(testiRegistro::kColonne[colonna]);
}
}  // namespace

FinestraImpianti::FinestraImpianti(CMainFrame* frame) : QDialog(frame), frame_(frame) {
    setWindowTitle(t::kTitoloImpianti);
    // mostraFinestraImpianti finds the existing window by this object name, so the name and that
    // lookup must change together.
    setObjectName("finestraImpianti");
    setModal(false);
    auto* l = new QVBoxLayout(this);

    auto* riga = new QHBoxLayout;
    cerca_ = new QLineEdit;
    cerca_->setObjectName("cerca");
    cerca_->setPlaceholderText(t::kSuggerimentoCerca);
    cerca_->setClearButtonEnabled(true);
    auto* etichetta = new QLabel(t::kCerca);
    etichetta->setBuddy(cerca_);
    riga->addWidget(etichetta);
    riga->addWidget(cerca_, 1);
    l->addLayout(riga);

    modello_ = new ModelloImpianti(this);
    ordine_ = new QSortFilterProxyModel(this);
    ordine_->setSourceModel(modello_);
    // With kRuoloOrdine the last-contact column sorts by its millisecond value rather than by the
    // displayed date text; the other columns sort by the same text they show.
    ordine_->setSortRole(ModelloImpianti::kRuoloOrdine);
    ordine_->setSortCaseSensitivity(Qt::CaseInsensitive);
    ordine_->setSortLocaleAware(true);
    tabella_ = new QTableView;
    tabella_->setObjectName("tabella");
    tabella_->setModel(ordine_);
    tabella_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabella_->setSelectionMode(QAbstractItemView::SingleSelection);
    tabella_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabella_->setSortingEnabled(true);
    // The register gives the lines by name: no sort of the proxy until a header is clicked.
    tabella_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    tabella_->verticalHeader()->hide();
    tabella_->setWordWrap(false);
    tabella_->setAlternatingRowColors(true);
    tabella_->verticalHeader()->setDefaultSectionSize(tabella_->fontMetrics().height() + 6);
    // Name, customer and address share the width; the short columns are as wide as the longest
    // text they can hold (measured once: sizing to the contents of ten thousand lines would
    // cost more than the whole search).
    QHeaderView* intestazione = tabella_->horizontalHeader();
    intestazione->setStretchLastSection(false);
    for (int c : {ModelloImpianti::Nome, ModelloImpianti::Cliente, ModelloImpianti::Indirizzo})
        intestazione->setSectionResizeMode(c, QHeaderView::Stretch);
    // Each short column lists its header and the widest texts it may show; its width is the widest
    // of them in either the header's or the table's font, plus the margin.
    const struct {
        int colonna;
        QStringList testi;
    } corte[] = {
        {ModelloImpianti::Centrale, {testoColonna(ModelloImpianti::Centrale), "KORVAL lite"}},
        {ModelloImpianti::UltimoContatto,
         {testoColonna(ModelloImpianti::UltimoContatto), "00/00/0000 00:00"}},
        {ModelloImpianti::Esito, {testoColonna(ModelloImpianti::Esito), "Annullata", "Riuscita"}},
    };
    // For example, with a header margin of 4 px and a widest text of 70 px, the column gets 70 +
    // 4·4 + 16 = 102 px.
    const int margine = 4 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
    for (const auto& c : corte) {
        int larghezza = 0;
        for (const QString& t : c.testi)
            larghezza = std::max({larghezza, intestazione->fontMetrics().horizontalAdvance(t),
                                  tabella_->fontMetrics().horizontalAdvance(t)});
        intestazione->setSectionResizeMode(c.colonna, QHeaderView::Interactive);
        tabella_->setColumnWidth(c.colonna, larghezza + margine);
    }
    // Read before the table is added and used only for the first size, 150 average characters wide
    // by 34 lines high.
    const int carattere = fontMetrics().averageCharWidth();
    l->addWidget(tabella_, 1);

    auto* pulsanti = new QHBoxLayout;
    conteggio_ = new QLabel;
    conteggio_->setObjectName("conteggio");
    apri_ = new QPushButton(t::kApri);
    nuovo_ = new QPushButton(t::kNuovoImpianto);
    modifica_ = new QPushButton(t::kModifica);
    storia_ = new QPushButton(t::kStoria);
    elimina_ = new QPushButton(t::kElimina);
    auto* chiudi = new QPushButton(t::kChiudi);
    apri_->setObjectName("apri");
    nuovo_->setObjectName("nuovo");
    modifica_->setObjectName("modifica");
    storia_->setObjectName("storia");
    elimina_->setObjectName("elimina");
    // Apri is the only default button, and autoDefault is switched off on all of them, so a
    // focused button does not take Enter away from Apri.
    apri_->setDefault(true);
    pulsanti->addWidget(conteggio_, 1);
    for (QPushButton* b : {apri_, nuovo_, modifica_, storia_, elimina_, chiudi}) {
        b->setAutoDefault(false);
        pulsanti->addWidget(b);
    }
    l->addLayout(pulsanti);

    connect(cerca_, &QLineEdit::textChanged, this, &FinestraImpianti::aggiorna);
    connect(tabella_, &QTableView::doubleClicked, this, &FinestraImpianti::apri);
    connect(tabella_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FinestraImpianti::aggiornaPulsanti);
    connect(apri_, &QPushButton::clicked, this, &FinestraImpianti::apri);
    connect(nuovo_, &QPushButton::clicked, this, &FinestraImpianti::nuovo);
    connect(modifica_, &QPushButton::clicked, this, &FinestraImpianti::modifica);
    connect(storia_, &QPushButton::clicked, this, &FinestraImpianti::storia);
    connect(elimina_, &QPushButton::clicked, this, &FinestraImpianti::elimina);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);
    // A hidden window is not refreshed; mostraFinestraImpianti calls carica again before showing
    // it.
    connect(&RegistroWorkstation::istanza(), &RegistroWorkstation::cambiato, this, [this] {
        if (isVisible()) aggiorna();
    });
    // "Nuovo impianto..." follows the document that is active in the frame.
    connect(frame_->area(), &QMdiArea::subWindowActivated, this,
            &FinestraImpianti::aggiornaPulsanti);
    resize(150 * carattere, 34 * fontMetrics().height());
}

bool FinestraImpianti::carica() {
    // A null register means it cannot be used; the window is then neither filled nor shown.
    if (!RegistroWorkstation::istanza().registro(frame_)) return false;
    aggiorna();
    return true;
}

void FinestraImpianti::aggiorna() {
    Registro* r = RegistroWorkstation::istanza().registro(this);
    if (!r) return;
    // The model reset below clears the selection, so the selected id is kept to be selected again
    // afterwards.
    const auto prima = selezionato();
    try {
        const QString testo = cerca_->text();
        modello_->imposta(r->cerca(testo.toStdString()));
        // With a blank search every installation was returned, so the row count is the total;
        // otherwise the total is asked of the register. For example, 12 of 340 shows
        // kNumeroTrovati with 12 and 340, while 340 of 340 shows kNumeroImpianti.
        const size_t tutti =
            testo.trimmed().isEmpty() ? size_t(modello_->rowCount()) : r->numeroImpianti();
        conteggio_->setText(size_t(modello_->rowCount()) == tutti
                                ? QString(t::kNumeroImpianti).arg(tutti)
                                : QString(t::kNumeroTrovati).arg(modello_->rowCount()).arg(tutti));
    } catch (const ErroreRegistro& e) {
        RegistroWorkstation::istanza().mostraErrore(this, e);
    }
    if (prima) seleziona(*prima);
    // When the earlier line is gone, whether filtered out or deleted, the first line is selected,
    // so the buttons are enabled whenever the table is not empty.
    if (!selezionato() && ordine_->rowCount() > 0) tabella_->selectRow(0);
    aggiornaPulsanti();
}

std::optional<int64_t> FinestraImpianti::selezionato() const {
    const auto righe = tabella_->selectionModel()->selectedRows();
    if (righe.isEmpty()) return std::nullopt;
    // The model answers UserRole in every column with the row's id, so column 0 is enough.
    return righe.front().data(Qt::UserRole).toLongLong();
}

// Walks the proxy's rows, so it finds the line in its sorted position. When the id is not shown,
// the selection is cleared.
void FinestraImpianti::seleziona(int64_t id) {
    for (int r = 0; r < ordine_->rowCount(); ++r)
        if (ordine_->index(r, 0).data(Qt::UserRole).toLongLong() == id) {
            tabella_->selectRow(r);
            tabella_->scrollTo(ordine_->index(r, 0));
            return;
        }
    tabella_->clearSelection();
}

void FinestraImpianti::aggiornaPulsanti() {
    const bool scelto = selezionato().has_value();
    for (QPushButton* b : {apri_, modifica_, storia_, elimina_}) b->setEnabled(scelto);
    // "Nuovo impianto..." depends only on whether the active document is a DocumentoKv, not on the
    // selection.
    nuovo_->setEnabled(qobject_cast<DocumentoKv*>(frame_->documentoAttivo()) != nullptr);
}

void FinestraImpianti::apri() {
    if (auto id = selezionato()) apriImpianto(frame_, *id);
}

void FinestraImpianti::nuovo() {
    auto* kv = qobject_cast<DocumentoKv*>(frame_->documentoAttivo());
    if (!kv) return;
    if (auto id = nuovoImpiantoDaDocumento(this, *kv)) {
        // Clearing the search makes the new installation one of the lines, so that seleziona can
        // find it.
        cerca_->clear();
        aggiorna();
        seleziona(*id);
    }
}

void FinestraImpianti::modifica() {
    auto id = selezionato();
    if (id && modificaImpianto(this, *id)) aggiorna();
}

void FinestraImpianti::storia() {
    auto id = selezionato();
    Registro* r = RegistroWorkstation::istanza().registro(this);
    if (!id || !r) return;
    try {
        const auto impianto = r->impianto(*id);
        // The installation left the register in the meantime, so the table is refreshed instead of
        // showing a history.
        if (!impianto) return aggiorna();
        CDialogStoriaImpianto dlg(this, impianto->nome, r->storia(*id));
        dlg.exec();
    } catch (const ErroreRegistro& e) {
        RegistroWorkstation::istanza().mostraErrore(this, e);
    }
}

void FinestraImpianti::elimina() {
    auto id = selezionato();
    if (id && eliminaImpianto(this, *id)) aggiorna();
}

FinestraImpianti* mostraFinestraImpianti(CMainFrame* frame) {
    // The window is a child of the frame through QDialog(frame), so findChild finds it for as long
    // as it exists.
    auto* f = frame->findChild<FinestraImpianti*>("finestraImpianti");
    if (!f) {
        f = new FinestraImpianti(frame);
        if (!f->carica()) {
            delete f;
            return nullptr;
        }
    } else if (!f->isVisible() && !f->carica()) {
        return nullptr;
    }
    f->show();
    f->raise();
    f->activateWindow();
    f->campoCerca()->setFocus();
    return f;
}

}  // namespace talven
