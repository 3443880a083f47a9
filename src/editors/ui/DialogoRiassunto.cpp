/*
 * Shows one or more summary lists, each fed by a ModelloRiassunto, with that list's action buttons
 * beside it and dialog-wide buttons along the bottom. The constructor wraps each model in an
 * Elenco, builds its list and buttons with creaElenco, and only then fills every list with
 * ricostruisci. An action button reads the selected row, asks the model to act, and on success
 * refreshes either that row (aggiornaRiga) or the whole list (ricostruisci). Every action runs
 * with a NomeModifica naming the change. The selection survives a rebuild by row index, and column
 * widths are measured only until a build with rows has fixed them.
 */
#include "editors/ui/DialogoRiassunto.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ui/CampoSolaLettura.h"
#include "app/ui/NomeModifica.h"
#include "editors/pattern/Messaggi.h"
#include "editors/ui/Controlli.h"

namespace talven::editors {

// larghezzaFissata becomes true after the first build that had rows, and from then on widths are
// no longer measured.
struct DialogoRiassunto::Elenco {
    std::unique_ptr<ModelloRiassunto> modello;
    QTreeWidget* lista = nullptr;
    QLineEdit* campione = nullptr;
    bool larghezzaFissata = false;
};

namespace {
// Lists at least this long are built behind a progress window, which shows itself only when the
// building lasts long enough to be seen.
constexpr int kRighePerProgresso = 200;
// The progress window stays hidden unless the build is still running after 400 ms.
constexpr int kAttesaProgressoMs = 400;
// Extra pixels added to each column as a gap between columns.
constexpr int kSpazioColonne = 16;
}  // namespace

DialogoRiassunto::DialogoRiassunto(std::vector<std::unique_ptr<ModelloRiassunto>> liste,
                                   std::unique_ptr<CanaleFinestra>&& canale,
                                   OpzioniRiassunto opzioni,
                                   std::function<void(int, int)> apriEditore, QWidget* genitore)
    : QDialog(genitore), canale_(std::move(canale)), apriEditore_(std::move(apriEditore)) {
    // The channel is pointed at this dialog before anything else uses it.
    canale_->impostaFinestra(this);
    setWindowTitle(qsv(opzioni.titolo));
    auto* principale = new QVBoxLayout(this);
    if (!opzioni.etichetta.empty()) {
        auto* testa = new QHBoxLayout;
        testa->addWidget(new QLabel(qsv(opzioni.etichetta)));
        auto* numero = new CampoSolaLettura;
        numero->mostra(qsv(opzioni.valore));
        numero->setMaximumWidth(60);
        testa->addWidget(numero);
        testa->addStretch();
        principale->addLayout(testa);
    }
    for (auto& m : liste) {
        auto e = std::make_unique<Elenco>();
        e->modello = std::move(m);
        elenchi_.push_back(std::move(e));
    }
    // Every Elenco exists before any list is built, because creaElenco sizes a list by how many
    // lists there are.
    for (int k = 0; k < int(elenchi_.size()); ++k) principale->addWidget(creaElenco(k));

    auto* fondo = new QHBoxLayout;
    for (const PulsanteRiassunto& p : opzioni.pulsanti) {
        auto* b = new QPushButton(qsv(p.didascalia.testo()), this);
        // The object name comes from the caption's italiano member, which is what pulsante()
        // searches for.
        b->setObjectName(p.didascalia.italiano);
        // Without auto-default, Enter is not taken by a focused button and can reach the list,
        // where it activates the row.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, p] {
            // A button that rebuilds refreshes every list after its own action, not only the first
            // list.
            if (p.apri) p.apri(this);
            if (p.ricostruisce)
                for (int k = 0; k < int(elenchi_.size()); ++k) ricostruisci(k);
        });
        fondo->addWidget(b);
    }
    fondo->addStretch();
    auto* chiudi = new QPushButton(qsv(opzioni.chiudi.testo()), this);
    chiudi->setObjectName(opzioni.chiudi.italiano);
    chiudi->setAutoDefault(false);
    // Close rejects; since no OK button exists, the dialog has no accept path of its own.
    connect(chiudi, &QPushButton::clicked, this, &DialogoRiassunto::reject);
    fondo->addWidget(chiudi);
    principale->addLayout(fondo);
    // Filling waits until all widgets exist, because ricostruisci also restores the selection in
    // them.
    for (int k = 0; k < int(elenchi_.size()); ++k) ricostruisci(k);
}

// The single-list form wraps its model in a vector of one and uses kChiudi with no extra buttons;
// its row-only callback ignores the list index it is given.
DialogoRiassunto::DialogoRiassunto(std::unique_ptr<ModelloRiassunto> modello,
                                   std::unique_ptr<CanaleFinestra>&& canale,
                                   const std::string& titolo, std::function<void(int)> apriEditore,
                                   QWidget* genitore, const std::string& etichetta,
                                   const std::string& valore)
    : DialogoRiassunto(
          [&] {
              std::vector<std::unique_ptr<ModelloRiassunto>> v;
              v.push_back(std::move(modello));
              return v;
          }(),
          std::move(canale), OpzioniRiassunto{titolo, etichetta, valore, kChiudi, {}},
          [apri = std::move(apriEditore)](int, int riga) {
              if (apri) apri(riga);
          },
          genitore) {}

DialogoRiassunto::~DialogoRiassunto() = default;

QWidget* DialogoRiassunto::creaElenco(int k) {
    Elenco& e = *elenchi_[size_t(k)];
    const ConfigRiassunto& cfg = e.modello->config();
    auto* riquadro = new QWidget(this);
    auto* v = new QVBoxLayout(riquadro);
    v->setContentsMargins(0, 0, 0, 0);
    // A caption whose italiano text is empty adds no heading.
    if (cfg.intestazione.italiano[0]) v->addWidget(new QLabel(qsv(cfg.intestazione.testo())));

    e.lista = new QTreeWidget(riquadro);
    // The lists are named "lista", "lista1", "lista2" and so on.
    e.lista->setObjectName(k == 0 ? "lista" : "lista" + QString::number(k));
    e.lista->setRootIsDecorated(false);
    e.lista->setHeaderHidden(true);
    e.lista->setUniformRowHeights(true);
    e.lista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Several lists share the height, so each one asks for 200 pixels instead of 320.
    e.lista->setMinimumSize(560, elenchi_.size() > 1 ? 200 : 320);
    // The focus frame marks the selected row only: a list that takes the focus with nothing
    // selected makes its first row current without selecting it, and "Programma" would then
    // find none selected under the frame. Without a selection no row is current; the arrow keys
    // select as they move.
    QTreeWidget* l = e.lista;
    connect(l->selectionModel(), &QItemSelectionModel::currentChanged, l,
            [l](const QModelIndex& ora) {
                if (!ora.isValid() || l->selectionModel()->hasSelection()) return;
                // The clearing is deferred to the next event-loop turn and checked again there,
                // because a click sets the current row before it selects it.
                QTimer::singleShot(0, l, [l] {
                    if (!l->selectionModel()->hasSelection())
                        l->selectionModel()->clearCurrentIndex();
                });
            });
    // A double click or Enter on a row opens its editor.
    connect(e.lista, &QTreeWidget::itemActivated, this, [this, k] { programma(k); });

    auto* pulsanti = new QVBoxLayout;
    // azione is a member function taking the list index, so a single lambda serves every button of
    // list k.
    auto aggiungi = [&](const Didascalia& d, void (DialogoRiassunto::*azione)(int)) {
        // A caption wraps where it has a run of spaces ("Reset          da codice").
        QString testo = qsv(d.testo());
        testo.replace(QRegularExpression(" {2,}"), "\n");
        auto* b = new QPushButton(testo, riquadro);
        b->setObjectName(d.italiano);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, azione, k, b] {
            // Undone as "Annulla: <title> - <button> <row>" (the row's number, for one row).
            QString nome = windowTitle() + " - " + b->text().simplified();
            QTreeWidgetItem* riga = elenchi_[size_t(k)]->lista->currentItem();
            // Only ripristina and copia act on one row, so only they append the current row's
            // first column to the change's name.
            if (riga &&
                (azione == &DialogoRiassunto::ripristina || azione == &DialogoRiassunto::copia))
                nome += " " + riga->text(0);
            // n is built before the action and destroyed after it, so it brackets the whole call.
            NomeModifica n(nome);
            (this->*azione)(k);
        });
        pulsanti->addWidget(b);
    };
    aggiungi(cfg.programma, &DialogoRiassunto::programma);
    if (cfg.conRipristina) aggiungi(cfg.ripristina, &DialogoRiassunto::ripristina);
    if (cfg.conRipristinaTutto) aggiungi(cfg.ripristinaTutto, &DialogoRiassunto::ripristinaTutto);
    if (cfg.conCopia) {
        // The sample field exists only when copying is enabled, so campione(k) is null for lists
        // without it.
        pulsanti->addSpacing(12);
        auto* etichetta = new QLabel(qsv(cfg.campione.testo()), riquadro);
        e.campione = new QLineEdit(riquadro);
        e.campione->setObjectName("campione");
        e.campione->setMaximumWidth(70);
        // The buddy lets the label's mnemonic move the focus to the field.
        etichetta->setBuddy(e.campione);
        pulsanti->addWidget(etichetta);
        pulsanti->addWidget(e.campione);
        aggiungi(cfg.copia, &DialogoRiassunto::copia);
        aggiungi(cfg.copiaSuTutte, &DialogoRiassunto::copiaSuTutte);
    }
    pulsanti->addStretch();

    auto* corpo = new QHBoxLayout;
    // The stretch factor 1 gives any extra width to the list, leaving the button column at its
    // natural width.
    corpo->addWidget(e.lista, 1);
    corpo->addLayout(pulsanti);
    v->addLayout(corpo);
    return riquadro;
}

QTreeWidget* DialogoRiassunto::lista(int k) const {
    return elenchi_[size_t(k)]->lista;
}

QLineEdit* DialogoRiassunto::campione(int k) const {
    return elenchi_[size_t(k)]->campione;
}

// For k = 0 the first button with that name anywhere in the dialog is returned; for other k, only
// a button whose parent is list k's container.
QPushButton* DialogoRiassunto::pulsante(const char* italiano, int k) const {
    for (QPushButton* b : findChildren<QPushButton*>(italiano))
        if (k == 0 || b->parentWidget() == lista(k)->parentWidget()) return b;
    return nullptr;
}

void DialogoRiassunto::ricostruisci(int k) {
    Elenco& e = *elenchi_[size_t(k)];
    // The selection is saved as an index before clear() and restored afterwards; an index past the
    // new end clears it.
    int selezionata = rigaSelezionata(k);
    int n = e.modello->numeroVoci();
    const ConfigRiassunto& cfg = e.modello->config();
    std::unique_ptr<QProgressDialog> progresso;
    // The wait cursor set here is restored after the fill, and only when a progress window exists.
    if (n >= kRighePerProgresso) {
        progresso = std::make_unique<QProgressDialog>(
            qsv(cfg.progresso.italiano[0] ? cfg.progresso.testo() : windowTitle().toStdString()),
            QString(), 0, n, this);
        progresso->setWindowModality(Qt::WindowModal);
        progresso->setMinimumDuration(kAttesaProgressoMs);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Repainting is suspended for the fill and resumed once the items are added.
    e.lista->setUpdatesEnabled(false);
    e.lista->clear();
    QList<QTreeWidgetItem*> voci;
    voci.reserve(n);
    int colonne = 1;
    // passo is at least 1, so the modulo below never divides by zero; with passo 50 the bar moves
    // at rows 0, 50, 100 and so on.
    int passo = std::max(1, cfg.passoProgresso);
    // The longest text of each column: the list's font is fixed-width, so it is the widest, and
    // only it is measured (measuring every row of a long list costs more than building it).
    QStringList piuLunghi;
    for (int i = 0; i < n; ++i) {
        // Each model row becomes one item, with tab-separated parts as its columns; the widest row
        // sets the column count.
        QStringList parti = qsv(e.modello->riga(i)).split('\t');
        colonne = std::max(colonne, int(parti.size()));
        if (!e.larghezzaFissata)
            for (int c = 0; c < parti.size(); ++c) {
                if (c >= piuLunghi.size()) piuLunghi.append(QString());
                if (parti[c].size() > piuLunghi[c].size()) piuLunghi[c] = parti[c];
            }
        // Items are collected first and added in a single call.
        voci.append(new QTreeWidgetItem(parti));
        if (progresso && i % passo == 0) progresso->setValue(i);
    }
    e.lista->addTopLevelItems(voci);
    e.lista->setColumnCount(colonne);
    // The columns are sized once, so the dialog keeps its width as rows change.
    if (!e.larghezzaFissata) {
        const QFontMetrics metrica(e.lista->font());
        const int bordo =
            e.lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, e.lista);
        // With a focus-frame margin of 2, margine is 2 × 3 + 4 = 10.
        const int margine = 2 * (bordo + 1) + 4;
        int larghezza = 0;
        for (int c = 0; c < piuLunghi.size(); ++c) {
            // A gap between columns, as the tab stops leave one.
            e.lista->setColumnWidth(
                c, metrica.horizontalAdvance(piuLunghi[c]) + margine + kSpazioColonne);
            larghezza += e.lista->columnWidth(c);
        }
        // The minimum width only grows and never shrinks.
        e.lista->setMinimumWidth(std::max(e.lista->minimumWidth(), larghezza + 24));
        // An empty list leaves widths unfixed, so the first build that has rows still measures
        // them.
        e.larghezzaFissata = n > 0;
    }
    e.lista->setUpdatesEnabled(true);
    if (progresso) QApplication::restoreOverrideCursor();
    selezionaRiga(selezionata, k);
}

void DialogoRiassunto::aggiornaRiga(int riga, int k) {
    Elenco& e = *elenchi_[size_t(k)];
    QTreeWidgetItem* item = e.lista->topLevelItem(riga);
    // A row that doesn't exist, including -1 when nothing is selected, falls back to a full
    // rebuild.
    if (!item) return ricostruisci(k);
    QStringList parti = qsv(e.modello->riga(riga)).split('\t');
    // Runs over the larger of the old and new column counts, so columns the new text lacks are
    // emptied: three columns rewritten as "a\tb" clear the third.
    for (int c = 0; c < std::max(int(parti.size()), item->columnCount()); ++c)
        item->setText(c, c < parti.size() ? parti[c] : QString());
    if (e.modello->config().rigaInCima)
        e.lista->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

QStringList DialogoRiassunto::righe(int k) const {
    QStringList r;
    QTreeWidget* l = lista(k);
    for (int i = 0; i < l->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = l->topLevelItem(i);
        QStringList colonne;
        for (int c = 0; c < item->columnCount(); ++c) colonne << item->text(c);
        // Trailing empty columns are dropped, but one column always remains: "a", "b", "" joins to
        // "a\tb".
        while (!colonne.isEmpty() && colonne.back().isEmpty() && colonne.size() > 1)
            colonne.removeLast();
        r << colonne.join('\t');
    }
    return r;
}

int DialogoRiassunto::rigaSelezionata(int k) const {
    QTreeWidgetItem* item = lista(k)->currentItem();
    // A current row that is not selected counts as no selection and gives -1.
    if (!item || !item->isSelected()) return -1;
    return lista(k)->indexOfTopLevelItem(item);
}

void DialogoRiassunto::selezionaRiga(int riga, int k) {
    QTreeWidget* l = lista(k);
    if (riga < 0 || riga >= l->topLevelItemCount()) {
        l->clearSelection();
        return;
    }
    l->setCurrentItem(l->topLevelItem(riga));
}

// The model is asked even when riga is -1; a refusal stops here, without opening the editor or
// refreshing.
void DialogoRiassunto::programma(int k) {
    int riga = rigaSelezionata(k);
    if (!elenchi_[size_t(k)]->modello->programma(riga)) return;
    // The editor opens with the list index and the row, and the row is redrawn afterwards.
    if (apriEditore_) apriEditore_(k, riga);
    aggiornaRiga(riga, k);
}

void DialogoRiassunto::ripristina(int k) {
    int riga = rigaSelezionata(k);
    if (elenchi_[size_t(k)]->modello->ripristina(riga)) aggiornaRiga(riga, k);
}

// Resetting all rows rebuilds the list instead of updating rows one by one.
void DialogoRiassunto::ripristinaTutto(int k) {
    if (elenchi_[size_t(k)]->modello->ripristinaTutto()) ricostruisci(k);
}

void DialogoRiassunto::copia(int k) {
    int riga = rigaSelezionata(k);
    // The sample field's text goes through numeroCampione before the model sees it.
    if (elenchi_[size_t(k)]->modello->copia(numeroCampione(campione(k)->text().toStdString()),
                                            riga))
        aggiornaRiga(riga, k);
}

// Copying to every row rebuilds the whole list when the model reports success.
void DialogoRiassunto::copiaSuTutte(int k) {
    if (elenchi_[size_t(k)]->modello->copiaSuTutte(
            numeroCampione(campione(k)->text().toStdString())))
        ricostruisci(k);
}

}  // namespace talven::editors
