/*
 * A search field with its label, and a results panel (a tree list over a count label) that is
 * parented to the form rather than to this widget, so it can float over the form just under the
 * field. Each change to the text reruns the search through the index callback. The search fills
 * `trovati_` and the list with at most `kMassimoRighe` rows, in the same order, and `apri` relies
 * on that to map a row to a result. Enter, activating a row, or a call to `apri` hands the chosen
 * result to the open callback. One event filter on the field, the list and the form handles the
 * keys and form resizes, and a focus-change hook hides the panel.
 */
#include "app/ui/RicercaVista.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "app/ui/TestiRicerca.h"
#include "text/Lingua.h"

namespace talven {

namespace {

// "Espansione 3, Input 5": each number of the item with its dimension's caption.
QString testoVoce(const editors::Sezione& s, const editors::Voce& v) {
    QStringList parti;
    for (size_t k = 0; k < v.size(); ++k) {
        // An item with more numbers than the section has captions, or a dimension whose caption is
        // empty, falls back to the bare number: item {3, 5} under a section with only the caption
        // "Espansione" gives "Espansione 3, 5".
        const std::string didascalia = k < s.voci.size() ? s.voci[k].didascalia : std::string();
        parti << (didascalia.empty() ? QString::number(v[k])
                                     : QString("%1 %2").arg(qs(didascalia)).arg(v[k]));
    }
    return parti.join(", ");
}

}  // namespace

RicercaVista::RicercaVista(QWidget* forma, std::function<const editors::IndiceRicerca&()> indice,
                           std::function<void(const editors::Trovato&)> apri)
    : QWidget(forma), forma_(forma), indice_(std::move(indice)), apri_(std::move(apri)) {
    setObjectName("ricerca");
    campo_ = new QLineEdit(this);
    campo_->setObjectName("campoRicerca");
    campo_->setPlaceholderText(testi::kCercaSuggerimento);
    campo_->setClearButtonEnabled(true);
    campo_->setMinimumWidth(280);
    auto* etichetta = new QLabel(testi::kCerca, this);
    etichetta->setBuddy(campo_);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(etichetta);
    // Stretch factor 1 gives the field all the width the label does not take.
    l->addWidget(campo_, 1);

    // Parented to the form, not to this widget, so its geometry is in form coordinates and it can
    // cover the form's other children.
    riquadro_ = new QWidget(forma);
    riquadro_->setObjectName("risultatiRicerca");
    riquadro_->setAutoFillBackground(true);
    lista_ = new QTreeWidget(riquadro_);
    lista_->setObjectName("listaRicerca");
    lista_->setRootIsDecorated(false);
    lista_->setUniformRowHeights(true);
    lista_->setAllColumnsShowFocus(true);
    lista_->setHeaderLabels({testi::kColonnaSezione, testi::kColonnaVoce, testi::kColonnaDidascalia,
                             testi::kColonnaValore});
    // Only the value column stretches; `cerca` sizes the other three to their contents.
    lista_->header()->setStretchLastSection(true);
    conteggio_ = new QLabel(riquadro_);
    conteggio_->setObjectName("conteggioRicerca");
    auto* r = new QVBoxLayout(riquadro_);
    r->setContentsMargins(4, 4, 4, 4);
    r->addWidget(lista_, 1);
    r->addWidget(conteggio_);
    // Stays hidden until the field holds non-blank text.
    riquadro_->hide();

    connect(campo_, &QLineEdit::textChanged, this, &RicercaVista::cerca);
    connect(campo_, &QLineEdit::returnPressed, this, [this] {
        // Enter opens the current row, or row 0 when there is none; with no results `apri` ignores
        // row 0.
        this->apri(lista_->currentIndex().isValid() ? lista_->currentIndex().row() : 0);
    });
    connect(lista_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* i) { this->apri(lista_->indexOfTopLevelItem(i)); });
    campo_->installEventFilter(this);
    lista_->installEventFilter(this);
    // The field and the list are filtered for keys, the form only for resizes.
    forma->installEventFilter(this);
    // A click elsewhere on the form puts the list away; a dialog opened from it does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* ora) {
        // A null `ora` (focus leaving the application) also leaves the panel as it is.
        if (ora && forma_->isAncestorOf(ora) && ora != campo_ && !riquadro_->isAncestorOf(ora))
            mostraLista(false);
    });
}

void RicercaVista::attiva() {
    campo_->setFocus(Qt::ShortcutFocusReason);
    campo_->selectAll();
    // Shows the results of the last search again without searching.
    if (!campo_->text().trimmed().isEmpty()) mostraLista(true);
}

void RicercaVista::aggiorna() {
    // With blank text nothing happens, so a hidden list stays hidden.
    if (!campo_->text().trimmed().isEmpty()) cerca();
}

void RicercaVista::cerca() {
    const QString testo = campo_->text();
    size_t totale = 0;
    // Cleared first, so blank or whitespace-only text leaves no results and a count of 0.
    trovati_.clear();
    if (!testo.trimmed().isEmpty())
        trovati_ = indice_().cerca(testo.toStdString(), kMassimoRighe, &totale);
    lista_->clear();
    QList<QTreeWidgetItem*> righe;
    for (const editors::Trovato& t : trovati_) {
        const editors::Sezione& s = *t.sezione;
        const std::string titolo = s.idTitolo > 0 ? testoLingua(s.titolo, s.idTitolo) : s.titolo;
        righe << new QTreeWidgetItem(
            {qs(titolo), testoVoce(s, t.voce), qs(t.didascalia), qs(t.valore)});
    }
    lista_->addTopLevelItems(righe);
    for (int c = 0; c < 3; ++c) lista_->resizeColumnToContents(c);
    // Making the first row current lets Enter open it straight away.
    if (!righe.isEmpty()) lista_->setCurrentItem(righe.front());
    // The count line: 730 matches with 500 listed gives "730 campi trovati, elencati i primi 500";
    // 12 matches gives "12 campi trovati"; 1 match and 0 matches have their own texts.
    const QString numero = totale == 0   ? QString(testi::kNessunCampoTrovato)
                           : totale == 1 ? QString(testi::kUnCampoTrovato)
                           : totale > trovati_.size()
                               ? QString(testi::kPrimiCampiTrovati).arg(totale).arg(trovati_.size())
                               : QString(testi::kCampiTrovati).arg(totale);
    // The instructions are added only when something was found.
    conteggio_->setText(totale ? numero + " - " + testi::kIstruzioniRicerca : numero);
    // Shown whenever the text is non-blank, even with no results, so the "Nessun campo trovato"
    // line is visible.
    mostraLista(!testo.trimmed().isEmpty());
}

QString RicercaVista::conteggio() const {
    return conteggio_->text();
}

void RicercaVista::apri(int riga) {
    // Covers a row of -1 from `indexOfTopLevelItem` and row 0 when the list is empty.
    if (riga < 0 || size_t(riga) >= trovati_.size()) return;
    // A copy: opening the editor may change the document, and the results with it.
    const editors::Trovato t = trovati_[size_t(riga)];
    apri_(t);
}

void RicercaVista::mostraLista(bool mostra) {
    if (mostra) {
        // Placed and raised above the form's other children before it becomes visible.
        posiziona();
        riquadro_->raise();
    }
    riquadro_->setVisible(mostra);
}

// Under the field, over the rest of the form, as wide as the form and as tall as its rows (as
// the form allows).
void RicercaVista::posiziona() {
    // The point 2 px below this widget's bottom-left corner, in form coordinates.
    const QPoint sotto = mapTo(forma_, QPoint(0, height() + 2));
    const int margine = 8;
    // The form's width less an 8 px margin each side, but never narrower than the field.
    const int larghezza = std::max(forma_->width() - 2 * margine, campo_->width());
    // At least three rows of height, so an empty or short list does not collapse.
    const int righe = std::max(lista_->topLevelItemCount(), 3);
    const int rigaAltezza = std::max(lista_->sizeHintForRow(0), fontMetrics().height() + 2);
    const int serve = lista_->header()->sizeHint().height() + righe * rigaAltezza +
                      2 * lista_->frameWidth() + conteggio_->sizeHint().height() + 16;
    // Enough room for the rows, cut to the space left below the field, but never under 120 px.
    // Example: rows 20 px, header 24, frame 2, count 18 gives 24+60+4+18+16 = 122; a form 600 px
    // tall with `sotto.y()` 40 leaves 552, so 122. A form 150 px tall leaves 102, so 120, which
    // runs past the form's bottom.
    const int altezza = std::max(std::min(forma_->height() - sotto.y() - margine, serve), 120);
    riquadro_->setGeometry(margine, sotto.y(), larghezza, altezza);
}

bool RicercaVista::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == forma_) {
        // Repositions only while the panel is visible, and returns false so the form still handles
        // its own resize.
        if (evento->type() == QEvent::Resize && riquadro_->isVisible()) posiziona();
        return false;
    }
    // For the field and the list only key presses are handled; every other event passes on.
    if (evento->type() != QEvent::KeyPress) return false;
    const int tasto = static_cast<QKeyEvent*>(evento)->key();
    if (tasto == Qt::Key_Escape) {
        // Escape in the list only returns focus to the field, keeping text and results. In the
        // field it empties the text, whose `textChanged` also reruns `cerca` and hides the list.
        if (oggetto == lista_) {
            campo_->setFocus();
        } else {
            campo_->clear();
            mostraLista(false);
        }
        return true;
    }
    // Down or PageDown moves from the field into the list only when there are rows. The panel is
    // shown again if the focus hook or Escape had hidden it.
    if (oggetto == campo_ && (tasto == Qt::Key_Down || tasto == Qt::Key_PageDown) &&
        lista_->topLevelItemCount() > 0) {
        if (!riquadro_->isVisible()) mostraLista(true);
        lista_->setFocus();
        if (!lista_->currentItem()) lista_->setCurrentItem(lista_->topLevelItem(0));
        return true;
    }
    // Up on the first row goes back to the field; Up on other rows is left to the list.
    if (oggetto == lista_ && tasto == Qt::Key_Up && lista_->currentIndex().row() == 0) {
        campo_->setFocus();
        return true;
    }
    return false;
}

}  // namespace talven
