/*
 * Draws the printed statistics pages on a paged device. disegnaStatistiche hands disegnaPagine two
 * callbacks. The layout callback builds the pages with impaginaStatistiche for the given page
 * format. The drawing callback receives a figure number and draws either a chart or a slice of a
 * table in the area it is given. Charts come from creaGrafico and are rendered through a temporary
 * graphics scene; tables are drawn one line per row, with each column as wide as its widest text.
 */
#include "events/ui/DisegnoStatistiche.h"

#include <QChart>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>

#include "app/Impostazioni.h"
#include "app/ui/Messaggi.h"
#include "events/StampaStatistiche.h"
#include "events/ui/GraficiStatistiche.h"
#include "text/ui/DisegnoPagine.h"

namespace talven {

namespace {

// Charts are laid out this wide in their own pixels, then scaled to the page: their fonts come
// out at about the size of the printed lines.
constexpr qreal kLarghezzaGrafico = 820;

void disegnaGrafico(QPainter& p, const QRect& area, GraficoStatistiche quale,
                    const StatisticheEventi& s, bool vestra) {
    Grafico g = creaGrafico(quale, s, vestra);
    QGraphicsScene scena;
    scena.addItem(g.chart);  // the scene deletes it
    // The chart keeps the area's proportions at a fixed width of 820: an area 1640 wide and 820
    // high gives a chart of 820 by 410, which KeepAspectRatio then scales to fill the area;
    // std::max keeps a zero width from dividing by zero.
    const QSizeF dimensione(kLarghezzaGrafico,
                            kLarghezzaGrafico * area.height() / std::max(1, area.width()));
    g.chart->setBackgroundVisible(false);
    g.chart->resize(dimensione);
    scena.setSceneRect(QRectF(QPointF(0, 0), dimensione));
    scena.render(&p, QRectF(area), scena.sceneRect(), Qt::KeepAspectRatio);
}

// Rows [da, a) of the table under its headings, one printed line each, the data-only columns
// left out; numbers to the right of their column.
void disegnaTabella(QPainter& p, const QRect& area, int h, const TabellaStatistiche& t, int da,
                    int a) {
    QFont normale = p.font(), grassetto = p.font();
    grassetto.setBold(true);
    const QFontMetrics fm(normale, p.device()), fmGrassetto(grassetto, p.device());
    // Columns are separated by three average character widths.
    const int spazio = 3 * fm.averageCharWidth();
    std::vector<size_t> colonne;
    std::vector<int> larghe;
    for (size_t k = 0; k < t.colonne.size(); ++k) {
        if (t.colonne[k].soloDati) continue;
        int l = fmGrassetto.horizontalAdvance(qs(t.colonne[k].titolo));
        // Each kept column is as wide as its bold heading or its widest cell, whichever is larger.
        for (const auto& riga : t.righe) l = std::max(l, fm.horizontalAdvance(qs(riga[k])));
        colonne.push_back(k);
        larghe.push_back(l);
    }
    auto scriviRiga = [&](int n, auto cella, bool intestazione) {
        int x = area.left();
        for (size_t c = 0; c < colonne.size(); ++c) {
            const size_t k = colonne[c];
            const QString testo = qs(cella(k));
            // A number column always right-aligns its heading, but a cell only when it is all
            // digits, so a text in a number column stays on the left.
            const bool destra =
                t.colonne[k].numero && (intestazione || testo.toStdString().find_first_not_of(
                                                            "0123456789") == std::string::npos);
            const int y = area.top() + n * h;
            p.drawText(QRect(x, y, larghe[c], h),
                       Qt::AlignVCenter | (destra ? Qt::AlignRight : Qt::AlignLeft), testo);
            x += larghe[c] + spazio;
        }
    };
    p.setFont(grassetto);
    scriviRiga(
        0, [&](size_t k) { return t.colonne[k].titolo; }, true);
    p.setFont(normale);
    // Starting at -spazio leaves one gap fewer than there are columns: widths 40 and 60 with a gap
    // of 9 give a rule 109 wide under the heading.
    int totale = -spazio;
    for (int l : larghe) totale += l + spazio;
    p.drawLine(area.left(), area.top() + h - 1, area.left() + totale, area.top() + h - 1);
    for (int r = da; r < a; ++r)
        scriviRiga(
            r - da + 1, [&](size_t k) { return t.righe[size_t(r)][k]; }, false);
}

}  // namespace

bool disegnaStatistiche(QPagedPaintDevice& foglio, const StatisticheEventi& s, bool vestra,
                        const std::string& nomeSistema, bool tuttoIlDocumento,
                        const DataOra& quando) {
    PagineStatistiche pagine;
    return disegnaPagine(
        foglio,
        [&](const FormatoPagina& f) {
            // The layout callback fills pagine here, and the drawing callback below reads it, so
            // the drawing relies on the layout having run first for the same format.
            pagine = impaginaStatistiche(s, nomeSistema, tuttoIlDocumento, f, quando,
                                         impostazioni().lingua);
            return pagine.pagine;
        },
        0,
        [&](QPainter& p, const QRect& area, int h, int figura) {
            // figura indexes pagine.figure; each figure is either a chart or the rows [da, a) of
            // table f.tabella.
            const FiguraStatistiche& f = pagine.figure[size_t(figura)];
            if (f.grafico)
                disegnaGrafico(p, area, f.quale, s, vestra);
            else
                disegnaTabella(p, area, h, pagine.tabelle[size_t(f.tabella)], f.da, f.a);
        });
}

}  // namespace talven
