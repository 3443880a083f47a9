/*
 * Provides the value pickers behind the selection keys: number pickers for the user and the Ibra,
 * a text field for groups, and a grid of check boxes for terminals and sectors. Each picker is
 * registered as a function that runs it modally. That function returns the picked value as
 * uint32_t, or nothing when the dialog is cancelled.
 */
#include "editors/security/ui/DialoghiScelteValori.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "app/ui/PulsantiDialogo.h"
#include "app/ui/Registro.h"
#include "app/ui/TestiApp.h"
#include "editors/pattern/Messaggi.h"
#include "editors/ui/Controlli.h"
#include "text/Gruppi.h"

namespace talven::editors {

namespace {
constexpr const char* kTitoloSceltaGruppi = "Scelta gruppi in abbinamento";
constexpr const char* kGruppiAbbinati = "Gruppi abbinati";
constexpr const char* kTitoloSceltaTerminali = "Scelta terminali in abbinamento";
constexpr const char* kTitoloSceltaSettori = "Scelta settori in abbinamento";
}  // namespace

// The bounds come from intervalloScelta(r), which is evaluated once for each bound, and the
// starting value comes from r.valore.
CDialogSceltaUtente::CDialogSceltaUtente(const RichiestaScelta& r, QWidget* genitore)
    : CDialogSceltaNumero(testoUi(testi::kSceltaUtente, 487), testoUi(testi::kUtenteNumero, 500),
                          intervalloScelta(r).minimo, intervalloScelta(r).massimo, r.valore,
                          genitore) {}

CDialogSceltaIbra::CDialogSceltaIbra(const RichiestaScelta& r, QWidget* genitore)
    : CDialogSceltaNumero(testoUi(testi::kSceltaIbraTitolo, 501), testoUi(testi::kIbraNumero, 502),
                          intervalloScelta(r).minimo, intervalloScelta(r).massimo, r.valore,
                          genitore) {}

CDialogSceltaGruppi::CDialogSceltaGruppi(uint32_t gruppi, QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(kTitoloSceltaGruppi);
    testo_ = new QLineEdit(QString::fromStdString(testoGruppi(gruppi)), this);
    testo_->setObjectName("gruppi");
    testo_->setMaxLength(kLunghezzaGruppi);
    // The field is wide enough for the longest allowed text plus two characters, measured in the
    // wide glyph 'M'.
    testo_->setMinimumWidth(
        testo_->fontMetrics().horizontalAdvance(QString(kLunghezzaGruppi + 2, 'M')));
    // Typed in capitals, as the group letters are.
    connect(testo_, &QLineEdit::textEdited, testo_, [this](const QString& t) {
        // textEdited fires only for user edits and not for setText, so this handler does not
        // recurse. Text already in capitals is left alone. The cursor position is saved because
        // setText moves the cursor to the end.
        if (t == t.toUpper()) return;
        int cursore = testo_->cursorPosition();
        testo_->setText(t.toUpper());
        testo_->setCursorPosition(cursore);
    });
    auto* f = new QFormLayout;
    f->addRow(kGruppiAbbinati, testo_);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addWidget(pulsantiOkCancel(this));
}

uint32_t CDialogSceltaGruppi::gruppi() const {
    // The field is parsed at call time, so the result reflects the text when asked, normally after
    // exec returns.
    return gruppiScelti(testo_->text().toStdString());
}

// Takes the selection by value and works on its own copy, which each box toggle updates at once.
DialogoSceltaInsieme::DialogoSceltaInsieme(const QString& titolo, const QString& prefisso,
                                           SceltaInsieme scelta, QWidget* genitore)
    : QDialog(genitore), scelta_(std::move(scelta)) {
    setWindowTitle(titolo);
    auto* g = new QGridLayout;
    for (int k = 0; k < SceltaInsieme::kCaselle; ++k) {
        auto* c = new QCheckBox(qsv(scelta_.nome(k)), this);
        // Each object name joins the prefix and the caption, such as "t" followed by a terminal's
        // name.
        c->setObjectName(prefisso + c->text());
        c->setEnabled(scelta_.abilitata(k));
        // The grid has eight boxes per row, so box 10 goes to row 1, column 2.
        g->addWidget(c, k / 8, k % 8);
        caselle_[size_t(k)] = c;
        connect(c, &QCheckBox::toggled, this, [this, k](bool on) { scelta_.imposta(k, on); });
    }
    reset_ = new QPushButton(qsv(kReset.testo()), this);
    reset_->setObjectName("reset");
    // Not auto-default, so the reset button never becomes the default button and Enter is left to
    // the OK/Cancel box.
    reset_->setAutoDefault(false);
    connect(reset_, &QPushButton::clicked, this, [this] {
        // Clears the copy, then redraws the boxes from it.
        scelta_.azzera();
        mostra();
    });
    mostra();
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(reset_, 0, Qt::AlignLeft);
    l->addWidget(pulsantiOkCancel(this));
}

void DialogoSceltaInsieme::mostra() {
    for (int k = 0; k < SceltaInsieme::kCaselle; ++k) {
        // Blocks toggled while each box is set from the model, so the value is not written back
        // through imposta.
        QSignalBlocker blocco(caselle_[size_t(k)]);
        caselle_[size_t(k)]->setChecked(scelta_.selezionata(k));
    }
}

CDialogSceltaTerminali::CDialogSceltaTerminali(uint32_t terminali, bool lite, QWidget* genitore)
    : DialogoSceltaInsieme(kTitoloSceltaTerminali, "t", SceltaInsieme::terminali(terminali, lite),
                           genitore) {}

CDialogSceltaSettori::CDialogSceltaSettori(uint32_t settori, QWidget* genitore)
    : DialogoSceltaInsieme(kTitoloSceltaSettori, "s", SceltaInsieme::settori(settori), genitore) {}

void registraScelteValori() {
    // Every handler returns nothing when its dialog is cancelled and the picked value on OK.
    registraScelta(kSceltaUtente,
                   [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
                       CDialogSceltaUtente dlg(r, g);
                       if (dlg.exec() != QDialog::Accepted) return std::nullopt;
                       return uint32_t(dlg.valore());
                   });
    registraScelta(kSceltaIbra,
                   [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
                       CDialogSceltaIbra dlg(r, g);
                       if (dlg.exec() != QDialog::Accepted) return std::nullopt;
                       return uint32_t(dlg.valore());
                   });
    registraScelta(kSceltaGruppi,
                   [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
                       CDialogSceltaGruppi dlg(r.valore, g);
                       if (dlg.exec() != QDialog::Accepted) return std::nullopt;
                       return dlg.gruppi();
                   });
    registraScelta(kSceltaTerminali,
                   [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
                       // r.lite is passed on to SceltaInsieme::terminali along with the current
                       // set.
                       CDialogSceltaTerminali dlg(r.valore, r.lite, g);
                       if (dlg.exec() != QDialog::Accepted) return std::nullopt;
                       return dlg.insieme();
                   });
    registraScelta(kSceltaSettori,
                   [](QWidget* g, const RichiestaScelta& r) -> std::optional<uint32_t> {
                       CDialogSceltaSettori dlg(r.valore, g);
                       if (dlg.exec() != QDialog::Accepted) return std::nullopt;
                       return dlg.insieme();
                   });
}

}  // namespace talven::editors
