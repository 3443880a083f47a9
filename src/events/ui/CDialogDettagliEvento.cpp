/*
 * Shows the description of the record behind one position of an event list, in a dialog that can
 * step through the list. mostra() maps the position to a record through the list, renders that
 * record with descriviEvento, enables the two step buttons according to the position and emits
 * posizioneCambiata. precedente() and successivo() move one position within the list's bounds. The
 * arrow keys reach them through an event filter installed on the dialog and on each of its
 * buttons. The document and the list are held by reference, so both must outlive the dialog.
 */
#include "events/ui/CDialogDettagliEvento.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "events/DettagliEvento.h"
#include "events/SelezioneEventi.h"
#include "events/TestiStatistiche.h"
#include "events/ui/TestiEventiUi.h"

namespace talven {

CDialogDettagliEvento::CDialogDettagliEvento(const DocumentoEventi& documento,
                                             const ListaEventi& lista, int posizione,
                                             QWidget* genitore)
    : QDialog(genitore), documento_(documento), lista_(lista) {
    setWindowTitle(testoUi(testi::kDettagliTitolo, 340));
    etichetta_ = new QLabel(this);
    etichetta_->setObjectName("testo");
    etichetta_->setTextFormat(Qt::PlainText);
    etichetta_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    etichetta_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* area = new QScrollArea(this);
    area->setWidget(etichetta_);
    area->setWidgetResizable(true);
    // The arrow keys move through the events, not the text.
    area->setFocusPolicy(Qt::NoFocus);
    precedente_ = new QPushButton(qs(testoStatistiche(stat::kPrecedente)), this);
    successivo_ = new QPushButton(qs(testoStatistiche(stat::kSuccessivo)), this);
    precedente_->setObjectName("precedente");
    successivo_->setObjectName("successivo");
    // Without this, a focused step button could act as the dialog's default button, and Enter
    // would step instead of closing.
    for (QPushButton* b : {precedente_, successivo_}) b->setAutoDefault(false);
    connect(precedente_, &QPushButton::clicked, this, &CDialogDettagliEvento::precedente);
    connect(successivo_, &QPushButton::clicked, this, &CDialogDettagliEvento::successivo);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    b->addButton(precedente_, QDialogButtonBox::ActionRole);
    b->addButton(successivo_, QDialogButtonBox::ActionRole);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(area);
    l->addWidget(b);
    resize(520, 440);
    // The arrow keys are the window's whichever button has the focus (a button would move the
    // focus with them).
    installEventFilter(this);
    // Runs after the button box exists, so the filter covers the Ok button as well as the two step
    // buttons.
    for (QPushButton* p : findChildren<QPushButton*>()) p->installEventFilter(this);
    // Called last, once every widget it updates exists. If the position maps to no record, nothing
    // is shown and posizione_ stays -1.
    mostra(posizione);
}

bool CDialogDettagliEvento::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Only plain or keypad arrows step; arrows with Shift, Ctrl and so on pass through
        // unchanged.
        if (tasto->modifiers() == Qt::NoModifier || tasto->modifiers() == Qt::KeypadModifier) {
            switch (tasto->key()) {
                case Qt::Key_Left:
                case Qt::Key_Up:
                    precedente();
                    return true;
                case Qt::Key_Right:
                case Qt::Key_Down:
                    successivo();
                    return true;
                default:
                    break;
            }
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void CDialogDettagliEvento::mostra(int posizione) {
    // A negative record means the position has no record behind it. The text, the buttons and
    // posizione_ are then left as they were, and no signal is sent.
    const int record = lista_.recordDaPosizione(documento_, posizione);
    if (record < 0) return;
    posizione_ = posizione;
    testo_ = qs(descriviEvento(documento_, record));
    etichetta_->setText(testo_);
    precedente_->setEnabled(posizione_ > 0);
    successivo_->setEnabled(posizione_ + 1 < lista_.eventiVisualizzati());
    // Also emitted from the constructor, before any receiver can have connected to it.
    emit posizioneCambiata(posizione_);
}

void CDialogDettagliEvento::precedente() {
    // Up on the first event is still consumed by the filter, but does nothing.
    if (posizione_ > 0) mostra(posizione_ - 1);
}

void CDialogDettagliEvento::successivo() {
    // Down on the last listed event is likewise a no-op.
    if (posizione_ + 1 < lista_.eventiVisualizzati()) mostra(posizione_ + 1);
}

}  // namespace talven
