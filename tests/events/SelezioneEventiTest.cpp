/*
 * Checks how eventoSelezionato matches events against CriteriSelezione, and which rows ListaEventi
 * builds from a document. The date test changes only the day, month and year. The class test
 * starts every case from criteria that select nothing and turns on just the flags under test. The
 * list test calls ricostruisci after each seleziona, then reads the rows, their count and the
 * record behind each row.
 */
#include <gtest/gtest.h>

#include "FixtureEventi.h"
#include "RecordingChannel.h"
#include "events/SelezioneEventi.h"

using namespace talven;
using namespace talven::test;

namespace {

// Builds a code 18 event, which the default criteria select, and replaces only its date, so the
// date window alone decides the result.
CampiEvento datato(uint8_t giorno, uint8_t mese, uint8_t anno) {
    CampiEvento c = campi(18);
    c.giorno = giorno;
    c.mese = mese;
    c.anno = anno;
    return c;
}

}  // namespace

TEST(SelezioneEventi, DateWindow) {
    CriteriSelezione s;
    // Both ends are inclusive, and dates are ordered by year, then month, then day. So 31/12/10 is
    // inside even though its day and month are larger than those of 10/2/11, and 28/2/09 is
    // outside because February comes before March.
    s.giornoDa = 15, s.meseDa = 3, s.annoDa = 9;
    s.giornoA = 10, s.meseA = 2, s.annoA = 11;
    struct Caso {
        CampiEvento e;
        bool atteso;
    };
    const Caso casi[] = {
        {datato(14, 3, 9), false},  {datato(15, 3, 9), true},   {datato(1, 4, 9), true},
        {datato(28, 2, 9), false},  {datato(31, 12, 10), true}, {datato(10, 2, 11), true},
        {datato(11, 2, 11), false}, {datato(1, 3, 11), false},  {datato(1, 1, 12), false},
        {datato(1, 6, 8), false},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(eventoSelezionato(k.e, s), k.atteso)
            << int(k.e.giorno) << "/" << int(k.e.mese) << "/" << int(k.e.anno);
    // No month chosen in one group, or a day of 0: the dates are not compared.
    for (auto modifica :
         {+[](CriteriSelezione& c) { c.meseDa = 0; }, +[](CriteriSelezione& c) { c.meseA = 0; },
          +[](CriteriSelezione& c) { c.giornoDa = 0; }}) {
        CriteriSelezione senza = s;
        modifica(senza);
        // 1/1/99 falls well after 10/2/11, so a true result shows that no date was compared.
        EXPECT_TRUE(eventoSelezionato(datato(1, 1, 99), senza));
    }
}

TEST(SelezioneEventi, CodeClassesAndChosenValues) {
    CriteriSelezione nulla;
    // With tuttiGliEventi cleared and no class flag set, none of the 256 codes is selected. So
    // every case below is selected only through its own flags.
    nulla.tuttiGliEventi = false;
    for (int codice = 0; codice < 256; ++codice)
        EXPECT_FALSE(eventoSelezionato(campi(uint8_t(codice)), nulla)) << codice;

    struct Caso {
        CampiEvento e;
        void (*imposta)(CriteriSelezione&);
        bool atteso;
    };
    // Each code keeps the user in its own place: code 1 as P2 + 1, 17 as PL + 1 (ignoring bit 16
    // of 0x10004), 165 as P1 + 1, 43 as P2, and 114 as P2 + 1 rather than PL. Code 2 keeps its
    // line as P1 + 1, and code 45 passes whatever line is chosen. Code 25 is in both the Telmod
    // class and the timer class. Code 115 is never selected.
    const Caso casi[] = {
        {campi(1, 0, 4),
         [](CriteriSelezione& c) { c.variazioniDaCodici = true, c.utenteScelto = 5; }, true},
        {campi(1, 0, 5),
         [](CriteriSelezione& c) { c.variazioniDaCodici = true, c.utenteScelto = 5; }, false},
        {campi(17, 0, 0, 4),
         [](CriteriSelezione& c) { c.digitazioniCodice = true, c.utenteScelto = 5; }, true},
        {campi(17, 0, 0, 0x10004),
         [](CriteriSelezione& c) { c.digitazioniCodice = true, c.utenteScelto = 5; }, true},
        {campi(165, 4), [](CriteriSelezione& c) { c.digitazioniCodice = true, c.utenteScelto = 5; },
         true},
        // The robbery of code 43 names user U, the panic of code 114 user U + 1, as their details
        // show them.
        {campi(43, 0, 5),
         [](CriteriSelezione& c) { c.variazioniDaCodici = true, c.utenteScelto = 5; }, true},
        {campi(43, 0, 4),
         [](CriteriSelezione& c) { c.variazioniDaCodici = true, c.utenteScelto = 5; }, false},
        {campi(114, 0, 4, 9),
         [](CriteriSelezione& c) { c.digitazioniCodice = true, c.utenteScelto = 5; }, true},
        {campi(114, 0, 9, 4),
         [](CriteriSelezione& c) { c.digitazioniCodice = true, c.utenteScelto = 5; }, false},
        {campi(2, 6), [](CriteriSelezione& c) { c.lineaIngresso = true, c.lineaScelta = 7; }, true},
        {campi(2, 6), [](CriteriSelezione& c) { c.lineaIngresso = true, c.lineaScelta = 6; },
         false},
        {campi(3, 2, 0, 0, 5),
         [](CriteriSelezione& c) { c.lineaIngresso = true, c.lineaScelta = 0x8502; }, true},
        {campi(45, 9), [](CriteriSelezione& c) { c.lineaIngresso = true, c.lineaScelta = 3; },
         true},
        {campi(25), [](CriteriSelezione& c) { c.variazioniDaTelmod = true; }, true},
        {campi(25), [](CriteriSelezione& c) { c.variazioniDaTimer = true; }, true},
        {campi(20), [](CriteriSelezione& c) { c.variazioniDaTimer = true; }, false},
        {campi(143, 0, 0, 0, 8),
         [](CriteriSelezione& c) { c.canaleVolan = true, c.canaleScelto = 9; }, true},
        {campi(143, 3, 0, 0, 8),
         [](CriteriSelezione& c) { c.canaleVolan = true, c.canaleScelto = 4; }, true},
        {campi(135, 3), [](CriteriSelezione& c) { c.canaleVolan = true, c.canaleScelto = 5; },
         false},
        {campi(52, 1),
         [](CriteriSelezione& c) { c.alimentazioniEspansioni = true, c.espansioneScelta = 2; },
         true},
        {campi(56, 1), [](CriteriSelezione& c) { c.alimentazioniEspansioni = true; }, false},
        {campi(56, 1), [](CriteriSelezione& c) { c.guastiVarie = true; }, true},
        {campi(60), [](CriteriSelezione& c) { c.alimentazioniCentrale = true; }, true},
        {campi(103), [](CriteriSelezione& c) { c.codiciFalsi = true; }, true},
        {campi(76), [](CriteriSelezione& c) { c.variazioniDaInput = true; }, true},
        {campi(115), [](CriteriSelezione& c) { c.guastiVarie = true, c.variazioniDaCodici = true; },
         false},
    };
    for (const Caso& k : casi) {
        CriteriSelezione s = nulla;
        k.imposta(s);
        EXPECT_EQ(eventoSelezionato(k.e, s), k.atteso) << int(k.e.codice);
    }
}

TEST(SelezioneEventi, ListOfANewDocumentAndPositions) {
    DocumentoEventi d;
    ListaEventi lista;
    RecordingChannel canale;
    // A default document gives 255 rows of the empty-area text. The progress sent to the channel
    // opens with the analysis message and rises at every step.
    lista.ricostruisci(d, &canale);
    ASSERT_EQ(lista.eventiVisualizzati(), 255);
    EXPECT_EQ(lista.righe()[254], "255\tNessun evento valido in questa area di memoria");
    ASSERT_FALSE(canale.passi.empty());
    EXPECT_EQ(canale.passi.front().first, "Analisi eventi della memoria storica in corso...");
    for (size_t i = 1; i < canale.passi.size(); ++i)
        EXPECT_GT(canale.passi[i].second, canale.passi[i - 1].second);

    d.numeroEventi = 6;
    // Codes alternate 9 and 18 over records 0 to 5, so the timer class keeps records 1, 3 and 5.
    // Rows are numbered from one, so the third row begins with 6.
    for (int i = 0; i < 6; ++i) d.eventi[size_t(i)] = componiEvento(campi(i % 2 ? 18 : 9));
    CriteriSelezione s;
    s.tuttiGliEventi = false;
    s.variazioniDaTimer = true;
    lista.seleziona(d, s);
    lista.ricostruisci(d);
    ASSERT_EQ(lista.eventiVisualizzati(), 3);
    EXPECT_EQ(lista.righe()[2].substr(0, 2), "6\t");
    // recordDaPosizione turns a row back into its record index, and gives -1 for a row before the
    // first or past the last.
    EXPECT_EQ(lista.recordDaPosizione(d, 0), 1);
    EXPECT_EQ(lista.recordDaPosizione(d, 2), 5);
    EXPECT_EQ(lista.recordDaPosizione(d, 3), -1);
    EXPECT_EQ(lista.recordDaPosizione(d, -1), -1);

    // With every class flag off, no row is listed. selezionaTutto then lists as many rows as
    // numeroEventi, not the 255 areas of the empty document.
    s.variazioniDaTimer = false;
    lista.seleziona(d, s);
    lista.ricostruisci(d);
    EXPECT_EQ(lista.eventiVisualizzati(), 0);
    lista.selezionaTutto();
    lista.ricostruisci(d);
    EXPECT_EQ(lista.eventiVisualizzati(), 6);
}
