#include "events/ui/CDialogDettagliEvento.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "events/DettagliEvento.h"
#include "events/ui/TestiEventiUi.h"

namespace talven {

CDialogDettagliEvento::CDialogDettagliEvento(const DocumentoEventi& documento, int record,
                                             QWidget* genitore)
    : QDialog(genitore), testo_(qs(descriviEvento(documento, record))) {
    setWindowTitle(testoUi(testi::kDettagliTitolo, 340));
    auto* testo = new QLabel(testo_, this);
    testo->setObjectName("testo");
    testo->setTextFormat(Qt::PlainText);
    testo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    testo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* area = new QScrollArea(this);
    area->setWidget(testo);
    area->setWidgetResizable(true);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(b, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* l = new QVBoxLayout(this);
    l->addWidget(area);
    l->addWidget(b);
    resize(520, 440);
}

}  // namespace talven
