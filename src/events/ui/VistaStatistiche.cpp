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

QString t(const TestoDoppio& testo) {
    return qs(testoStatistiche(testo));
}

constexpr const char* kNomiViste[] = {"graficoPeriodi", "graficoOre", "graficoIngressi",
                                      "graficoUtenti"};

}  // namespace

VistaStatistiche::VistaStatistiche(QWidget* genitore) : QWidget(genitore) {
    setObjectName("statistiche");
    elencati_ = new QRadioButton(t(stat::kEventiElencati), this);
    tutti_ = new QRadioButton(t(stat::kTuttoIlDocumento), this);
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
    ambito->addWidget(new QLabel(t(stat::kStatisticheSu), this));
    ambito->addWidget(elencati_);
    ambito->addWidget(tutti_);
    ambito->addStretch();

    auto* griglia = new QGridLayout;
    griglia->setSpacing(4);
    for (size_t g = 0; g < viste_.size(); ++g) {
        auto* v = new QChartView(this);
        v->setObjectName(kNomiViste[g]);
        v->setRenderHint(QPainter::Antialiasing);
        v->setMinimumSize(400, 270);
        viste_[g] = v;
        griglia->addWidget(v, int(g / 2), int(g % 2));
    }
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
        grafici_[g] = creaGrafico(quale, statistiche_, doc.vestra(), std::max(v->width(), 400));
        QChart* vecchio = v->chart();
        v->setChart(grafici_[g].chart);
        delete vecchio;
        connect(grafici_[g].serie, &QAbstractBarSeries::clicked, this,
                [this, quale](int indice, QBarSet* insieme) {
                    const Grafico& gr = grafici_[size_t(quale)];
                    const auto s = gr.scelta(indiceInsieme(gr.serie, insieme), indice);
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
