#include "events/ui/VistaStatistiche.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Impostazioni.h"
#include "app/ui/Messaggi.h"
#include "events/TabelleStatistiche.h"
#include "events/TestiStatistiche.h"

namespace talven {

namespace {

constexpr const char* kNomiViste[] = {"graficoPeriodi", "graficoOre", "graficoIngressi",
                                      "graficoUtenti"};

}  // namespace

VistaStatistiche::VistaStatistiche(QWidget* genitore) : QWidget(genitore) {
    setObjectName("statistiche");
    elencati_ = new QRadioButton(qsStatistiche(stat::kEventiElencati), this);
    tutti_ = new QRadioButton(qsStatistiche(stat::kTuttoIlDocumento), this);
    elencati_->setObjectName("suElencati");
    tutti_->setObjectName("suTutti");
    elencati_->setChecked(true);
    connect(tutti_, &QRadioButton::toggled, this, [this] {
        if (alCambioAmbito) alCambioAmbito();
    });
    riepilogo_ = new QLabel(this);
    riepilogo_->setObjectName("riepilogo");
    riepilogo_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* ambito = new QHBoxLayout;
    ambito->addWidget(new QLabel(qsStatistiche(stat::kStatisticheSu), this));
    ambito->addWidget(elencati_);
    ambito->addWidget(tutti_);
    ambito->addStretch();

    auto* griglia = new QGridLayout;
    griglia->setSpacing(4);
    // The periods and the hours across the whole width, the inputs and users side by side.
    for (size_t g = 0; g < viste_.size(); ++g) {
        auto* v = new QChartView(this);
        v->setObjectName(kNomiViste[g]);
        v->setRenderHint(QPainter::Antialiasing);
        viste_[g] = v;
        if (g < 2) {
            v->setMinimumSize(600, 210);
            griglia->addWidget(v, int(g), 0, 1, 2);
        } else {
            v->setMinimumSize(300, 260);
            griglia->addWidget(v, 2, int(g - 2));
        }
    }
    griglia->setRowStretch(0, 5);
    griglia->setRowStretch(1, 4);
    griglia->setRowStretch(2, 5);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(ambito);
    l->addWidget(riepilogo_);
    l->addLayout(griglia, 1);
}

VistaStatistiche::~VistaStatistiche() = default;

bool VistaStatistiche::tuttoIlDocumento() const {
    return tutti_->isChecked();
}

QString VistaStatistiche::riepilogo() const {
    return riepilogo_->text();
}

void VistaStatistiche::mostra(const DocumentoEventi& doc, const ListaEventi& lista) {
    statistiche_ = calcolaStatistiche(doc, tuttoIlDocumento() ? nullptr : &lista);
    riepilogo_->setText(qs(testoRiepilogo(statistiche_, impostazioni().lingua)));
    for (size_t g = 0; g < viste_.size(); ++g) {
        QChartView* v = viste_[g];
        const auto quale = GraficoStatistiche(g);
        grafici_[g] = creaGrafico(quale, statistiche_, doc.vestra());
        QChart* vecchio = v->chart();
        v->setChart(grafici_[g].chart);
        // Freed once the new charts are on screen: a chart of a thousand bars takes a while to
        // take apart, and the person waits for the list, not for that. The view keeps it until
        // then, so that it goes with the view if that goes first.
        if (vecchio) {
            vecchio->setParent(this);
            vecchio->deleteLater();
        }
        for (const Grafico::Serie& serie : grafici_[g].serie)
            connect(serie.serie, &QAbstractBarSeries::clicked, this,
                    [this, quale, q = serie.serie](int indice, QBarSet* insieme) {
                        const auto s = grafici_[size_t(quale)].scelta(q, insieme, indice);
                        if (!s || !alScegliere) return;
                        // Narrowing the list draws the charts again: not while this one's series
                        // is still delivering its click.
                        QMetaObject::invokeMethod(
                            this, [this, s] { alScegliere(*s, tuttoIlDocumento()); },
                            Qt::QueuedConnection);
                    });
    }
}

}  // namespace talven
