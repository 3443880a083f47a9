#include "events/ui/GraficiStatistiche.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/Impostazioni.h"
#include "app/ui/Messaggi.h"
#include "events/TabelleStatistiche.h"
#include "events/TestiStatistiche.h"

namespace talven {

namespace {

QString t(const TestoDoppio& testo) {
    return qs(testoStatistiche(testo));
}

// One colour per kind, in the order of TipoEvento: the line alarms red, the user codes blue,
// the state changes green, the supplies brown, the faults grey.
constexpr QRgb kColoriTipi[kNumeroTipiEvento] = {
    0xd62728, 0xff7f0e, 0x8c564b, 0xc49c94, 0x1f77b4, 0xe377c2, 0xaec7e8,
    0x2ca02c, 0x98df8a, 0x17becf, 0x7f7f7f, 0xbcbd22, 0xc7c7c7,
};
constexpr QRgb kColoreAllarmi = 0xd62728;
constexpr QRgb kColoreAltri = 0x4e79a7;
constexpr QRgb kColoreCodiciFalsi = 0xe377c2;

QFont carattere(int differenza, bool grassetto = false) {
    QFont f = QApplication::font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() + differenza));
    f.setBold(grassetto);
    return f;
}

QChart* nuovoChart(const QString& titolo) {
    auto* c = new QChart;
    c->setTitle(titolo);
    c->setTitleFont(carattere(0, true));
    c->setAnimationOptions(QChart::NoAnimation);
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->legend()->setFont(carattere(-1));
    c->legend()->setAlignment(Qt::AlignBottom);
    return c;
}

QBarSet* nuovoInsieme(const QString& nome, QRgb colore) {
    auto* s = new QBarSet(nome);
    s->setColor(QColor(colore));
    s->setBorderColor(QColor(colore).darker(115));
    return s;
}

QValueAxis* asseConteggi(int massimo, const QString& titolo) {
    auto* a = new QValueAxis;
    a->setRange(0, std::max(massimo, 1));
    a->setLabelFormat("%d");
    a->applyNiceNumbers();
    // Whole numbers only: a small count must not show 0.5 steps.
    if (a->max() < a->tickCount() - 1) {
        a->setTickCount(int(a->max()) + 1);
    }
    a->setTitleText(titolo);
    a->setTitleFont(carattere(-1));
    a->setLabelsFont(carattere(-1));
    return a;
}

void titoloAsse(QAbstractAxis* a, const QString& titolo) {
    a->setTitleText(titolo);
    a->setTitleFont(carattere(-1));
    a->setLabelsFont(carattere(-1));
}

Grafico graficoPeriodi(const StatisticheEventi& s, int larghezza) {
    const PeriodiEventi p = periodiEventi(s, kMassimoBarrePeriodi);
    const TabellaStatistiche tabella = tabellaPeriodi(p, impostazioni().lingua);
    Grafico g;
    g.chart = nuovoChart(qs(tabella.titolo));
    auto* serie = new QStackedBarSeries;
    serie->setBarWidth(0.85);
    int massimo = 0;
    for (const BarraPeriodo& b : p.barre) massimo = std::max(massimo, b.conteggio.eventi);
    // One set per kind that has events, so the legend lists only what is drawn.
    for (const DefTipoEvento& d : kTipiEvento) {
        const size_t k = size_t(d.tipo);
        if (std::none_of(p.barre.begin(), p.barre.end(),
                         [k](const BarraPeriodo& b) { return b.perTipo[k] > 0; }))
            continue;
        QBarSet* insieme = nuovoInsieme(t(d.nome), kColoriTipi[k]);
        std::vector<Scelta> scelte;
        for (const BarraPeriodo& b : p.barre) {
            *insieme << b.perTipo[k];
            Scelta sc;
            sc.periodo = b;
            sc.restrizione.tipo = int8_t(d.tipo);
            scelte.push_back(sc);
        }
        serie->append(insieme);
        g.scelte.push_back(std::move(scelte));
    }
    g.chart->addSeries(serie);
    g.serie = serie;

    // Bars at 0 .. n-1 under an axis that labels only as many of them as the width holds.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int n = int(p.barre.size());
    x->setRange(-0.5, std::max(n, 1) - 0.5);
    const int etichette = std::max(2, larghezza / 75);
    const int passo = std::max(1, (n + etichette - 1) / etichette);
    for (int i = 0; i < n; i += passo) {
        QString testo = qs(testoPeriodo(p.barre[size_t(i)], p.periodo));
        // Days and weeks without the year, which the summary gives.
        if (p.periodo == Periodo::Giorno || p.periodo == Periodo::Settimana) testo.chop(3);
        x->append(testo, i);
    }
    titoloAsse(x, qs(tabella.colonne.front().titolo));
    x->setGridLineVisible(false);
    g.chart->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    QValueAxis* y = asseConteggi(massimo, t(stat::kNumeroEventi));
    g.chart->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    return g;
}

Grafico graficoOre(const StatisticheEventi& s) {
    Grafico g;
    g.chart = nuovoChart(t(stat::kGraficoOre));
    auto* serie = new QStackedBarSeries;
    QBarSet* allarmi = nuovoInsieme(t(stat::kAllarmi), kColoreAllarmi);
    QBarSet* altri = nuovoInsieme(t(stat::kAltriEventi), kColoreAltri);
    QStringList ore;
    int massimo = 0;
    g.scelte.resize(2);
    for (int h = 0; h < 24; ++h) {
        const Conteggio& c = s.perOra[size_t(h)];
        *allarmi << c.allarmi;
        *altri << c.altri();
        massimo = std::max(massimo, c.eventi);
        ore << QString::number(h);
        for (int a : {1, 0}) {
            Scelta sc;
            sc.restrizione.ora = int8_t(h);
            sc.restrizione.allarmi = int8_t(a);
            g.scelte[a ? 0 : 1].push_back(sc);
        }
    }
    serie->append(allarmi);
    serie->append(altri);
    g.chart->addSeries(serie);
    g.serie = serie;
    auto* x = new QBarCategoryAxis;
    x->append(ore);
    titoloAsse(x, t(stat::kOra));
    x->setGridLineVisible(false);
    g.chart->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    QValueAxis* y = asseConteggi(massimo, t(stat::kNumeroEventi));
    g.chart->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    return g;
}

// A horizontal chart of stacked bars, the first category at the top.
Grafico graficoOrizzontale(const QString& titolo, const QStringList& categorie,
                           std::vector<QBarSet*> insiemi, std::vector<std::vector<Scelta>> scelte,
                           int massimo) {
    Grafico g;
    g.chart = nuovoChart(titolo);
    auto* serie = new QHorizontalStackedBarSeries;
    serie->setBarWidth(0.7);
    // Qt draws the first category at the bottom: everything goes in reversed.
    QStringList rovesciate(categorie.rbegin(), categorie.rend());
    for (size_t k = 0; k < insiemi.size(); ++k) {
        QBarSet* nuovo = nuovoInsieme(insiemi[k]->label(), insiemi[k]->color().rgb());
        for (int i = insiemi[k]->count() - 1; i >= 0; --i) *nuovo << insiemi[k]->at(i);
        delete insiemi[k];
        serie->append(nuovo);
        std::reverse(scelte[k].begin(), scelte[k].end());
    }
    g.scelte = std::move(scelte);
    g.chart->addSeries(serie);
    g.serie = serie;
    auto* y = new QBarCategoryAxis;
    y->append(rovesciate);
    y->setLabelsFont(carattere(-1));
    y->setGridLineVisible(false);
    g.chart->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    QValueAxis* x = asseConteggi(massimo, t(stat::kNumeroEventi));
    g.chart->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    return g;
}

Grafico graficoIngressi(const StatisticheEventi& s, bool vestra) {
    QStringList categorie;
    QBarSet* allarmi = nuovoInsieme(t(stat::kAllarmi), kColoreAllarmi);
    QBarSet* altri = nuovoInsieme(t(stat::kAltriEventi), kColoreAltri);
    std::vector<std::vector<Scelta>> scelte(2);
    int massimo = 0;
    for (const IngressoStatistiche& i : s.perIngresso) {
        if (size_t(categorie.size()) == kPrimiDieci || i.conteggio.allarmi == 0) break;
        categorie << etichettaIngresso(i.ingresso, i.nome, vestra);
        *allarmi << i.conteggio.allarmi;
        *altri << i.conteggio.altri();
        massimo = std::max(massimo, i.conteggio.eventi);
        for (int a : {1, 0}) {
            Scelta sc;
            sc.restrizione.ingresso = i.ingresso.linea;
            sc.restrizione.allarmi = int8_t(a);
            scelte[a ? 0 : 1].push_back(sc);
        }
    }
    return graficoOrizzontale(t(stat::kGraficoIngressi), categorie, {allarmi, altri},
                              std::move(scelte), massimo);
}

Grafico graficoUtenti(const StatisticheEventi& s) {
    QStringList categorie;
    QBarSet* operazioni = nuovoInsieme(t(stat::kOperazioni), kColoreAltri);
    QBarSet* falsi = nuovoInsieme(t(stat::kCodiciFalsi), kColoreCodiciFalsi);
    std::vector<std::vector<Scelta>> scelte(2);
    int massimo = 0;
    for (const UtenteStatistiche& u : s.perUtente) {
        if (size_t(categorie.size()) == kPrimiDieci) break;
        categorie << etichettaUtente(u.utente, u.nome);
        *operazioni << u.operazioni;
        *falsi << 0;
        massimo = std::max(massimo, u.operazioni);
        Scelta sc;
        sc.restrizione.utente = u.utente;
        scelte[0].push_back(sc);
        scelte[1].push_back(sc);
    }
    // The false codes name no user: one bar of their own, under the users.
    const int nFalsi = s.perTipo[size_t(TipoEvento::CodiciFalsi)].eventi;
    if (nFalsi > 0) {
        categorie << t(stat::kCodiciFalsi);
        *operazioni << 0;
        *falsi << nFalsi;
        massimo = std::max(massimo, nFalsi);
        Scelta sc;
        sc.restrizione.tipo = int8_t(TipoEvento::CodiciFalsi);
        scelte[0].push_back(sc);
        scelte[1].push_back(sc);
    }
    return graficoOrizzontale(t(stat::kGraficoUtenti), categorie, {operazioni, falsi},
                              std::move(scelte), massimo);
}

}  // namespace

std::optional<Scelta> Grafico::scelta(int insieme, int indice) const {
    if (insieme < 0 || size_t(insieme) >= scelte.size()) return std::nullopt;
    const auto& s = scelte[size_t(insieme)];
    if (indice < 0 || size_t(indice) >= s.size()) return std::nullopt;
    return s[size_t(indice)];
}

Grafico creaGrafico(GraficoStatistiche quale, const StatisticheEventi& s, bool vestra,
                    int larghezza) {
    switch (quale) {
        case GraficoStatistiche::Periodi:
            return graficoPeriodi(s, larghezza);
        case GraficoStatistiche::Ore:
            return graficoOre(s);
        case GraficoStatistiche::Ingressi:
            return graficoIngressi(s, vestra);
        case GraficoStatistiche::Utenti:
            return graficoUtenti(s);
    }
    return {};
}

int indiceInsieme(const QAbstractBarSeries* serie, const QBarSet* insieme) {
    return int(serie->barSets().indexOf(const_cast<QBarSet*>(insieme)));
}

QString etichettaIngresso(const IngressoEvento& i, const std::string& nome, bool vestra) {
    QString e = (i.linea & 0x8000) ? QString(vestra ? "Ibra " : "Ibo ") + qs(testoIngresso(i))
                                   : t(stat::kLinea) + ' ' + qs(testoIngresso(i));
    return nome.empty() ? e : e + " - " + qs(nome);
}

QString etichettaUtente(uint32_t utente, const std::string& nome) {
    const QString e = QString::number(utente);
    return nome.empty() ? e : e + " - " + qs(nome);
}

QString testoRestrizione(const Restrizione& r, const DocumentoEventi& doc) {
    QStringList parti;
    if (r.tipo >= 0 && r.tipo < kNumeroTipiEvento)
        parti << t(stat::kTipo) + ": " + t(kTipiEvento[size_t(r.tipo)].nome);
    if (r.ora >= 0) parti << t(stat::kOra) + ": " + QString::number(r.ora);
    if (r.allarmi >= 0) parti << t(r.allarmi ? stat::kSoloAllarmi : stat::kSoloAltriEventi);
    if (r.ingresso != 0) {
        const IngressoEvento i = ingressoDellaLinea(r.ingresso);
        parti << t(stat::kIngresso) + ": " +
                     etichettaIngresso(i, nomeIngressoStatistiche(doc, i.slot), doc.vestra());
    }
    if (r.utente != 0)
        parti << t(stat::kUtente) + ": " +
                     etichettaUtente(r.utente, nomeUtenteStatistiche(doc, r.utente));
    return parti.join("; ");
}

}  // namespace talven
