/*
 * Reads the local time into a DataOra and holds the replaceable clock, which starts as oraLocale.
 */
#include "common/Clock.h"

#include <ctime>

namespace talven {

DataOra oraLocale() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    DataOra d;
    d.anno = tm.tm_year + 1900;
    d.mese = tm.tm_mon + 1;
    d.giorno = tm.tm_mday;
    d.ora = tm.tm_hour;
    d.minuto = tm.tm_min;
    d.secondo = tm.tm_sec;
    // tm_wday counts from Sunday = 0: Sunday gives (0+6)%7 = 6, Monday (1) gives 0.
    d.giornoSettimana = (tm.tm_wday + 6) % 7;
    return d;
}

Orologio& orologio() {
    static Orologio o = oraLocale;
    return o;
}

}  // namespace talven
