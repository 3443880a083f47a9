// The statistics of an event memory, counted by hand on a small memory saved as an ".evn" file and
// read back, and the agreement of every count with the list it narrows to.

#include <gtest/gtest.h>

#include "FixtureEventi.h"
#include "MemoriaDiProva.h"
#include "MemoriaRealistica.h"
#include "Paths.h"
#include "events/FileEventi.h"
#include "events/StatisticheEventi.h"
#include "events/TabelleStatistiche.h"

using namespace talven;
using namespace talven::test;

namespace {

// The hand-made memory as a file and back, as the workstation and talven-cli meet it.
std::unique_ptr<DocumentoEventi> letta() {
    const std::string percorso = cartellaTemporanea() + "/statistiche.evn";
    std::string errore;
    EXPECT_TRUE(salvaFileEventi(percorso, *memoriaDiProva(), errore)) << errore;
    auto d = std::make_unique<DocumentoEventi>();
    EXPECT_TRUE(caricaFileEventi(percorso, *d, errore)) << errore;
    return d;
}

int giorno(int g, int m, int a) {
    return numeroDelGiorno({g, m, a});
}

}  // namespace

TEST(StatisticheEventi, TotalsAndKinds) {
    const StatisticheEventi s = calcolaStatistiche(*letta());
    EXPECT_EQ(s.totale.eventi, 19);
    EXPECT_EQ(s.totale.allarmi, 6);
    EXPECT_EQ(s.areeVuote, 3);
    struct Atteso {
        TipoEvento tipo;
        int eventi, allarmi;
    };
    const Atteso attesi[] = {
        {TipoEvento::Linee, 3, 2},
        {TipoEvento::Volan, 1, 1},
        {TipoEvento::AlimentazioniCentrale, 1, 0},
        {TipoEvento::AlimentazioniEspansioni, 1, 0},
        {TipoEvento::DigitazioniCodice, 3, 1},
        {TipoEvento::CodiciFalsi, 1, 0},
        {TipoEvento::VariazioniDaCodici, 2, 1},
        {TipoEvento::VariazioniDaTimer, 1, 0},
        {TipoEvento::VariazioniDaInput, 1, 0},
        {TipoEvento::VariazioniDaTelmod, 1, 0},
        {TipoEvento::Guasti, 1, 1},
        {TipoEvento::VariazioniAutomatiche, 1, 0},
        {TipoEvento::Altri, 2, 0},
    };
    for (const Atteso& a : attesi) {
        EXPECT_EQ(s.perTipo[size_t(a.tipo)].eventi, a.eventi) << int(a.tipo);
        EXPECT_EQ(s.perTipo[size_t(a.tipo)].allarmi, a.allarmi) << int(a.tipo);
    }
}

TEST(StatisticheEventi, DaysHoursAndWeekdays) {
    const StatisticheEventi s = calcolaStatistiche(*letta());
    // The last minute of 2023 and the first of 2024 are different days; 29/2/24 is a day,
    // 29/2/23 and month 13 are not.
    struct Giorno {
        int giorno, eventi, allarmi;
    };
    const Giorno giorni[] = {
        {giorno(31, 12, 23), 1, 1}, {giorno(1, 1, 24), 2, 1}, {giorno(29, 2, 24), 1, 1},
        {giorno(1, 3, 24), 5, 1},   {giorno(2, 3, 24), 3, 1}, {giorno(3, 3, 24), 5, 1},
    };
    ASSERT_EQ(s.perGiorno.size(), std::size(giorni));
    for (size_t k = 0; k < std::size(giorni); ++k) {
        EXPECT_EQ(s.perGiorno[k].giorno, giorni[k].giorno) << k;
        EXPECT_EQ(s.perGiorno[k].conteggio.eventi, giorni[k].eventi) << k;
        EXPECT_EQ(s.perGiorno[k].conteggio.allarmi, giorni[k].allarmi) << k;
    }
    EXPECT_EQ(s.perGiorno[1].perTipo[size_t(TipoEvento::Linee)], 2);
    EXPECT_EQ(s.senzaData.conteggio.eventi, 2);
    EXPECT_EQ(s.senzaData.perTipo[size_t(TipoEvento::AlimentazioniCentrale)], 1);
    EXPECT_EQ(s.senzaData.perTipo[size_t(TipoEvento::AlimentazioniEspansioni)], 1);

    // Hour 0 holds the events from midnight; hour 25 is no hour.
    const int eventiOra[24] = {2, 0, 0, 0, 0, 0, 0, 0, 5, 2, 1, 3,
                               1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3};
    const int allarmiOra[24] = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(s.perOra[size_t(h)].eventi, eventiOra[h]) << h;
        EXPECT_EQ(s.perOra[size_t(h)].allarmi, allarmiOra[h]) << h;
    }
    EXPECT_EQ(s.senzaOra.eventi, 1);
    EXPECT_EQ(s.senzaOra.allarmi, 1);

    // The weekday the panel recorded, Monday first.
    const int eventiSettimana[7] = {2, 0, 2, 1, 5, 3, 6};
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(s.perGiornoSettimana[size_t(g)].eventi, eventiSettimana[g]) << g;
    EXPECT_EQ(s.perGiornoSettimana[6].allarmi, 2);
}

TEST(StatisticheEventi, InputsUsersAndExpansions) {
    const StatisticheEventi s = calcolaStatistiche(*letta());
    // Both inputs alarmed once; the one with more events comes first. The expansion line has
    // no name of its own ("?" fill).
    ASSERT_EQ(s.perIngresso.size(), 2u);
    EXPECT_EQ(testoIngresso(s.perIngresso[0].ingresso), "5");
    EXPECT_EQ(s.perIngresso[0].nome, "Garage");
    EXPECT_EQ(s.perIngresso[0].conteggio.eventi, 2);
    EXPECT_EQ(s.perIngresso[0].conteggio.allarmi, 1);
    EXPECT_EQ(testoIngresso(s.perIngresso[1].ingresso), "2/3");
    EXPECT_EQ(s.perIngresso[1].ingresso.slot, 34);
    EXPECT_EQ(s.perIngresso[1].nome, "");
    EXPECT_EQ(s.perIngresso[1].conteggio.allarmi, 1);

    // User 5 in PL + 1, P1 + 1 and U + 1; user 2 in U + 1 (codes 114 and 20); user 7 in U.
    ASSERT_EQ(s.perUtente.size(), 3u);
    EXPECT_EQ(s.perUtente[0].utente, 5u);
    EXPECT_EQ(s.perUtente[0].nome, "Rossi Mario");
    EXPECT_EQ(s.perUtente[0].operazioni, 3);
    EXPECT_EQ(s.perUtente[1].utente, 2u);
    EXPECT_EQ(s.perUtente[1].nome, "");
    EXPECT_EQ(s.perUtente[1].operazioni, 2);
    EXPECT_EQ(s.perUtente[2].utente, 7u);
    EXPECT_EQ(s.perUtente[2].operazioni, 1);

    ASSERT_EQ(s.perEspansione.size(), 1u);
    EXPECT_EQ(s.perEspansione[0].espansione, 2);
    EXPECT_EQ(s.perEspansione[0].conteggio.eventi, 2);
    EXPECT_EQ(s.perEspansione[0].conteggio.allarmi, 1);

    // Without the names read, nothing is named.
    auto senzaNomi = letta();
    senzaNomi->numeroNomiIngressi = senzaNomi->numeroNomiUtenti = 0;
    const StatisticheEventi t = calcolaStatistiche(*senzaNomi);
    EXPECT_EQ(t.perIngresso[0].nome, "");
    EXPECT_EQ(t.perUtente[0].nome, "");
}

TEST(StatisticheEventi, OverTheListedEventsOnly) {
    auto d = letta();
    CriteriSelezione c;
    c.tuttiGliEventi = false;
    c.lineaIngresso = true;
    ListaEventi lista;
    lista.seleziona(*d, c);
    const StatisticheEventi s = calcolaStatistiche(*d, &lista);
    EXPECT_EQ(s.totale.eventi, 3);
    EXPECT_EQ(s.areeVuote, 0);
    EXPECT_EQ(s.perTipo[size_t(TipoEvento::Linee)].eventi, 3);
    EXPECT_TRUE(s.perUtente.empty());
    // The records past the count are never counted, whatever their flags.
    d->numeroEventi = 2;
    EXPECT_EQ(calcolaStatistiche(*d).totale.eventi, 2);
}

TEST(StatisticheEventi, PeriodsOfTheChart) {
    const StatisticheEventi s = calcolaStatistiche(*letta());
    struct Caso {
        int massimo;
        Periodo periodo;
        bool continui;
        size_t barre;
        int primo;  // first day of the first bar
        int eventiPrimo;
    };
    const Caso casi[] = {
        // 31/12/23 .. 3/3/24 is 64 days.
        {92, Periodo::Giorno, true, 64, giorno(31, 12, 23), 1},
        // Six days with events, too far apart to draw every day.
        {10, Periodo::Giorno, false, 6, giorno(31, 12, 23), 1},
        // Weeks from Monday: 25/12/23, 1/1/24 and 26/2/24 (the leap day and 1-3 March).
        {5, Periodo::Settimana, false, 3, giorno(25, 12, 23), 1},
        {2, Periodo::Anno, true, 2, giorno(1, 1, 23), 1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.massimo);
        const PeriodiEventi p = periodiEventi(s, k.massimo);
        EXPECT_EQ(p.periodo, k.periodo);
        EXPECT_EQ(p.continui, k.continui);
        ASSERT_EQ(p.barre.size(), k.barre);
        EXPECT_EQ(p.barre.front().da, k.primo);
        EXPECT_EQ(p.barre.front().conteggio.eventi, k.eventiPrimo);
        int totale = 0;
        for (const BarraPeriodo& b : p.barre) totale += b.conteggio.eventi;
        EXPECT_EQ(totale, s.totale.eventi - s.senzaData.conteggio.eventi);
    }
    const PeriodiEventi settimane = periodiEventi(s, 5);
    EXPECT_EQ(settimane.barre[2].da, giorno(26, 2, 24));
    EXPECT_EQ(settimane.barre[2].a, giorno(3, 3, 24));
    EXPECT_EQ(settimane.barre[2].conteggio.eventi, 14);
    EXPECT_EQ(testoPeriodo(settimane.barre[2], Periodo::Settimana), "26/02/24");
    EXPECT_TRUE(periodiEventi(StatisticheEventi{}, 92).barre.empty());
}

// Every count of the statistics is the list a click on it narrows to, on the hand-made memory and
// on a full one. A narrowing by kind, hour, input or user lists no area without an event; one by
// days lists the records of those days, as the selection dialog's dates do.
TEST(StatisticheEventi, NarrowingListsWhatWasCounted) {
    std::unique_ptr<DocumentoEventi> memorie[] = {letta(), memoriaRealistica(8000)};
    for (const auto& d : memorie) {
        const StatisticheEventi s = calcolaStatistiche(*d);
        std::vector<CampiEvento> campi;
        for (int i = 0; i < d->numeroEventi; ++i)
            campi.push_back(scompattaEvento(d->eventi[size_t(i)]));
        // The records the selection lists (the events only, for days).
        auto elencati = [&](const CriteriSelezione& c) {
            return std::count_if(campi.begin(), campi.end(), [&](const CampiEvento& e) {
                return eventoSelezionato(e, c) && (c.restrizione.attiva() || eventoPresente(e));
            });
        };
        for (int t = 0; t < kNumeroTipiEvento; ++t) {
            CriteriSelezione c;
            c.restrizione.tipo = int8_t(t);
            EXPECT_EQ(elencati(c), s.perTipo[size_t(t)].eventi) << t;
        }
        for (int h = 0; h < 24; ++h)
            for (int allarmi : {0, 1}) {
                CriteriSelezione c;
                c.restrizione.ora = int8_t(h);
                c.restrizione.allarmi = int8_t(allarmi);
                const ConteggioEventi& o = s.perOra[size_t(h)];
                EXPECT_EQ(elencati(c), allarmi ? o.allarmi : o.altri()) << h;
            }
        for (const IngressoStatistiche& i : s.perIngresso) {
            CriteriSelezione c;
            c.restrizione.ingresso = i.ingresso.linea;
            c.restrizione.allarmi = 1;
            EXPECT_EQ(elencati(c), i.conteggio.allarmi) << i.ingresso.linea;
        }
        for (const UtenteStatistiche& u : s.perUtente) {
            CriteriSelezione c;
            c.restrizione.utente = u.utente;
            EXPECT_EQ(elencati(c), u.operazioni) << u.utente;
        }
        for (const BarraPeriodo& b : periodiEventi(s, kMassimoBarrePeriodi).barre)
            EXPECT_EQ(elencati(criteriPeriodo(CriteriSelezione{}, b)), b.conteggio.eventi)
                << testoGiorno(b.da);
    }
}
