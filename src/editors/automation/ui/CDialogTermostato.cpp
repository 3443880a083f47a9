/*
 * Shows one thermostat's program a day at a time, with one slider and one temperature label per
 * hour. The dialog owns the ProgrammaTermostato. A slider moved by the person writes its position
 * into the program and refreshes that hour's label. Choosing a day makes the program switch to
 * that day and then reloads the sliders. "Copia" copies to the day in the second list. OK confirms
 * the program, and closing the dialog any other way goes through OK too.
 */
#include "editors/automation/ui/CDialogTermostato.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/Messaggi.h"
#include "editors/automation/ui/CursoreTemperatura.h"
#include "editors/pattern/Campo.h"
#include "editors/pattern/Messaggi.h"
#include "text/Lingua.h"

namespace talven::editors {

namespace {

// Fills a day list from kGiorniSettimana in the current language, keeping each day's code as item
// data; `scelto` is an index into that list.
QComboBox* listaGiorni(QWidget* genitore, const char* nome, int scelto) {
    auto* l = new QComboBox(genitore);
    l->setObjectName(nome);
    for (const VoceLista& g : kGiorniSettimana)
        l->addItem(qs(testoLingua(g.italiano, g.idInglese)), g.codice);
    l->setCurrentIndex(scelto);
    return l;
}

}  // namespace

CDialogTermostato::CDialogTermostato(std::unique_ptr<ProgrammaTermostato> programma,
                                     const QString& nome, QWidget* genitore)
    : QDialog(genitore), programma_(std::move(programma)) {
    setWindowTitle(qs(testoLingua(kTitoloTermostato.italiano, kTitoloTermostato.id)));
    auto* v = new QVBoxLayout(this);

    auto* testa = new QHBoxLayout;
    auto* titolo = new QLineEdit(nome, this);
    titolo->setObjectName("nome");
    titolo->setReadOnly(true);
    titolo->setMaxLength(16);
    // The box is sized for 18 wide letters, a little more than the 16 characters it accepts.
    titolo->setMinimumWidth(titolo->fontMetrics().horizontalAdvance(QString(18, 'M')));
    auto* etichettaNome = new QLabel(qs(testoLingua("Termostato", 0)), this);
    etichettaNome->setBuddy(titolo);
    testa->addWidget(etichettaNome);
    testa->addWidget(titolo);
    testa->addSpacing(24);
    giorno_ = listaGiorni(this, "giorno", 0);
    auto* etichettaGiorno = new QLabel(qs(testoLingua("Giorno", 34)), this);
    etichettaGiorno->setBuddy(giorno_);
    testa->addWidget(etichettaGiorno);
    testa->addWidget(giorno_);
    testa->addSpacing(24);
    // The copy target starts on index 1, so it differs from the day shown at index 0.
    copiaSu_ = listaGiorni(this, "copiaSu", 1);
    auto* etichettaCopia = new QLabel(qs(testoLingua("Copia su", 0)), this);
    etichettaCopia->setBuddy(copiaSu_);
    testa->addWidget(etichettaCopia);
    testa->addWidget(copiaSu_);
    auto* copia = new QPushButton(qs(kCopia.testo()), this);
    copia->setObjectName("copia");
    copia->setAutoDefault(false);
    testa->addWidget(copia);
    testa->addStretch();
    v->addLayout(testa);

    // The sliders in a frame: the scale's degrees on the left, then the hours "00" ... "23"
    // above their sliders, the temperature under each.
    auto* riquadro = new QFrame(this);
    riquadro->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(riquadro);
    g->setHorizontalSpacing(2);
    auto* scala = new QWidget(riquadro);
    auto* sv = new QVBoxLayout(scala);
    sv->setContentsMargins(0, 0, 0, 0);
    sv->addWidget(new QLabel("28", scala), 0, Qt::AlignRight | Qt::AlignTop);
    sv->addStretch();
    sv->addWidget(new QLabel("13", scala), 0, Qt::AlignRight | Qt::AlignBottom);
    g->addWidget(new QLabel("\u00b0C", riquadro), 0, 0, Qt::AlignRight);
    g->addWidget(scala, 1, 0);
    QFontMetrics fm(font());
    // Each label's minimum width fits the widest text "28,5" plus 10 pixels of padding.
    const int larghezza = fm.horizontalAdvance("28,5") + 10;
    for (int ora = 0; ora < kOreProgramma; ++ora) {
        auto* testa = new QLabel(QString("%1").arg(ora, 2, 10, QChar('0')), riquadro);
        testa->setAlignment(Qt::AlignCenter);
        auto* c = new CursoreTemperatura(riquadro);
        // Zero-padded names: hour 7 gives "ora07" and "temperatura07".
        c->setObjectName(QString("ora%1").arg(ora, 2, 10, QChar('0')));
        c->setAccessibleName(testa->text());
        auto* t = new QLabel(riquadro);
        t->setObjectName(QString("temperatura%1").arg(ora, 2, 10, QChar('0')));
        t->setAlignment(Qt::AlignCenter);
        t->setFrameShape(QFrame::Panel);
        t->setFrameShadow(QFrame::Sunken);
        t->setMinimumWidth(larghezza);
        g->addWidget(testa, 0, ora + 1);
        g->addWidget(c, 1, ora + 1, Qt::AlignHCenter);
        g->addWidget(t, 2, ora + 1);
        cursori_[size_t(ora)] = c;
        temperature_[size_t(ora)] = t;
        // Only moves made by the person emit posizioneCambiata, so loading a day with
        // impostaPosizione does not write back into the program.
        connect(c, &CursoreTemperatura::posizioneCambiata, this, [this, ora, t](int p) {
            programma_->impostaPosizione(ora, p);
            t->setText(QString::fromStdString(testoTemperatura(p)));
        });
    }
    g->setRowStretch(1, 1);
    v->addWidget(riquadro, 1);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &CDialogTermostato::accept);
    v->addWidget(pulsanti);

    connect(giorno_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // A combo box reports -1 when it has no current item; nothing is loaded then.
        if (i < 0) return;
        // The program switches day first, so mostraGiorno reads the new day's positions.
        programma_->mostraGiorno(i);
        mostraGiorno();
    });
    connect(copia, &QPushButton::clicked, this,
            [this] { programma_->copiaSu(copiaSu_->currentIndex()); });
    // Fills the sliders with the day at index 0 before the dialog is shown.
    mostraGiorno();
    cursori_[0]->setFocus();
}

CDialogTermostato::~CDialogTermostato() = default;

void CDialogTermostato::mostraGiorno() {
    for (int ora = 0; ora < kOreProgramma; ++ora) {
        int p = programma_->posizione(ora);
        cursori_[size_t(ora)]->impostaPosizione(p);
        temperature_[size_t(ora)]->setText(QString::fromStdString(testoTemperatura(p)));
    }
}

void CDialogTermostato::accept() {
    programma_->conferma();
    QDialog::accept();
}

// Routing to accept makes Esc and the close box run conferma as well.
void CDialogTermostato::reject() {
    // No way out but OK: the close box and Esc store the day too.
    accept();
}

}  // namespace talven::editors
