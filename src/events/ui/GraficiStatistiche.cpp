/*
 * Builds the Qt charts of the event statistics: events per period in stacked bars, events per
 * hour, the inputs with the most alarms, and the users with the most operations. Each builder
 * fills a Grafico with the chart and, for each series and each bar set, the list of Scelta the
 * bars stand for, in the order in which Qt indexes the bars. Grafico::scelta maps a clicked bar
 * back to its Scelta. creaGrafico serves both the statistics view and the printed pages, and the
 * label helpers below also serve testoRestrizione.
 */
#include "events/ui/GraficiStatistiche.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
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

// One colour per kind, in the order of TipoEvento: the line alarms red, the user codes blue,
// the state changes green, the supplies brown, the faults grey.
constexpr QRgb kColoriTipi[kNumeroTipiEvento] = {
    0xd62728, 0xff7f0e, 0x8c564b, 0xc49c94, 0x1f77b4, 0xe377c2, 0xaec7e8,
    0x2ca02c, 0x98df8a, 0x17becf, 0x7f7f7f, 0xbcbd22, 0xc7c7c7,
};
constexpr QRgb kColoreAllarmi = 0xd62728;
constexpr QRgb kColoreAltri = 0x4e79a7;
constexpr QRgb kColoreCodiciFalsi = 0xe377c2;

// The size is relative to the application font, in points, and never below 6: with a 9-point font,
// -2 gives 7 and -4 gives 6.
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
    // A chart rendered as soon as it is built, as the printed pages do, then already shows its
    // final bars.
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
    // The border is the fill colour made a little darker, so that next to each other, bars of one
    // colour stay apart.
    s->setBorderColor(QColor(colore).darker(115));
    return s;
}

QValueAxis* asseConteggi(int massimo, const QString& titolo) {
    auto* a = new QValueAxis;
    // An axis with no events still gets the range 0..1.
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
    // Qt cuts a label taller than its category's share of the axis down to "...", even when it
    // fits: a name in full that touches the next is better than none.
    a->setTruncateLabels(false);
}

Grafico graficoPeriodi(const StatisticheEventi& s) {
    // periodiEventi caps the bars at kMassimoBarrePeriodi; the table built from them gives the
    // chart title and the x-axis caption.
    const PeriodiEventi p = periodiEventi(s, kMassimoBarrePeriodi);
    const TabellaStatistiche tabella = tabellaPeriodi(p, impostazioni().lingua);
    Grafico g;
    g.chart = nuovoChart(qs(tabella.titolo));
    // Up to thirteen kinds by name: beside the chart, where every name has its room, a size
    // smaller so that they all fit its height.
    g.chart->legend()->setAlignment(Qt::AlignRight);
    g.chart->legend()->setFont(carattere(-2));
    auto* serie = new QStackedBarSeries;
    serie->setBarWidth(0.85);
    // There is a single stacked series; each kind appended below adds its set and its list of
    // choices at the same index.
    g.serie.push_back({serie, {}});
    int massimo = 0;
    // Since the kinds are stacked, the y range follows the total of each bar rather than any
    // single kind.
    for (const BarraPeriodo& b : p.barre) massimo = std::max(massimo, b.conteggio.eventi);
    // One set per kind that has events, so the legend lists only what is drawn.
    for (const DefTipoEvento& d : kTipiEvento) {
        const size_t k = size_t(d.tipo);
        if (std::none_of(p.barre.begin(), p.barre.end(),
                         [k](const BarraPeriodo& b) { return b.perTipo[k] > 0; }))
            continue;
        QBarSet* insieme = nuovoInsieme(qsStatistiche(d.nome), kColoriTipi[k]);
        std::vector<Scelta> scelte;
        // Each segment gets a choice restricted to both its period and this kind, so a click
        // narrows the list to both at once.
        for (const BarraPeriodo& b : p.barre) {
            *insieme << b.perTipo[k];
            Scelta sc;
            sc.periodo = b;
            sc.restrizione.tipo = int8_t(d.tipo);
            scelte.push_back(sc);
        }
        serie->append(insieme);
        g.serie.back().scelte.push_back(std::move(scelte));
    }
    g.chart->addSeries(serie);

    // Bars at 0 .. n-1 under an axis that labels ten of them at most: that many dates fit the
    // narrowest chart.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int n = int(p.barre.size());
    // A range of -0.5 to n-0.5 centres bar i on value i; with no bars, the range is -0.5..0.5.
    x->setRange(-0.5, std::max(n, 1) - 0.5);
    constexpr int kEtichette = 10;
    // passo is n/10 rounded up: 25 bars give a passo of 3 and labels at 0, 3, ..., 24, nine in
    // all.
    const int passo = std::max(1, (n + kEtichette - 1) / kEtichette);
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
    QValueAxis* y = asseConteggi(massimo, qsStatistiche(stat::kNumeroEventi));
    g.chart->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    return g;
}

// The alarms and the other events side by side (Qt puts the bars of two series in a chart next
// to each other), each against an axis of its own: a few alarms among thousands of events still
// show.
Grafico graficoOre(const StatisticheEventi& s) {
    Grafico g;
    g.chart = nuovoChart(qsStatistiche(stat::kGraficoOre));
    auto* x = new QBarCategoryAxis;
    QStringList ore;
    for (int h = 0; h < 24; ++h) ore << QString::number(h);
    x->append(ore);
    titoloAsse(x, qsStatistiche(stat::kOra));
    x->setGridLineVisible(false);
    g.chart->addAxis(x, Qt::AlignBottom);
    // Alarms (a = 1) are built first, on the right axis in kColoreAllarmi; the other events come
    // second, on the left. Each series has its own axis scaled to its own maximum.
    for (int a : {1, 0}) {
        auto* serie = new QBarSeries;
        serie->setBarWidth(0.8);
        const QRgb colore = a ? kColoreAllarmi : kColoreAltri;
        QBarSet* insieme =
            nuovoInsieme(qsStatistiche(a ? stat::kAllarmi : stat::kAltriEventi), colore);
        int massimo = 0;
        std::vector<Scelta> scelte;
        for (int h = 0; h < 24; ++h) {
            const ConteggioEventi& c = s.perOra[size_t(h)];
            const int v = a ? c.allarmi : c.altri();
            *insieme << v;
            massimo = std::max(massimo, v);
            Scelta sc;
            // A click on an hour bar narrows the list to that hour and to either alarms or
            // non-alarms, depending on the series.
            sc.restrizione.ora = int8_t(h);
            sc.restrizione.allarmi = int8_t(a);
            scelte.push_back(sc);
        }
        serie->append(insieme);
        // Each series has a single set, so its choices form one list.
        g.serie.push_back({serie, {scelte}});
        g.chart->addSeries(serie);
        serie->attachAxis(x);
        QValueAxis* y =
            asseConteggi(massimo, qsStatistiche(a ? stat::kAllarmi : stat::kAltriEventi));
        y->setLabelsColor(QColor(colore));
        y->setTitleBrush(QColor(colore));
        g.chart->addAxis(y, a ? Qt::AlignRight : Qt::AlignLeft);
        serie->attachAxis(y);
    }
    return g;
}

// A horizontal chart of stacked bars, the first category at the top (Qt draws the first one at
// the bottom: everything goes in reversed).
Grafico graficoOrizzontale(const QString& titolo, const QStringList& categorie,
                           const std::vector<std::pair<QString, QRgb>>& insiemi,
                           const std::vector<std::vector<int>>& valori,
                           std::vector<Scelta> scelte) {
    Grafico g;
    g.chart = nuovoChart(titolo);
    auto* serie = new QHorizontalStackedBarSeries;
    serie->setBarWidth(0.7);
    int massimo = 0;
    // totali is indexed by category in the order given, not in the reversed order of the bars.
    std::vector<int> totali(size_t(categorie.size()), 0);
    // Qt indexes the bars in the order they are appended, which here is last category first, so
    // the choices are reversed to match.
    std::reverse(scelte.begin(), scelte.end());
    g.serie.push_back({serie, {}});
    for (size_t k = 0; k < insiemi.size(); ++k) {
        QBarSet* insieme = nuovoInsieme(insiemi[k].first, insiemi[k].second);
        // Values are appended from last to first: with categories A, B and values 5, 2, the set
        // gets 2 and then 5, and A is drawn at the top.
        for (size_t i = valori[k].size(); i-- > 0;) {
            *insieme << valori[k][i];
            totali[i] += valori[k][i];
        }
        serie->append(insieme);
        // Every set shares the same choices per category, so a click on any segment of a
        // category's bar gives that category's choice.
        g.serie.back().scelte.push_back(scelte);
    }
    // Stacked segments add up, so the axis range follows the largest total per category: sets
    // {3,1} and {0,2} give totals of 3 and 3.
    for (int v : totali) massimo = std::max(massimo, v);
    g.chart->addSeries(serie);
    auto* y = new QBarCategoryAxis;
    titoloAsse(y, QString());
    y->append(QStringList(categorie.rbegin(), categorie.rend()));
    y->setGridLineVisible(false);
    g.chart->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(y);
    QValueAxis* x = asseConteggi(massimo, qsStatistiche(stat::kNumeroEventi));
    g.chart->addAxis(x, Qt::AlignBottom);
    serie->attachAxis(x);
    // A single set needs no legend, as in the inputs chart.
    if (insiemi.size() < 2) g.chart->legend()->hide();
    return g;
}

// The alarms of each input alone: its other events (restores, pulses) would hide them.
Grafico graficoIngressi(const StatisticheEventi& s, bool vestra) {
    QStringList categorie;
    std::vector<std::vector<int>> valori(1);
    std::vector<Scelta> scelte;
    for (const IngressoStatistiche& i : s.perIngresso) {
        // The loop stops after kPrimiDieci categories or at the first input with no alarms, so no
        // input after that one is listed either.
        if (size_t(categorie.size()) == kPrimiDieci || i.conteggio.allarmi == 0) break;
        categorie << etichettaIngresso(i.ingresso, i.nome, vestra);
        valori[0].push_back(i.conteggio.allarmi);
        Scelta sc;
        sc.restrizione.ingresso = i.ingresso.linea;
        sc.restrizione.allarmi = 1;
        scelte.push_back(sc);
    }
    Grafico g =
        graficoOrizzontale(qsStatistiche(stat::kGraficoIngressi), categorie,
                           {{qsStatistiche(stat::kAllarmi), kColoreAllarmi}}, valori, scelte);
    // graficoOrizzontale gave the count axis the generic caption; the first horizontal axis, the
    // count axis, is retitled here as alarms.
    g.chart->axes(Qt::Horizontal).front()->setTitleText(qsStatistiche(stat::kAllarmi));
    return g;
}

Grafico graficoUtenti(const StatisticheEventi& s) {
    QStringList categorie;
    std::vector<std::vector<int>> valori(2);
    std::vector<Scelta> scelte;
    for (const UtenteStatistiche& u : s.perUtente) {
        // At most kPrimiDieci users are listed, plus the false-code bar, which makes kPrimiDieci+1
        // categories at most.
        if (size_t(categorie.size()) == kPrimiDieci) break;
        categorie << etichettaUtente(u.utente, u.nome);
        valori[0].push_back(u.operazioni);
        // Users fill only the first set and put 0 in the second, and the false-code bar does the
        // reverse, so each category shows one colour.
        valori[1].push_back(0);
        Scelta sc;
        sc.restrizione.utente = u.utente;
        scelte.push_back(sc);
    }
    // The false codes name no user: one bar of their own, under the users.
    const int nFalsi = s.perTipo[size_t(TipoEvento::CodiciFalsi)].eventi;
    if (nFalsi > 0) {
        categorie << qsStatistiche(stat::kCodiciFalsi);
        valori[0].push_back(0);
        valori[1].push_back(nFalsi);
        Scelta sc;
        sc.restrizione.tipo = int8_t(TipoEvento::CodiciFalsi);
        scelte.push_back(sc);
    }
    return graficoOrizzontale(qsStatistiche(stat::kGraficoUtenti), categorie,
                              {{qsStatistiche(stat::kOperazioni), kColoreAltri},
                               {qsStatistiche(stat::kCodiciFalsi), kColoreCodiciFalsi}},
                              valori, scelte);
}

}  // namespace

QString qsStatistiche(const TestoDoppio& testo) {
    return qs(testoStatistiche(testo));
}

std::optional<Scelta> Grafico::scelta(const QAbstractBarSeries* quale, const QBarSet* insieme,
                                      int indice) const {
    for (const Serie& s : serie) {
        if (s.serie != quale) continue;
        // Finds the position of the clicked set within its series; the choices were stored per set
        // in the same order in which the sets were appended.
        const qsizetype k = s.serie->barSets().indexOf(const_cast<QBarSet*>(insieme));
        // A set or bar outside the stored choices gives nullopt rather than a choice.
        if (k < 0 || size_t(k) >= s.scelte.size()) return std::nullopt;
        const auto& scelte = s.scelte[size_t(k)];
        if (indice < 0 || size_t(indice) >= scelte.size()) return std::nullopt;
        return scelte[size_t(indice)];
    }
    return std::nullopt;
}

Grafico creaGrafico(GraficoStatistiche quale, const StatisticheEventi& s, bool vestra) {
    switch (quale) {
        case GraficoStatistiche::Periodi:
            return graficoPeriodi(s);
        case GraficoStatistiche::Ore:
            return graficoOre(s);
        case GraficoStatistiche::Ingressi:
            return graficoIngressi(s, vestra);
        case GraficoStatistiche::Utenti:
            return graficoUtenti(s);
    }
    // A value outside the four cases gives an empty Grafico with no chart.
    return {};
}

QString etichettaIngresso(const IngressoEvento& i, const std::string& nome, bool vestra) {
    // Lines with bit 0x8000 set take the prefix "Ibra " or "Ibo ", chosen by vestra; the others
    // take the localized kLinea word. A name, when present, follows after " - ".
    QString e = (i.linea & 0x8000) ? QString(vestra ? "Ibra " : "Ibo ") + qs(testoIngresso(i))
                                   : qsStatistiche(stat::kLinea) + ' ' + qs(testoIngresso(i));
    return nome.empty() ? e : e + " - " + qs(nome);
}

// For example, user 12 with the name "Ufficio" gives "12 - Ufficio"; with no name, just "12".
QString etichettaUtente(uint32_t utente, const std::string& nome) {
    const QString e = QString::number(utente);
    return nome.empty() ? e : e + " - " + qs(nome);
}

// Joins the set fields of a Restrizione with "; ". A negative tipo, ora or allarmi counts as
// unset, as does a zero ingresso or utente, so an empty restriction gives an empty string.
QString testoRestrizione(const Restrizione& r, const DocumentoEventi& doc) {
    QStringList parti;
    if (r.tipo >= 0 && r.tipo < kNumeroTipiEvento)
        parti << qsStatistiche(stat::kTipo) + ": " +
                     qsStatistiche(kTipiEvento[size_t(r.tipo)].nome);
    if (r.ingresso != 0) {
        // The line number is turned back into an input so that its slot's name can be looked up.
        const IngressoEvento i = ingressoDellaLinea(r.ingresso);
        parti << qsStatistiche(stat::kIngresso) + ": " +
                     etichettaIngresso(i, nomeIngressoStatistiche(doc, i.slot), doc.vestra());
    }
    if (r.utente != 0)
        parti << qsStatistiche(stat::kUtente) + ": " +
                     etichettaUtente(r.utente, nomeUtenteStatistiche(doc, r.utente));
    if (r.ora >= 0) parti << qsStatistiche(stat::kOra) + ": " + QString::number(r.ora);
    if (r.allarmi >= 0)
        parti << qsStatistiche(r.allarmi ? stat::kSoloAllarmi : stat::kSoloAltriEventi);
    return parti.join("; ");
}

}  // namespace talven
