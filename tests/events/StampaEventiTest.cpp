#include <gtest/gtest.h>

#include <algorithm>

#include "FixtureEventi.h"
#include "events/StampaEventi.h"

using namespace talven;
using namespace talven::test;

namespace {

constexpr const char* kNome = "rossi.evn";

DataOra quando() {
    DataOra q;
    q.anno = 2009;
    q.mese = 3;
    q.giorno = 7;
    q.ora = 8;
    q.minuto = 5;
    q.giornoSettimana = 5;  // Saturday
    return q;
}

}  // namespace

TEST(StampaEventi, HeaderLine) {
    EXPECT_EQ(intestazioneStampa(kTitoloStampaEventi, quando()),
              "STAMPA EVENTI KORVAL / VESTRA      Ore  08:05  del  07 marzo 09   sabato");
    DataOra lunedi = quando();
    lunedi.giornoSettimana = 0;
    lunedi.anno = 2012;
    lunedi.mese = 12;
    lunedi.ora = 17;
    EXPECT_EQ(intestazioneStampa("T", lunedi), "T     Ore  17:05  del  07 dicembre 12   lunedí");
    lunedi.giornoSettimana = 6;
    EXPECT_EQ(intestazioneStampa("T", lunedi), "T     Ore  17:05  del  07 dicembre 12   domenica");
}

TEST(StampaEventi, NoListedEventsGiveOnePageWithTheHeaderAndTheFooter) {
    DocumentoEventi d;
    d.numeroEventi = 0;
    ListaEventi lista;
    const auto pagine = impaginaEventi(d, lista, 60, quando(), kNome);
    ASSERT_EQ(pagine.size(), 1u);
    ASSERT_EQ(pagine[0].righe.size(), 2u);
    EXPECT_EQ(pagine[0].righe[0].riga, 1);
    EXPECT_EQ(pagine[0].righe[1].riga, 60);
    EXPECT_EQ(pagine[0].righe[1].testo, "rossi.evn   Pagina 1 di 1");
}

TEST(StampaEventi, EventsFillPagesFromLineThreeThenFromLineOneAboveTheFooter) {
    // Record 0 has a second line (three lines with its gap), record 1 does not (two lines).
    DocumentoEventi d;
    d.numeroEventi = 4;
    d.eventi[0] = componiEvento(campi(2));
    d.eventi[1] = componiEvento(campi(9));
    d.eventi[2] = componiEvento(campi(2));
    d.eventi[3] = componiEvento(campi(9));
    ListaEventi lista;
    const auto pagine = impaginaEventi(d, lista, 9, quando(), kNome);
    // Nine lines a page, the ninth the footer. Page 1: header 1, record 0 at 3-4, record 1 at 6;
    // record 2 at 8 and its second line on the next page at 1; record 3 at 3.
    ASSERT_EQ(pagine.size(), 2u);
    std::vector<int> righe1, righe2;
    for (auto& r : pagine[0].righe) righe1.push_back(r.riga);
    for (auto& r : pagine[1].righe) righe2.push_back(r.riga);
    EXPECT_EQ(righe1, (std::vector<int>{1, 3, 4, 6, 8, 9}));
    EXPECT_EQ(righe2, (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(pagine[1].righe[0].testo.substr(0, 9), "Tensione:");
    EXPECT_EQ(pagine[1].righe[1].testo.substr(0, 4), "N.4 ");
    EXPECT_EQ(pagine[0].righe.back().testo, "rossi.evn   Pagina 1 di 2");
    EXPECT_EQ(pagine[1].righe.back().testo, "rossi.evn   Pagina 2 di 2");

    const std::string testo = testoPagine(pagine);
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\f'), 1);
    EXPECT_EQ(testo.substr(0, 1), "\n");
    EXPECT_EQ(testo.substr(testo.find('\f')),
              "\f\nTensione:0dV   Gruppi:--------------------------------\n\nN.4  07/03/09  "
              "08:05:00  Allarme digitazione di codice falso\n\n\n\n\n\nrossi.evn   Pagina 2 di 2\n");
}

TEST(StampaEventi, AListingThatFillsItsLastPageAddsNoBlankPage) {
    DocumentoEventi d;
    d.numeroEventi = 1;
    d.eventi[0] = componiEvento(campi(9));
    ListaEventi lista;
    // The event at line 3 and its gap line at 4 end the page of 4 lines exactly.
    EXPECT_EQ(impaginaEventi(d, lista, 4, quando(), kNome).size(), 1u);
}

TEST(StampaEventi, OnlyListedEventsArePrinted) {
    DocumentoEventi d;
    d.numeroEventi = 3;
    for (int i = 0; i < 3; ++i) d.eventi[size_t(i)] = componiEvento(campi(i == 1 ? 18 : 9));
    ListaEventi lista;
    CriteriSelezione s;
    s.tuttiGliEventi = false;
    s.variazioniDaTimer = true;
    lista.seleziona(d, s);
    const auto pagine = impaginaEventi(d, lista, 60, quando(), kNome);
    ASSERT_EQ(pagine[0].righe.size(), 3u);
    EXPECT_EQ(pagine[0].righe[1].testo.substr(0, 4), "N.2 ");
}

// A page narrower than a line: the line goes on over the next lines, every piece within the
// width, and the events after it move down instead of overlapping.
TEST(StampaEventi, LinesWiderThanThePageAreWrappedNotCut) {
    DocumentoEventi d;
    d.numeroEventi = 2;
    d.eventi[0] = componiEvento(campi(2));
    d.eventi[1] = componiEvento(campi(9));
    ListaEventi lista;
    const size_t larghezza = 30;
    auto entra = [&](std::string_view t) { return t.size() <= larghezza; };
    const auto larghe = impaginaEventi(d, lista, 60, quando(), kNome);
    const auto strette = impaginaEventi(d, lista, FormatoPagina(60, entra), quando(), kNome);
    ASSERT_EQ(strette.size(), 1u);
    std::string tutto, tuttoStretto;
    for (auto& r : larghe[0].righe) tutto += r.testo;
    int ultima = 0;
    for (auto& r : strette[0].righe) {
        EXPECT_LE(r.testo.size(), larghezza) << r.testo;
        EXPECT_GT(r.riga, ultima);  // one piece per line, in order
        ultima = r.riga;
        tuttoStretto += r.testo;
    }
    // The same characters, less the blanks where the lines were cut.
    auto senzaSpazi = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    EXPECT_EQ(senzaSpazi(tuttoStretto), senzaSpazi(tutto));
    EXPECT_GT(strette[0].righe.size(), larghe[0].righe.size());
}
