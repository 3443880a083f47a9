/*
 * Edits a Korval document's annotations through three dialogs. The notes dialog copies seven note
 * lists and the general text out of the document, converting them from CP1252, and opens a row on
 * a double click or on Return. Rows of the two expansion lists open the expansion dialog, which
 * also holds that expansion's per-output notes; the other rows open the single-note dialog. Each
 * dialog edits its own copies and writes them back, converted to CP1252, only in accept, which
 * also marks the document modified. The expansion dialog writes its output notes into the document
 * on its own OK, even if the outer dialog is then cancelled.
 */
#include "app/ui/CDialogNote.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/DocumentoKv.h"
#include "app/ui/Messaggi.h"
#include "app/ui/TestiApp.h"
#include "app/ui/TestiVista.h"
#include "text/Cp1252.h"

namespace talven {

namespace {

QDialogButtonBox* pulsantiOkAnnulla(QDialog* d) {
    // The Cancel button's text is replaced with the program's own; OK keeps the text Qt gives it.
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    b->button(QDialogButtonBox::Cancel)->setText(testi::kAnnulla);
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

template <size_t N>
QStringList daDocumento(const std::array<std::string, N>& note, size_t da = 0, size_t n = N) {
    QStringList l;
    for (size_t i = da; i < da + n; ++i) l << qs(cp1252ToUtf8(note[i]));
    return l;
}

template <size_t N>
void inDocumento(const QStringList& l, std::array<std::string, N>& note, size_t da = 0) {
    for (qsizetype i = 0; i < l.size(); ++i)
        note[da + size_t(i)] = utf8ToCp1252(l[i].toStdString());
}

// The list's own command: Return or Enter opens the selected row, also with none selected.
class InvioLista : public QObject {
  public:
    InvioLista(QListWidget* lista, std::function<void()> azione)
        : QObject(lista), azione_(std::move(azione)) {
        lista->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                azione_();
                // Consumed here, so the key press does not reach the dialog, whose default OK
                // button would otherwise also react to Return.
                return true;
            }
        }
        return false;
    }

  private:
    std::function<void()> azione_;
};

bool selezionata(const QListWidget* l) {
    // A row can be current without being selected; only a current row that is also selected
    // counts, otherwise the caller shows its "none selected" message.
    return l->currentRow() >= 0 && l->currentItem() && l->currentItem()->isSelected();
}

}  // namespace

CDialogSingolaNota::CDialogSingolaNota(const QString& nota, QWidget* genitore) : QDialog(genitore) {
    setWindowTitle(testi::kNotaTitolo);
    campo_ = new QLineEdit(nota, this);
    campo_->setObjectName("nota");
    campo_->setMinimumWidth(360);
    auto* l = new QVBoxLayout(this);
    l->addWidget(campo_);
    l->addWidget(pulsantiOkAnnulla(this));
}

QString CDialogSingolaNota::nota() const {
    return campo_->text();
}

CDialogNoteEspansione::CDialogNoteEspansione(DocumentoKv& documento, bool uscitaInput,
                                             int espansione, const QString& generale,
                                             QWidget* genitore)
    : QDialog(genitore), documento_(documento), uscitaInput_(uscitaInput), espansione_(espansione) {
    setWindowTitle(uscitaInput ? testi::kNoteIboTitolo : testi::kNoteUtoTitolo);
    const Annotazioni& a = documento.modello().annotazioni;
    // Stored one expansion after another, six notes per input expansion and sixteen per output
    // expansion: output expansion 3 starts at 16 * 2 = 32 and spans entries 32..47.
    const size_t n = uscitaInput ? 6 : 16;
    const size_t da = n * size_t(espansione - 1);
    uscite_ = uscitaInput ? daDocumento(a.noteUsciteEspansioniInput, da, n)
                          : daDocumento(a.noteUsciteEspansioniOutput, da, n);
    // The general note is the caller's copy, not the document's; it goes back to the caller
    // through generale().
    generale_ = new QLineEdit(generale, this);
    generale_->setObjectName("generale");
    lista_ = new QListWidget(this);
    lista_->setObjectName("uscite");
    connect(lista_, &QListWidget::itemDoubleClicked, this, &CDialogNoteEspansione::modificaUscita);
    new InvioLista(lista_, [this] { modificaUscita(); });
    riempi();
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(testi::kNoteGenerali, this));
    l->addWidget(generale_);
    l->addWidget(new QLabel(testi::kNoteSingoleUscite, this));
    l->addWidget(lista_);
    l->addWidget(pulsantiOkAnnulla(this));
    resize(420, 380);
}

QString CDialogNoteEspansione::generale() const {
    return generale_->text();
}

void CDialogNoteEspansione::riempi() {
    lista_->clear();
    for (qsizetype i = 0; i < uscite_.size(); ++i)
        lista_->addItem(testi::kPrefissoUscitaN + QString::number(i + 1) + "\t" + uscite_[i]);
}

void CDialogNoteEspansione::modificaUscita() {
    if (!selezionata(lista_)) {
        mostraMessaggio(this, kTitoloComandoNonEseguibile, testi::kNessunaUscitaEspansione,
                        Icona::Errore);
        return;
    }
    const int r = lista_->currentRow();
    CDialogSingolaNota dlg(uscite_[r], this);
    // Cancel leaves the copy in uscite_ unchanged.
    if (dlg.exec() != QDialog::Accepted) return;
    uscite_[r] = dlg.nota();
    // Refilling rebuilds every row and loses the current one, so the edited row is made current
    // again and scrolled to the top.
    riempi();
    lista_->setCurrentRow(r);
    lista_->scrollToItem(lista_->item(r), QAbstractItemView::PositionAtTop);
}

void CDialogNoteEspansione::accept() {
    // Marked modified on every OK, even when no note changed.
    documento_.segnaModificato();
    Annotazioni& a = documento_.modello().annotazioni;
    // The same offsets as at construction: input expansion 2 writes entries 6..11.
    if (uscitaInput_)
        inDocumento(uscite_, a.noteUsciteEspansioniInput, 6 * size_t(espansione_ - 1));
    else
        inDocumento(uscite_, a.noteUsciteEspansioniOutput, 16 * size_t(espansione_ - 1));
    QDialog::accept();
}

CDialogNote::CDialogNote(DocumentoKv& documento, QWidget* genitore)
    : QDialog(genitore), documento_(documento) {
    setWindowTitle(testi::kNoteTitolo);
    const Annotazioni& a = documento.modello().annotazioni;
    struct Def {
        const char* titolo;
        QStringList note;
        const char* prefisso;
        const char* separatore;
        const char* nessuna;
        int espansione;
    };
    // The order fixes the index used by modificaRiga, accept and lista(): 0 "Terminali" .. 6
    // "Uscite KORVAL". The last field picks what a row opens: 1 the input-expansion dialog, 2 the
    // output-expansion dialog, 0 the single-note dialog.
    const Def def[] = {
        {"Terminali", daDocumento(a.noteTerminali), testi::kPrefissoIndirizzo, "\t",
         testi::kNessunTerminale, 0},
        {"Espansioni Ibo248", daDocumento(a.noteEspansioniInput), testi::kPrefissoIndirizzo, "\t",
         testi::kNessunaIbo248, 1},
        {"Espansioni Uto24", daDocumento(a.noteEspansioniOutput), testi::kPrefissoIndirizzo, "\t",
         testi::kNessunaUto24, 2},
        {"Sirene", daDocumento(a.noteSirene), testi::kPrefissoIndirizzo, "\t",
         testi::kNessunaSirena, 0},
        {"Arc", daDocumento(a.noteModuliArc), testi::kPrefissoIndirizzo, "\t", testi::kNessunArc,
         0},
        {"Utenti chiamati dal comunicatore", daDocumento(a.noteUtentiComunicatore),
         testi::kPrefissoNumero, "\t", testi::kNessunNumeroTelefonico, 0},
        {"Uscite KORVAL", daDocumento(a.noteUsciteKorval), testi::kPrefissoUscita, "\t\t",
         testi::kNessunaUscitaKorval, 0},
    };
    auto* g = new QGridLayout;
    int i = 0;
    for (const Def& d : def) {
        Lista l;
        l.note = d.note;
        l.prefisso = d.prefisso;
        l.separatore = d.separatore;
        l.nessunaSelezione = d.nessuna;
        l.espansione = d.espansione;
        auto* box = new QGroupBox(d.titolo, this);
        l.lista = new QListWidget(box);
        l.lista->setObjectName(QString("lista%1").arg(i));
        l.lista->setMinimumWidth(320);  // room for the two tabs of "Uscite KORVAL"
        (new QVBoxLayout(box))->addWidget(l.lista);
        // The lambdas capture the index, not a pointer to the entry: liste_ grows with push_back
        // and may move its elements, so the entry is looked up again in modificaRiga.
        connect(l.lista, &QListWidget::itemDoubleClicked, this, [this, i] { modificaRiga(i); });
        new InvioLista(l.lista, [this, i] { modificaRiga(i); });
        // Four boxes per grid row: lists 0..3 fill the first row and lists 4..6 columns 0..2 of
        // the second, leaving column 3 there for the general note.
        g->addWidget(box, i / 4, i % 4);
        liste_.push_back(l);
        riempi(liste_.back());
        ++i;
    }
    auto* boxVarie = new QGroupBox(testi::kNoteVarie, this);
    // The general note keeps the CR LF line ends the file stores.
    varie_ = new QPlainTextEdit(qs(cp1252ToUtf8(a.noteSistema[0])).replace("\r\n", "\n"), boxVarie);
    varie_->setObjectName("varie");
    (new QVBoxLayout(boxVarie))->addWidget(varie_);
    g->addWidget(boxVarie, 1, 3);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(pulsantiOkAnnulla(this));
}

void CDialogNote::riempi(Lista& l) {
    l.lista->clear();
    for (qsizetype i = 0; i < l.note.size(); ++i)
        l.lista->addItem(l.prefisso + QString::number(i + 1) + l.separatore + l.note[i]);
}

void CDialogNote::modificaRiga(int indice) {
    // The index comes only from the lambdas set up in the constructor, so it is always 0..6.
    Lista& l = liste_[size_t(indice)];
    if (!selezionata(l.lista)) {
        mostraMessaggio(this, kTitoloComandoNonEseguibile, l.nessunaSelezione, Icona::Errore);
        return;
    }
    const int r = l.lista->currentRow();
    if (l.espansione) {
        // The list row r is expansion r + 1; espansione 1 opens the input kind, 2 the output kind.
        CDialogNoteEspansione dlg(documento_, l.espansione == 1, r + 1, l.note[r], this);
        if (dlg.exec() != QDialog::Accepted) return;
        // Only the general note comes back into this list; the expansion dialog has already
        // written its output notes into the document.
        l.note[r] = dlg.generale();
    } else {
        CDialogSingolaNota dlg(l.note[r], this);
        if (dlg.exec() != QDialog::Accepted) return;
        l.note[r] = dlg.nota();
    }
    riempi(l);
    l.lista->setCurrentRow(r);
    l.lista->scrollToItem(l.lista->item(r), QAbstractItemView::PositionAtTop);
}

void CDialogNote::accept() {
    documento_.segnaModificato();
    Annotazioni& a = documento_.modello().annotazioni;
    inDocumento(liste_[0].note, a.noteTerminali);
    inDocumento(liste_[1].note, a.noteEspansioniInput);
    inDocumento(liste_[2].note, a.noteEspansioniOutput);
    inDocumento(liste_[3].note, a.noteSirene);
    inDocumento(liste_[4].note, a.noteModuliArc);
    inDocumento(liste_[5].note, a.noteUtentiComunicatore);
    inDocumento(liste_[6].note, a.noteUsciteKorval);
    // The editor's LF line ends go back to CR LF, undoing the replacement made when the text was
    // loaded.
    a.noteSistema[0] = utf8ToCp1252(varie_->toPlainText().replace("\n", "\r\n").toStdString());
    QDialog::accept();
}

}  // namespace talven
