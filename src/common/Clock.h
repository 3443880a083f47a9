#pragma once
// The local clock, injected so that tests can fix the date and time (status bar, clock dialog,
// print headers).

#include <functional>

namespace talven {

struct DataOra {
    int anno = 2000;  // four digits
    int mese = 1;     // 1..12
    int giorno = 1;   // 1..31
    int ora = 0;
    int minuto = 0;
    int secondo = 0;
    int giornoSettimana = 0;  // 0 = Monday ("lunedì") .. 6 = Sunday
};

// The computer's local time.
DataOra oraLocale();

// The clock used by the program; tests replace it with a fixed one.
using Orologio = std::function<DataOra()>;
Orologio& orologio();

}  // namespace talven
