#pragma once
// What an event is about, read from its fields: the class of its code in the selection dialog,
// its kind, whether it is an alarm, the input, user and input expansion it names, and whether its
// date is a day of the calendar. The selection, the statistics and the narrowing from the
// statistics view all ask these same functions, so a count and the list it narrows to agree.

#include <cstdint>
#include <optional>

#include "events/Evento.h"

namespace talven {

// The classes of event codes as the selection dialog's type boxes take them.
enum class ClasseCodice : uint8_t {
    Mai,                 // never selected by type
    VariazioniDaCodici,  // "Variazioni di stato da codici" (chosen user)
    LineaCentrale,       // "Linea di ingresso", a panel line (chosen line)
    LineaEspansione,     // "Linea di ingresso", an expansion line (chosen line)
    CodiciFalsi,         // "Digitazioni codici falsi"
    AlimentazioniCentrale,
    DigitazioniCodice,  // "Digitazioni codice utente" (chosen user)
    Timer,
    InputEsterno,
    QualsiasiVariazione,  // any of the four state-change boxes
    Telmod,
    AlimentazioniEspansioni,  // chosen expansion
    GruppoInAllarme,          // "Linea di ingresso", no line compared
    CanaleVolan,              // chosen channel
    CanaleVolanSupervisione,  // chosen channel, from P1 or PB
    UtenteRemoto,             // "Digitazioni codice utente", user in P1
    GuastiVarie,
};

ClasseCodice classeCodice(uint8_t codice);

// The kinds the statistics count by: the selection dialog's eleven type boxes, then the automatic
// state changes (which any state-change box selects) and the codes no box selects. Every code
// has exactly one kind.
enum class TipoEvento : uint8_t {
    Linee,
    Volan,
    AlimentazioniCentrale,
    AlimentazioniEspansioni,
    DigitazioniCodice,
    CodiciFalsi,
    VariazioniDaCodici,
    VariazioniDaTimer,
    VariazioniDaInput,
    VariazioniDaTelmod,
    Guasti,
    VariazioniAutomatiche,
    Altri,
};
inline constexpr int kNumeroTipiEvento = 13;

TipoEvento tipoEvento(uint8_t codice);

// Whether the area holds an event at all: code 0 or 255, a weekday of 7 (the panel's empty
// area) or a first byte of 255 mark an area without one.
bool eventoPresente(const CampiEvento& e);

// Alarms: the codes the list describes as an alarm, and the robbery and panic signals.
bool eventoAllarme(uint8_t codice);

// The input line an event names: `linea` as the selection's chosen line codes it (a panel line n
// as n, line l of expansion e as 0x8000 + (l - 1) * 256 + (e - 1)) and the slot of its name.
struct IngressoEvento {
    uint16_t linea = 0;
    int slot = 0;
    bool operator==(const IngressoEvento&) const = default;
};
std::optional<IngressoEvento> ingressoEvento(const CampiEvento& e);
// The input of a line so coded.
IngressoEvento ingressoDellaLinea(uint16_t linea);

// The user an event names, as its details show it (1-based); nothing for a code without one or a
// user of 0.
std::optional<uint32_t> utenteEvento(const CampiEvento& e);

// The input expansion (Ibo/Ibra, 1-based) an event names: its lines, supplies, battery tests,
// faults and radio channels.
std::optional<int> espansioneEvento(const CampiEvento& e);

// Days from 1 January 2000 of the record's date (year 2000 + anno); nothing when it is not a day
// of the calendar (month outside 1..12, day 0 or past the month's end, year above 99).
std::optional<int> giornoDelCalendario(const CampiEvento& e);

// A day number back to its date (anno 0..99 for 2000..2099) and its weekday (0 = Monday).
struct DataCalendario {
    int giorno = 1, mese = 1, anno = 0;
    bool operator==(const DataCalendario&) const = default;
};
DataCalendario dataDelGiorno(int numero);
int numeroDelGiorno(const DataCalendario& d);
int giornoSettimanaDelGiorno(int numero);

}  // namespace talven
