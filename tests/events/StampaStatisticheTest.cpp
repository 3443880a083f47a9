// The printed statistics pages as laid out, before any printer draws them: the frame of the
// listings with their footer, and charts and tables that fit their pages, every row of every table once.

#include <gtest/gtest.h>

#include <set>

#include "MemoriaDiProva.h"
#include "MemoriaRealistica.h"
#include "events/StampaStatistiche.h"

using namespace talven;
using namespace talven::test;

TEST(StampaStatistiche, FrameFiguresAndEveryRow) {
    const DataOra quando{2026, 12, 12, 9, 7, 0, 5};
    std::unique_ptr<DocumentoEventi> memorie[] = {memoriaDiProva(), memoriaRealistica(6000)};
    for (int righe : {25, 60}) {
        for (const auto& memoria : memorie) {
            SCOPED_TRACE(righe);
            const StatisticheEventi s = calcolaStatistiche(*memoria);
            const PagineStatistiche p =
                impaginaStatistiche(s, "Villa Rossi", false, FormatoPagina(righe), quando, 0);
            ASSERT_FALSE(p.pagine.empty());
            const auto& prima = p.pagine.front().righe;
            ASSERT_GE(prima.size(), 4u);
            EXPECT_EQ(prima[0].riga, 1);
            EXPECT_EQ(prima[0].testo, "=> Villa Rossi <=");
            EXPECT_EQ(prima[1].riga, 3);
            EXPECT_EQ(
                prima[1].testo.rfind("STATISTICHE EVENTI KORVAL / VESTRA      Ore  09:07  del  "
                                     "12 dicembre 26   sabato",
                                     0),
                0u);
            // Every figure on its page, apart from the lines and the other figures.
            std::vector<std::pair<int, int>> righeTabelle(p.tabelle.size(), {0, 0});
            int grafici = 0;
            const int pagine = int(p.pagine.size());
            for (int n = 0; n < pagine; ++n) {
                const Pagina& pagina = p.pagine[size_t(n)];
                // The footer on the page's last line, with the system name and its place.
                ASSERT_FALSE(pagina.righe.empty());
                EXPECT_EQ(pagina.righe.back().riga, righe);
                EXPECT_EQ(pagina.righe.back().testo, "Villa Rossi   Pagina " +
                                                         std::to_string(n + 1) + " di " +
                                                         std::to_string(pagine));
                std::set<int> occupate;
                for (const RigaStampata& r : pagina.righe) occupate.insert(r.riga);
                for (const Riquadro& q : pagina.riquadri) {
                    EXPECT_GE(q.riga, 1);
                    EXPECT_LE(q.riga + q.righe - 1, righe - 1);
                    for (int k = q.riga; k < q.riga + q.righe; ++k)
                        EXPECT_TRUE(occupate.insert(k).second) << "line " << k;
                    const FiguraStatistiche& f = p.figure[size_t(q.figura)];
                    if (f.grafico) {
                        ++grafici;
                        continue;
                    }
                    // A piece of a table: its headings and its rows, right after the last piece.
                    EXPECT_EQ(q.righe, f.a - f.da + 1);
                    auto& fatte = righeTabelle[size_t(f.tabella)];
                    EXPECT_EQ(f.da, fatte.second);
                    fatte.second = f.a;
                }
            }
            EXPECT_EQ(grafici, 4);
            for (size_t t = 0; t < p.tabelle.size(); ++t)
                EXPECT_EQ(righeTabelle[t].second, int(p.tabelle[t].righe.size())) << t;
        }
    }
}
