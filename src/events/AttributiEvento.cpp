/*
 * Builds four 256-entry tables indexed by event code from short code lists, once and on first use,
 * and answers each per-code question (class, kind, alarm, where the user sits, whether P1 names an
 * expansion) with one lookup. The field readers turn an unpacked event's parameters into a line
 * and its name slot, a 1-based user or an expansion number. The calendar helpers convert between
 * dates and day numbers counted from 1 January 2000 under the proleptic Gregorian rules, and give
 * a day number's weekday.
 */
#include "events/AttributiEvento.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace talven {

namespace {

// When a code appears under two classes, the entry later in kClassi wins, because Tabelle assigns
// the classes in array order.
struct CodiciDiClasse {
    ClasseCodice classe;
    std::initializer_list<int> codici;  // single codes, or ranges written as -first, last
};

// Event codes by the kind of event the selection dialog offers; every code not listed is a
// fault or a miscellaneous event.
constexpr CodiciDiClasse kClassi[] = {
    {ClasseCodice::Mai, {0, 69, 85, 86, 90, 102, 104, 115, 116, 127, -166, 255}},
    {ClasseCodice::VariazioniDaCodici, {1, 41, 43, 74, 75, 77, 79, 108, 109}},
    {ClasseCodice::LineaCentrale, {2, -21, 24, 64, 65, 97, -145, 154}},
    {ClasseCodice::LineaEspansione, {3, -47, 49, 62, 66, 67, 98, -155, 164}},
    {ClasseCodice::CodiciFalsi, {9, 10, 63, 81, 93, 94, 103}},
    {ClasseCodice::AlimentazioniCentrale, {-11, 16, 26, 27, 60}},
    {ClasseCodice::DigitazioniCodice,
     {17, 36, 37, 68, -71, 73, 80, -82, 84, -87, 89, 91, 92, 95, -99, 101, 114, 131}},
    {ClasseCodice::Timer, {18}},
    {ClasseCodice::InputEsterno, {19, 42, 44, 76, 78}},
    {ClasseCodice::QualsiasiVariazione, {25, 96, 122, 123, 128}},
    {ClasseCodice::Telmod, {20}},
    {ClasseCodice::AlimentazioniEspansioni, {38, 39, -50, 55, 61, 124, 125}},
    {ClasseCodice::GruppoInAllarme, {45}},
    {ClasseCodice::CanaleVolan, {-133, 137, 141, 142}},
    {ClasseCodice::CanaleVolanSupervisione, {143, 144}},
    {ClasseCodice::UtenteRemoto, {165}},
};

// Alarm codes, as ranges (-first, last) or single codes.
constexpr std::initializer_list<int> kAllarmi = {
    -2,  9,   -21, 23,  43,  44,   45,  -47,  49,  -64,  67,  104,
    111, 114, 127, 129, 130, -133, 138, -141, 142, -145, 164,
};

// Where each code keeps the user its details name (U = P1 * 256 + P2, PL the long parameter).
enum class UtenteIn : uint8_t {
    Nessuno,
    UPiuUno,
    U,
    PlPiuUno,
    PlBassoPiuUno,
    PlPiuUnoBasso,
    P1PiuUno
};

struct CodiciUtente {
    UtenteIn dove;
    std::initializer_list<int> codici;
};

// Ranges use the same -first, last form: -82, 89 in the PlPiuUno list covers 82 to 89. As in
// kClassi, a later entry overwrites an earlier one.
constexpr CodiciUtente kUtenti[] = {
    {UtenteIn::UPiuUno, {1, 20, 41, 74, 75, 77, 79, 108, 109, 114}},
    {UtenteIn::U, {43}},
    {UtenteIn::PlPiuUno, {17, 36, 68, 71, 72, -82, 89, 91, 92, -99, 101}},
    {UtenteIn::PlBassoPiuUno, {37, 73, 80, 131}},
    {UtenteIn::PlPiuUnoBasso, {95}},
    {UtenteIn::P1PiuUno, {165}},
};

// Codes naming an input expansion in P1 (P1 + 1 is the expansion).
constexpr std::initializer_list<int> kEspansioneInP1 = {
    3, 6, 38, 39, -47, 59, 61, 62, 66, 67, 98, -155, 164,
};

// A negative entry is read together with the entry after it as the inclusive range first..last, so
// a list must not end on a negative entry. Example: {9, -11, 16} calls f with 9, then 11 to 16. A
// range starting at 0 cannot be written, since -0 is not negative.
template <typename F>
void perOgniCodice(std::initializer_list<int> codici, F&& f) {
    for (auto it = codici.begin(); it != codici.end(); ++it) {
        if (*it < 0) {
            const int da = -*it, a = *++it;
            for (int k = da; k <= a; ++k) f(k);
        } else {
            f(*it);
        }
    }
}

// Every table is indexed directly by the 8-bit code, so any uint8_t value falls inside it.
struct Tabelle {
    std::array<ClasseCodice, 256> classe{};
    std::array<bool, 256> allarme{};
    std::array<bool, 256> espansioneInP1{};
    // Value-initialized to Nessuno, the enumerator of value 0, so a code absent from kUtenti names
    // no user.
    std::array<UtenteIn, 256> utente{};
    Tabelle() {
        // Codes that no class lists stay GuastiVarie, which tipoEvento counts as Guasti.
        classe.fill(ClasseCodice::GuastiVarie);
        for (const auto& c : kClassi) perOgniCodice(c.codici, [&](int k) { classe[k] = c.classe; });
        perOgniCodice(kAllarmi, [&](int k) { allarme[k] = true; });
        perOgniCodice(kEspansioneInP1, [&](int k) { espansioneInP1[k] = true; });
        for (const auto& c : kUtenti) perOgniCodice(c.codici, [&](int k) { utente[k] = c.dove; });
    }
};

// A function-local static: the tables are built once, on the first call, and C++ makes that
// initialization thread-safe.
const Tabelle& tabelle() {
    static const Tabelle t;
    return t;
}

bool bisestile(int anno) {
    return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
}

// mese must be 1..12; giornoDelCalendario checks this before calling. Example: February 2100 has
// 28 days, because 2100 is divisible by 100 but not by 400.
int giorniNelMese(int anno, int mese) {
    static constexpr int kGiorni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mese == 2 && bisestile(anno) ? 29 : kGiorni[mese - 1];
}

// Days from 1 January 1970 of a proleptic Gregorian date, and back.
int giorniDaCivile(int a, int m, int g) {
    // Counts years from March, so the leap day falls at the end of the shifted year; January and
    // February count in the previous year.
    a -= m <= 2;
    // Rounds toward minus infinity, so years before 0 fall into the correct 400-year era.
    const int era = (a >= 0 ? a : a - 399) / 400;
    const int aa = a - era * 400;
    // Day within the March-based year; (153 * shifted month + 2) / 5 gives the days before each
    // month, 0 for March.
    const int gg = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + g - 1;
    const int ge = aa * 365 + aa / 4 - aa / 100 + gg;
    // Worked example, 1 January 2000: a = 1999, era 4, aa 399, gg 306, ge 146037; 4 * 146097 +
    // 146037 - 719468 = 10957, the value of kGiorno2000.
    return era * 146097 + ge - 719468;
}

constexpr int kGiorno2000 = 10957;  // 1 January 2000 from 1 January 1970

}  // namespace

// Every code has a class; unlisted codes give GuastiVarie.
ClasseCodice classeCodice(uint8_t codice) {
    return tabelle().classe[codice];
}

// Several classes merge into one kind: both line classes and GruppoInAllarme count as Linee, both
// Volan classes as Volan, and UtenteRemoto counts with DigitazioniCodice.
TipoEvento tipoEvento(uint8_t codice) {
    switch (classeCodice(codice)) {
        case ClasseCodice::LineaCentrale:
        case ClasseCodice::LineaEspansione:
        case ClasseCodice::GruppoInAllarme:
            return TipoEvento::Linee;
        case ClasseCodice::CanaleVolan:
        case ClasseCodice::CanaleVolanSupervisione:
            return TipoEvento::Volan;
        case ClasseCodice::AlimentazioniCentrale:
            return TipoEvento::AlimentazioniCentrale;
        case ClasseCodice::AlimentazioniEspansioni:
            return TipoEvento::AlimentazioniEspansioni;
        case ClasseCodice::DigitazioniCodice:
        case ClasseCodice::UtenteRemoto:
            return TipoEvento::DigitazioniCodice;
        case ClasseCodice::CodiciFalsi:
            return TipoEvento::CodiciFalsi;
        case ClasseCodice::VariazioniDaCodici:
            return TipoEvento::VariazioniDaCodici;
        case ClasseCodice::Timer:
            return TipoEvento::VariazioniDaTimer;
        case ClasseCodice::InputEsterno:
            return TipoEvento::VariazioniDaInput;
        case ClasseCodice::Telmod:
            return TipoEvento::VariazioniDaTelmod;
        case ClasseCodice::GuastiVarie:
            return TipoEvento::Guasti;
        case ClasseCodice::QualsiasiVariazione:
            return TipoEvento::VariazioniAutomatiche;
        case ClasseCodice::Mai:
            return TipoEvento::Altri;
    }
    // Reached only for a value outside the listed enumerators, because each enumerator returns
    // inside the switch.
    return TipoEvento::Altri;
}

// Only the code and the weekday are tested: code 0, code 255 or weekday 7 each mark an area
// without an event.
bool eventoPresente(const CampiEvento& e) {
    return e.codice != 0 && e.codice != 255 && e.giornoSettimana != 7;
}

bool eventoAllarme(uint8_t codice) {
    return tabelle().allarme[codice];
}

// A panel line keeps its 0-based number in P1. An expansion line packs PB (line - 1) into the high
// byte and P1 (expansion - 1) into the low byte, under bit 0x8000. Every other class,
// GruppoInAllarme included, names no input.
std::optional<IngressoEvento> ingressoEvento(const CampiEvento& e) {
    switch (classeCodice(e.codice)) {
        case ClasseCodice::LineaCentrale:
            return ingressoDellaLinea(uint16_t(e.parametro1 + 1));
        case ClasseCodice::LineaEspansione:
            return ingressoDellaLinea(uint16_t(0x8000 + e.parametroBreve * 256 + e.parametro1));
        default:
            return std::nullopt;
    }
}

// A panel line n has the name of slot n - 1; line l of expansion e that of slot 16 e + l - 1.
IngressoEvento ingressoDellaLinea(uint16_t linea) {
    if (!(linea & 0x8000)) return {linea, int(linea) - 1};
    return {linea, 16 * ((linea & 0xFF) + 1) + ((linea >> 8) & 0x7F)};
}

std::optional<uint32_t> utenteEvento(const CampiEvento& e) {
    // Example: P1 = 1 and P2 = 2 give U = 258.
    const uint32_t u = uint32_t(e.parametro1) * 256 + e.parametro2;
    const uint32_t pl = e.parametroLungo;
    uint32_t utente = 0;
    switch (tabelle().utente[e.codice]) {
        case UtenteIn::Nessuno:
            return std::nullopt;
        case UtenteIn::UPiuUno:
            utente = u + 1;
            break;
        case UtenteIn::U:
            utente = u;
            break;
        case UtenteIn::PlPiuUno:
            utente = pl + 1;
            break;
        case UtenteIn::PlBassoPiuUno:
            utente = (pl % 65536) + 1;
            break;
        // PlBassoPiuUno takes the low 16 bits before adding 1, so PL = 65535 gives 65536.
        // PlPiuUnoBasso adds first, so the same PL wraps to 0 and the check below returns nothing.
        case UtenteIn::PlPiuUnoBasso:
            utente = (pl + 1) % 65536;
            break;
        case UtenteIn::P1PiuUno:
            utente = e.parametro1 + 1u;
            break;
    }
    // A result of 0 means no user, however it was computed.
    if (utente == 0) return std::nullopt;
    return utente;
}

std::optional<int> espansioneEvento(const CampiEvento& e) {
    if (tabelle().espansioneInP1[e.codice]) return e.parametro1 + 1;
    // Codes 110 to 112 name an expansion only when P1 is nonzero, and then the expansion is taken
    // from P2.
    if (e.codice >= 110 && e.codice <= 112 && e.parametro1 != 0) return e.parametro2 + 1;
    return std::nullopt;
}

std::optional<int> giornoDelCalendario(const CampiEvento& e) {
    // These checks run before giorniNelMese, which indexes its table by month.
    if (e.mese < 1 || e.mese > 12 || e.anno > 99 || e.giorno < 1) return std::nullopt;
    // Example: day 29 of month 2 with anno 1 (2001) gives nothing; with anno 0 (a leap year) it
    // gives 59.
    if (e.giorno > giorniNelMese(2000 + e.anno, e.mese)) return std::nullopt;
    return giorniDaCivile(2000 + e.anno, e.mese, e.giorno) - kGiorno2000;
}

// The date is not validated: 31 February 2001 gives the same number as 3 March 2001.
int numeroDelGiorno(const DataCalendario& d) {
    return giorniDaCivile(2000 + d.anno, d.mese, d.giorno) - kGiorno2000;
}

// Inverse of numeroDelGiorno: 0 gives 1 January with anno 0, and numbers below 0 give a negative
// anno.
DataCalendario dataDelGiorno(int numero) {
    const int z = numero + kGiorno2000 + 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int ge = z - era * 146097;
    // Year within the era, corrected for leap days; 1460, 36524 and 146096 are the last days of
    // the first 4-, 100- and 400-year cycles.
    const int aa = (ge - ge / 1460 + ge / 36524 - ge / 146096) / 365;
    const int ga = ge - (365 * aa + aa / 4 - aa / 100);
    const int mp = (5 * ga + 2) / 153;
    DataCalendario d;
    d.giorno = ga - (153 * mp + 2) / 5 + 1;
    // mp counts months from March, so 10 and 11 are January and February; they belong to the next
    // civil year, hence the +1 below.
    d.mese = mp < 10 ? mp + 3 : mp - 9;
    d.anno = aa + era * 400 + (d.mese <= 2) - 2000;
    return d;
}

// The double modulo keeps negative numbers in 0..6: day -1 gives ((4 % 7) + 7) % 7 = 4, a Friday;
// day 2 gives 0, a Monday.
int giornoSettimanaDelGiorno(int numero) {
    // 1 January 2000 was a Saturday (5 counting from Monday).
    return ((numero + 5) % 7 + 7) % 7;
}

}  // namespace talven
