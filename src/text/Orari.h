#pragma once
// Times of the week, times of day and dates as shown in the editors and listings.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talven {

// The day names, Monday first, and the catalogue numbers of their English names.
inline constexpr std::array<const char*, 7> kNomiGiorni = {
    "luned\u00ec",  "marted\u00ec", "mercoled\u00ec", "gioved\u00ec",
    "venerd\u00ec", "sabato",       "domenica",
};
inline constexpr std::array<int, 7> kIdNomiGiorni = {23, 24, 25, 26, 27, 28, 22};

// A time-of-week value that is not programmed.
inline constexpr uint16_t kOrarioNonProgrammato = 0xFFFF;
// Bit 15 of a time-of-week value: every day, the time in the low 15 bits.
inline constexpr uint16_t kOrarioTuttiIGiorni = 0x8000;

// "non programmato" for 0xFFFF; otherwise "tutti i giorni" (bit 15) or the day name (value / 1440,
// Monday first), three spaces and "hh:mm". A day beyond Sunday is not programmed either.
std::string testoOrarioSettimana(uint16_t orario);

// "hh:mm" of a count of minutes; values above 1440 are taken modulo 1440.
std::string testoOra(unsigned minuti);

// The day in two digits, `separatore` and the month name, padded as the listings align it
// ("03Settembre"; the timer summaries put a space between: "03 Settembre"); "non programmato"
// when the day is above 31 or the month is not 1..12.
std::string testoData(unsigned giorno, unsigned mese, std::string_view separatore = "");

// A date typed as "DD/MM/YY" (talven-cli's --from and --to): day 1..31, month 1..12, year 0..99,
// each in decimal digits.
struct DataBreve {
    uint8_t giorno = 0, mese = 0, anno = 0;
};
std::optional<DataBreve> dataDaTesto(std::string_view testo);

}  // namespace talven
