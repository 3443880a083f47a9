/*
 * Declares the bilingual texts of the event statistics as pairs of C strings, together with the
 * table of kinds of event, each kind with its command-line key and display name. Callers hand a
 * TestoDoppio to testoStatistiche, which returns a std::string in the chosen language. The stat
 * namespace groups the pairs by use: column headings, table titles, chart titles, labels of the
 * view and dialogs, and the printed pages.
 */
#pragma once
// The texts of the event statistics in both languages (the catalogue has none of them): the
// kinds of event with the names talven-cli takes, the column titles, the captions of the charts
// and of the printed pages.

#include <array>
#include <string>

#include "events/AttributiEvento.h"

namespace talven {

// Every constant here points at string literals, which is why the pairs can be constexpr.
struct TestoDoppio {
    const char* italiano;
    const char* inglese;
};

// The text for `lingua` (0 Italian, 1 English); any other value gives "Errore stringa", as every
// translated text does.
std::string testoStatistiche(const TestoDoppio& t, unsigned lingua);
// The same for the interface language.
std::string testoStatistiche(const TestoDoppio& t);

// tipo repeats the entry's position in kTipiEvento; chiave is the name the command line and JSON
// use.
struct DefTipoEvento {
    TipoEvento tipo;
    const char* chiave;  // talven-cli's name of the kind (--type, --by kind, JSON)
    TestoDoppio nome;
};
// In the order of TipoEvento.
extern const std::array<DefTipoEvento, kNumeroTipiEvento> kTipiEvento;
// Indexes kTipiEvento by the enum's value, so t must be a valid TipoEvento.
const DefTipoEvento& definizioneTipo(TipoEvento t);

namespace stat {

// Column headings of the tables.
inline constexpr TestoDoppio kData = {"Data", "Date"};
inline constexpr TestoDoppio kGiorno = {"Giorno", "Day"};
inline constexpr TestoDoppio kSettimanaDal = {"Settimana dal", "Week from"};
inline constexpr TestoDoppio kMese = {"Mese", "Month"};
inline constexpr TestoDoppio kAnno = {"Anno", "Year"};
inline constexpr TestoDoppio kOra = {"Ora", "Hour"};
inline constexpr TestoDoppio kTipo = {"Tipo", "Kind"};
inline constexpr TestoDoppio kIngresso = {"Ingresso", "Input"};
inline constexpr TestoDoppio kNome = {"Nome", "Name"};
inline constexpr TestoDoppio kUtente = {"Utente", "User"};
inline constexpr TestoDoppio kEspansione = {"Espansione", "Expansion"};
inline constexpr TestoDoppio kEventi = {"Eventi", "Events"};
inline constexpr TestoDoppio kAllarmi = {"Allarmi", "Alarms"};
inline constexpr TestoDoppio kAltriEventi = {"Altri eventi", "Other events"};
inline constexpr TestoDoppio kOperazioni = {"Operazioni", "Operations"};
// The same words as the false-codes kind's name in kTipiEvento.
inline constexpr TestoDoppio kCodiciFalsi = {"Codici falsi", "False codes"};
inline constexpr TestoDoppio kSenzaData = {"senza data", "no date"};
inline constexpr TestoDoppio kSenzaOra = {"senza ora", "no hour"};
// Caption of StatisticheEventi::areeVuote, the records holding no event.
inline constexpr TestoDoppio kAreeVuote = {"Aree senza evento", "Areas without an event"};

// Table titles.
inline constexpr TestoDoppio kPerGiorno = {"Eventi per giorno", "Events per day"};
// kPerGiorno to kPerAnno follow Periodo's order, which tabellaPeriodi relies on to pick its title.
inline constexpr TestoDoppio kPerSettimana = {"Eventi per settimana", "Events per week"};
inline constexpr TestoDoppio kPerMese = {"Eventi per mese", "Events per month"};
inline constexpr TestoDoppio kPerAnno = {"Eventi per anno", "Events per year"};
inline constexpr TestoDoppio kPerOra = {"Eventi per ora del giorno", "Events per hour of the day"};
inline constexpr TestoDoppio kPerGiornoSettimana = {"Eventi per giorno della settimana",
                                                    "Events per day of the week"};
inline constexpr TestoDoppio kPerTipo = {"Eventi per tipo", "Events per kind"};
inline constexpr TestoDoppio kPerIngresso = {"Eventi per ingresso", "Events per input"};
inline constexpr TestoDoppio kPerUtente = {"Operazioni per utente", "Operations per user"};
inline constexpr TestoDoppio kPerEspansione = {"Eventi per espansione Ibo/Ibra",
                                               "Events per Ibo/Ibra expansion"};
// Chart titles.
inline constexpr TestoDoppio kGraficoOre = {"Eventi per ora del giorno",
                                            "Events per hour of the day"};
// Ten matches kPrimiDieci, the number of inputs and users the charts show.
inline constexpr TestoDoppio kGraficoIngressi = {"I dieci ingressi con più allarmi",
                                                 "The ten inputs with most alarms"};
inline constexpr TestoDoppio kGraficoUtenti = {"I dieci utenti con più operazioni, codici falsi",
                                               "The ten users with most operations, false codes"};
inline constexpr TestoDoppio kLinea = {"Linea", "Line"};
inline constexpr TestoDoppio kNumeroEventi = {"Numero di eventi", "Number of events"};
inline constexpr TestoDoppio kNessunEvento = {"Nessun evento", "No events"};

// The statistics view, the selection dialog and the events window.
inline constexpr TestoDoppio kStatistiche = {"Statistiche", "Statistics"};
inline constexpr TestoDoppio kStampaStatistiche = {"Stampa statistiche", "Print statistics"};
inline constexpr TestoDoppio kStatisticheSu = {"Statistiche su:", "Statistics of:"};
inline constexpr TestoDoppio kEventiElencati = {"eventi elencati", "listed events"};
inline constexpr TestoDoppio kTuttoIlDocumento = {"tutto il documento", "the whole document"};
inline constexpr TestoDoppio kDaiGrafici = {"Dai grafici", "From the charts"};
inline constexpr TestoDoppio kTogli = {"Togli", "Remove"};
inline constexpr TestoDoppio kSoloAllarmi = {"solo allarmi", "alarms only"};
inline constexpr TestoDoppio kSoloAltriEventi = {"senza allarmi", "no alarms"};
// The & marks the mnemonic letter of the button label.
inline constexpr TestoDoppio kPrecedente = {"&Precedente", "&Previous"};
inline constexpr TestoDoppio kSuccessivo = {"&Successivo", "&Next"};

// The printed pages and the summary line.
inline constexpr const char* kTitoloStampaStatistiche = "STATISTICHE EVENTI KORVAL / VESTRA ";
inline constexpr const char* kNomeLavoroStampaStatistiche = "TALVEN - Stampa statistiche";
// Label of the date span in testoRiepilogo's summary line.
inline constexpr TestoDoppio kPeriodo = {"Periodo", "Period"};
inline constexpr TestoDoppio kSuEventiElencati = {"Statistiche degli eventi elencati",
                                                  "Statistics of the listed events"};
inline constexpr TestoDoppio kSuTuttoIlDocumento = {"Statistiche di tutti gli eventi in memoria",
                                                    "Statistics of every event in memory"};

}  // namespace stat

}  // namespace talven
