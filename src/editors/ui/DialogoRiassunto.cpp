#include "editors/ui/DialogoRiassunto.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editors/pattern/Messaggi.h"

namespace talven::editors {

namespace {
QString qsv(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

DialogoRiassunto::DialogoRiassunto(std::unique_ptr<ModelloRiassunto> modello,
                                   std::unique_ptr<CanaleFinestra>&& canale,
                                   const std::string& titolo, std::function<void(int)> apriEditore,
                                   QWidget* genitore, const std::string& etichetta,
                                   const std::string& valore)
    : QDialog(genitore),
      canale_(std::move(canale)),
      posseduto_(std::move(modello)),
      modello_(*posseduto_),
      apriEditore_(std::move(apriEditore)) {
    canale_->impostaFinestra(this);
    setWindowTitle(qsv(titolo));
    auto* principale = new QVBoxLayout(this);
    if (!etichetta.empty()) {
        auto* testa = new QHBoxLayout;
        testa->addWidget(new QLabel(qsv(etichetta)));
        auto* numero = new QLineEdit(qsv(valore));
        numero->setReadOnly(true);
        numero->setMaximumWidth(60);
        testa->addWidget(numero);
        testa->addStretch();
        principale->addLayout(testa);
    }

    lista_ = new QTreeWidget(this);
    lista_->setObjectName("lista");
    lista_->setRootIsDecorated(false);
    lista_->setHeaderHidden(true);
    lista_->setUniformRowHeights(true);
    lista_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lista_->setMinimumSize(720, 320);
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { programma(); });

    auto* pulsanti = new QVBoxLayout;
    auto aggiungi = [this, pulsanti](const Didascalia& d, void (DialogoRiassunto::*azione)()) {
        auto* b = new QPushButton(qsv(d.testo()), this);
        b->setObjectName(d.italiano);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, azione);
        pulsanti->addWidget(b);
        return b;
    };
    aggiungi(kProgramma, &DialogoRiassunto::programma);
    aggiungi(kDefault, &DialogoRiassunto::ripristina);
    aggiungi(kDefaultTutto, &DialogoRiassunto::ripristinaTutto);
    pulsanti->addSpacing(12);
    campione_ = new QLineEdit(this);
    campione_->setObjectName("campione");
    campione_->setMaximumWidth(60);
    pulsanti->addWidget(campione_);
    aggiungi(kCopia, &DialogoRiassunto::copia);
    aggiungi(kCopiaSuTutte, &DialogoRiassunto::copiaSuTutte);
    pulsanti->addStretch();
    aggiungi(kChiudi, &DialogoRiassunto::reject);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(lista_, 1);
    corpo->addLayout(pulsanti);
    principale->addLayout(corpo);
    ricostruisci();
}

QPushButton* DialogoRiassunto::pulsante(const char* italiano) const {
    return findChild<QPushButton*>(italiano);
}

void DialogoRiassunto::ricostruisci() {
    int selezionata = rigaSelezionata();
    lista_->clear();
    int colonne = 1;
    for (const std::string& riga : modello_.righe()) {
        QStringList parti = qsv(riga).split('\t');
        colonne = std::max(colonne, int(parti.size()));
        lista_->addTopLevelItem(new QTreeWidgetItem(parti));
    }
    lista_->setColumnCount(colonne);
    int larghezza = 0;
    for (int c = 0; c < colonne; ++c) {
        lista_->resizeColumnToContents(c);
        larghezza += lista_->columnWidth(c);
    }
    // The whole row stays visible without scrolling sideways.
    lista_->setMinimumWidth(std::max(lista_->minimumWidth(), larghezza + 24));
    selezionaRiga(selezionata);
}

QStringList DialogoRiassunto::righe() const {
    QStringList r;
    for (int i = 0; i < lista_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lista_->topLevelItem(i);
        QStringList colonne;
        for (int c = 0; c < item->columnCount(); ++c) colonne << item->text(c);
        r << colonne.join('\t');
    }
    return r;
}

int DialogoRiassunto::rigaSelezionata() const {
    QTreeWidgetItem* item = lista_->currentItem();
    if (!item || !item->isSelected()) return -1;
    return lista_->indexOfTopLevelItem(item);
}

void DialogoRiassunto::selezionaRiga(int riga) {
    if (riga < 0 || riga >= lista_->topLevelItemCount()) {
        lista_->clearSelection();
        return;
    }
    lista_->setCurrentItem(lista_->topLevelItem(riga));
}

void DialogoRiassunto::programma() {
    int riga = rigaSelezionata();
    if (!modello_.programma(riga)) return;
    if (apriEditore_) apriEditore_(riga);
    ricostruisci();
}

void DialogoRiassunto::ripristina() {
    if (modello_.ripristina(rigaSelezionata())) ricostruisci();
}

void DialogoRiassunto::ripristinaTutto() {
    if (modello_.ripristinaTutto()) ricostruisci();
}

void DialogoRiassunto::copia() {
    if (modello_.copia(numeroCampione(campione_->text().toStdString()), rigaSelezionata()))
        ricostruisci();
}

void DialogoRiassunto::copiaSuTutte() {
    if (modello_.copiaSuTutte(numeroCampione(campione_->text().toStdString()))) ricostruisci();
}

}  // namespace talven::editors
