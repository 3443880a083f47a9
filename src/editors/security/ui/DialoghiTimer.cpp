/*
 * Builds the timer editors and the three summaries that lead to them. Each summary holds two list
 * models opened over the same window channel; a click on row r of list 0 or 1 picks one of six
 * tables and opens that table's editor for item r + 1, which opens the timer model at index r
 * again. The system timer summary adds a button to the miscellaneous summary, and the output-event
 * editor rearranges the generic form after it is built.
 */
#include "editors/security/ui/DialoghiTimer.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "app/ui/DocumentoKv.h"
#include "editors/ui/AperturaDialoghi.h"
#include "editors/ui/Controlli.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// numero is 1-based and apriTimer takes the 0-based index: item 1 opens index 0.
std::unique_ptr<ModelloEditore> editore(TabellaTimer t, DocumentoKv& d, int numero) {
    return apriTimer(t, d.modello(), numero - 1, segnaDocumento(d));
}

// The editor of row `riga` (0-based) of a table, as its own dialog class.
void apriEditore(TabellaTimer t, DocumentoKv& d, int riga, QWidget* genitore) {
    // riga is 0-based; adding 1 here and subtracting 1 in editore() means row 0 opens index 0. The
    // switch has one case for each of the six tables.
    std::unique_ptr<DialogoEditore> e;
    switch (t) {
        case TabellaTimer::Eventi:
            e = std::make_unique<CDialogEventoTimer>(d, riga + 1, genitore);
            break;
        case TabellaTimer::Variazioni:
            e = std::make_unique<CDialogVariazioneTimer>(d, riga + 1, genitore);
            break;
        case TabellaTimer::EventiUscite:
            e = std::make_unique<CDialogEventoTimerOut>(d, riga + 1, genitore);
            break;
        case TabellaTimer::VariazioniUscite:
            e = std::make_unique<CDialogVariazioneTimerOut>(d, riga + 1, genitore);
            break;
        case TabellaTimer::Anticipi:
            e = std::make_unique<CDialogAnticipoTimer>(d, riga + 1, genitore);
            break;
        case TabellaTimer::Riattivazioni:
            e = std::make_unique<CDialogRiattivazioneTimer>(d, riga + 1, genitore);
            break;
    }
    // Modal; the editor is destroyed when this function returns.
    e->exec();
}

std::vector<std::unique_ptr<ModelloRiassunto>> liste(DocumentoKv& d, UserChannel& canale,
                                                     TabellaTimer prima, TabellaTimer seconda) {
    std::vector<std::unique_ptr<ModelloRiassunto>> r;
    // Order matters: list 0 is prima and list 1 is seconda, which the row callbacks rely on when
    // they test lista == 0. Both models are given the same canale.
    r.push_back(apriRiassuntoTimer(prima, d.modello(), canale, segnaDocumento(d)));
    r.push_back(apriRiassuntoTimer(seconda, d.modello(), canale, segnaDocumento(d)));
    return r;
}

OpzioniRiassunto opzioniRiassuntoTimer(const Didascalia& titolo) {
    OpzioniRiassunto o;
    // Only the title is set; every other option keeps its default.
    o.titolo = titolo.testo();
    return o;
}

}  // namespace

CDialogEventoTimer::CDialogEventoTimer(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::Eventi, d, n), g) {}

CDialogVariazioneTimer::CDialogVariazioneTimer(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::Variazioni, d, n), g) {}

CDialogEventoTimerOut::CDialogEventoTimerOut(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::EventiUscite, d, n), g) {
    // Runs after DialogoEditore has built the form, so the named widgets it searches for already
    // exist.
    disponiOrario();
}

// The generic dialog shows the time as one line of the form ("Giorno", the day, "Ore", "Minuti",
// and under it the sunrise box): its parts move to where this dialog has them.
void CDialogEventoTimerOut::disponiOrario() {
    auto* giorno = findChild<QComboBox*>("orario_giorno");
    auto* ore = findChild<QLineEdit*>("orario_ore");
    auto* minuti = findChild<QLineEdit*>("orario_minuti");
    auto* etichettaOre = findChild<QLabel*>("orario_etichettaOre");
    auto* etichettaMinuti = findChild<QLabel*>("orario_etichettaMinuti");
    auto* effemeridi = findChild<QCheckBox*>("orario_effemeridi");  // Korval only
    QLabel* etichettaGiorno = etichetta("orario");
    QGroupBox* azione = riquadro(kRiquadroAzioneTimer);
    QGroupBox* sole = riquadro(kRiquadroAlbaTramonto);
    // If any part other than the sunrise check box is missing, the dialog keeps the generic layout
    // untouched.
    if (!giorno || !ore || !minuti || !etichettaOre || !etichettaMinuti || !etichettaGiorno ||
        !azione || !sole)
        return;
    // The widget filling the field of the time's form line: the check box's parent on a Korval,
    // otherwise the day box's parent.
    QWidget* campo = effemeridi ? effemeridi->parentWidget() : giorno->parentWidget();

    // "Su orario": hours and minutes.
    auto* suOrario = new QGroupBox(qsv(testoLingua("Su orario", 0)), this);
    suOrario->setObjectName("Su orario");
    auto* forma = new QFormLayout(suOrario);
    // addRow moves the hours and minutes, with their labels, into the new box and out of the
    // time's line.
    forma->addRow(etichettaOre, ore);
    forma->addRow(etichettaMinuti, minuti);

    // The day heads "Azione": every line of its grid one row down.
    if (auto* g = qobject_cast<QGridLayout*>(azione->layout())) {
        struct Posto {
            QLayoutItem* item;
            int riga, colonna, righe, colonne;
        };
        std::vector<Posto> posti;
        // Each item's position is read before takeAt(0) removes it and shifts the next item to
        // index 0; everything goes back one row lower, so an item at row 2, column 1 returns at
        // row 3, column 1, leaving row 0 for the day.
        while (g->count() > 0) {
            Posto p{};
            g->getItemPosition(0, &p.riga, &p.colonna, &p.righe, &p.colonne);
            p.item = g->takeAt(0);
            posti.push_back(p);
        }
        g->addWidget(etichettaGiorno, 0, 0);
        g->addWidget(giorno, 0, 1);
        for (const Posto& p : posti) g->addItem(p.item, p.riga + 1, p.colonna, p.righe, p.colonne);
    }

    // The form's line of the time is left empty: take it away.
    for (QFormLayout* f : findChildren<QFormLayout*>()) {
        int riga = -1;
        QFormLayout::ItemRole ruolo;
        // getWidgetPosition leaves riga at -1 when campo is not in this form, so the search moves
        // on to the next form.
        f->getWidgetPosition(campo, &riga, &ruolo);
        if (riga < 0) continue;
        QFormLayout::TakeRowResult tolta = f->takeRow(riga);
        // Deleting the layout items frees only the wrappers; campo still exists as a child widget,
        // and it is hidden because it no longer has a place in any layout.
        delete tolta.labelItem;
        delete tolta.fieldItem;
        campo->hide();
        break;
    }

    // "Su orario" and the sunrise check box above the sunrise box, in its column.
    for (QBoxLayout* colonna : findChildren<QBoxLayout*>()) {
        const int k = colonna->indexOf(sole);
        if (k < 0) continue;
        // Inserting at the sunrise box's index puts "Su orario" just above it, and the check box
        // at k + 1 lands between the two.
        colonna->insertWidget(k, suOrario);
        if (effemeridi) colonna->insertWidget(k + 1, effemeridi);
        break;
    }
    // With the sunrise or sunset there is no time of day to give.
    if (effemeridi) {
        auto segui = [suOrario](bool alSole) { suOrario->setEnabled(!alSole); };
        connect(effemeridi, &QCheckBox::toggled, suOrario, segui);
        // toggled fires only on a change, so this call sets the box's state for the value the
        // dialog opens with.
        segui(effemeridi->isChecked());
    }
}

CDialogVariazioneTimerOut::CDialogVariazioneTimerOut(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::VariazioniUscite, d, n), g) {}

CDialogAnticipoTimer::CDialogAnticipoTimer(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::Anticipi, d, n), g) {}

CDialogRiattivazioneTimer::CDialogRiattivazioneTimer(DocumentoKv& d, int n, QWidget* g)
    : DialogoEditore(editore(TabellaTimer::Riattivazioni, d, n), g) {}

// The delegating constructor makes the channel so the private one can lend *canale to the lists
// before moving ownership into the base.
CDialogRiassuntoTimer::CDialogRiassuntoTimer(DocumentoKv& d, QWidget* g)
    : CDialogRiassuntoTimer(d, g, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoTimer::CDialogRiassuntoTimer(DocumentoKv& d, QWidget* g,
                                             std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          liste(d, *canale, TabellaTimer::Eventi, TabellaTimer::Variazioni), std::move(canale),
          [&d] {
              OpzioniRiassunto o = opzioniRiassuntoTimer(kTitoloRiassuntoTimer);
              // The advance warnings and re-arming are not in these lists.
              o.pulsanti.push_back({kVarieTimer,
                                    [&d](QWidget* genitore) {
                                        CDialogVarieTimer varie(d, genitore);
                                        varie.exec();
                                    },
                                    false});
              return o;
          }(),
          [this, &d](int lista, int riga) {
              apriEditore(lista == 0 ? TabellaTimer::Eventi : TabellaTimer::Variazioni, d, riga,
                          this);
          },
          g) {}

// Built the same way as CDialogRiassuntoTimer but over the output tables, with only a title and no
// extra button.
CDialogRiassuntoTimerOut::CDialogRiassuntoTimerOut(DocumentoKv& d, QWidget* g)
    : CDialogRiassuntoTimerOut(d, g, std::make_unique<CanaleFinestra>()) {}

CDialogRiassuntoTimerOut::CDialogRiassuntoTimerOut(DocumentoKv& d, QWidget* g,
                                                   std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          liste(d, *canale, TabellaTimer::EventiUscite, TabellaTimer::VariazioniUscite),
          std::move(canale), opzioniRiassuntoTimer(kTitoloRiassuntoTimerUscite),
          [this, &d](int lista, int riga) {
              apriEditore(lista == 0 ? TabellaTimer::EventiUscite : TabellaTimer::VariazioniUscite,
                          d, riga, this);
          },
          g) {}

CDialogVarieTimer::CDialogVarieTimer(DocumentoKv& d, QWidget* g)
    : CDialogVarieTimer(d, g, std::make_unique<CanaleFinestra>()) {}

// Reached from the system timer summary's button; list 0 opens the advance warnings, any other
// index the re-arming.
CDialogVarieTimer::CDialogVarieTimer(DocumentoKv& d, QWidget* g,
                                     std::unique_ptr<CanaleFinestra>&& canale)
    : DialogoRiassunto(
          liste(d, *canale, TabellaTimer::Anticipi, TabellaTimer::Riattivazioni), std::move(canale),
          opzioniRiassuntoTimer(kTitoloVarieTimer),
          [this, &d](int lista, int riga) {
              apriEditore(lista == 0 ? TabellaTimer::Anticipi : TabellaTimer::Riattivazioni, d,
                          riga, this);
          },
          g) {}

}  // namespace talven::editors
