#pragma once
// The statistics of an event memory as tables, one per way of counting: the text table, CSV and
// JSON of talven-cli events stats and the tables of the printed statistics pages are all drawn
// from them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/StatisticheEventi.h"

namespace talven {

enum class Raggruppamento : uint8_t {
    Giorno,
    Ora,
    GiornoSettimana,
    Tipo,
    Ingresso,
    Utente,
    Espansione
};

// talven-cli's name of each way of counting (--by).
const char* nomeRaggruppamento(Raggruppamento r);
// The way named so; false for another name.
bool trovaRaggruppamento(std::string_view nome, Raggruppamento& r);

struct ColonnaTabella {
    std::string chiave;     // the JSON member's name
    std::string titolo;     // the heading, in the chosen language
    bool numero = false;    // right-aligned; a JSON number whenever the cell is one
    bool soloDati = false;  // in the CSV and JSON only (the counts of each kind per day)
};

struct TabellaStatistiche {
    std::string titolo;
    std::vector<ColonnaTabella> colonne;
    std::vector<std::vector<std::string>> righe;  // one text per column
};

// The table of one way of counting, in language `lingua` (0 Italian, 1 English):
// - day: the days with events (date, weekday, events, alarms, and the events of each kind), then
//   the events without a date;
// - hour: the 24 hours (events, alarms, other events), then the events without an hour;
// - weekday: Monday to Sunday as the panel recorded them;
// - kind: every kind, the codes nobody selects last;
// - input: every input named by an event (as talven-cli's --line writes it: N or E/L), its name,
//   alarms and events, most alarms first;
// - user: every user named by an event, its name and operations, most first;
// - expansion: every input expansion named by an event, its events and alarms.
TabellaStatistiche tabellaStatistiche(const StatisticheEventi& s, Raggruppamento r,
                                      unsigned lingua);

// The bars with events of the events per period (day, week, month or year) as a table: the
// period, events, alarms, and the events of each kind.
TabellaStatistiche tabellaPeriodi(const PeriodiEventi& p, unsigned lingua);
// How a bar's period is written: dd/mm/yy for a day or the Monday of a week, mm/yy for a month,
// the four digits of a year.
std::string testoPeriodo(const BarraPeriodo& b, Periodo p);

// The columns aligned (numbers to the right), a heading row first; the data-only columns left out.
std::string testoTabella(const TabellaStatistiche& t);
// Every column, as RFC 4180 CSV (events/CsvEventi.h), the headings first.
std::string csvTabella(const TabellaStatistiche& t);

// "Eventi: N   Allarmi: M   Periodo: dd/mm/yy - dd/mm/yy", then the events without a date and
// the areas without an event when there are any.
std::string testoRiepilogo(const StatisticheEventi& s, unsigned lingua);

// dd/mm/yy of a day from 1 January 2000.
std::string testoGiorno(int giorno);
// How an input is written: N for a panel line, E/L for line L of expansion E.
std::string testoIngresso(const IngressoEvento& i);

}  // namespace talven
