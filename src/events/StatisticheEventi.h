#pragma once
// Counts over an event memory, for the statistics view, its printed pages and talven-cli events
// stats: per day, per hour of the day, per weekday, per kind, per input (with its name), per user
// and per input expansion, over the listed events or over every record in use. The counts take
// each event's attributes from events/AttributiEvento.h, which the narrowing of the list uses too.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "events/AttributiEvento.h"
#include "events/DocumentoEventi.h"
#include "events/SelezioneEventi.h"

namespace talven {

// Events counted, alarms among them.
struct ConteggioEventi {
    int eventi = 0;
    int allarmi = 0;
    int altri() const { return eventi - allarmi; }
};

using ConteggioTipi = std::array<int, kNumeroTipiEvento>;

struct GiornoStatistiche {
    int giorno = 0;  // days from 1 January 2000
    ConteggioEventi conteggio;
    ConteggioTipi perTipo{};
};

struct IngressoStatistiche {
    IngressoEvento ingresso;
    std::string nome;  // trimmed; empty when the input has no name
    ConteggioEventi conteggio;
};

struct UtenteStatistiche {
    uint32_t utente = 0;
    std::string nome;  // trimmed; empty when the user has no name
    int operazioni = 0;
};

struct EspansioneStatistiche {
    int espansione = 0;
    ConteggioEventi conteggio;
};

struct StatisticheEventi {
    ConteggioEventi totale;                    // the records holding an event
    int areeVuote = 0;                         // records counted that hold no event
    GiornoStatistiche senzaData;               // the events whose date is not a day of the calendar
    ConteggioEventi senzaOra;                  // the events whose hour is above 23
    std::vector<GiornoStatistiche> perGiorno;  // the days with events, in calendar order
    std::array<ConteggioEventi, 24> perOra{};
    std::array<ConteggioEventi, 7> perGiornoSettimana{};  // Monday first
    std::array<ConteggioEventi, kNumeroTipiEvento> perTipo{};
    // Every input named by an event: most alarms first, then most events, then in line order.
    std::vector<IngressoStatistiche> perIngresso;
    // Every user named by an event: most operations first, then in user order.
    std::vector<UtenteStatistiche> perUtente;
    std::vector<EspansioneStatistiche> perEspansione;  // in expansion order
};

// The statistics of the events `lista` shows, or of every record in use when `lista` is null.
StatisticheEventi calcolaStatistiche(const DocumentoEventi& doc,
                                     const ListaEventi* lista = nullptr);

// The name of an input slot or a user (1-based) as the statistics show it: trimmed, and empty
// when the names were not read or the entry is blank or the panel's unprogrammed "?" fill.
std::string nomeIngressoStatistiche(const DocumentoEventi& doc, int slot);
std::string nomeUtenteStatistiche(const DocumentoEventi& doc, uint32_t utente);

// The days of the statistics in bars of a day, a week (Monday to Sunday), a month or a year: the
// shortest period whose bars with events are at most `massimoBarre`. The bars run from the first
// to the last period, empty ones included so that gaps show, when that makes no more than
// `massimoBarre`; otherwise (a few events dated years away from the rest, after the panel's clock
// was lost) only the periods with events are bars.
enum class Periodo : uint8_t { Giorno, Settimana, Mese, Anno };
struct BarraPeriodo {
    int da = 0, a = 0;  // first and last day, from 1 January 2000
    ConteggioEventi conteggio;
    ConteggioTipi perTipo{};
};
struct PeriodiEventi {
    Periodo periodo = Periodo::Giorno;
    bool continui = true;  // every period from the first to the last is a bar
    std::vector<BarraPeriodo> barre;
};
PeriodiEventi periodiEventi(const StatisticheEventi& s, int massimoBarre);
// The bars the chart of the periods has room for: four months, day by day.
inline constexpr int kMassimoBarrePeriodi = 124;
// The inputs and users the charts show.
inline constexpr size_t kPrimiDieci = 10;

// The selection criteria that narrow `criteri` to the days of a bar (its first to its last day).
CriteriSelezione criteriPeriodo(const CriteriSelezione& criteri, const BarraPeriodo& barra);

}  // namespace talven
