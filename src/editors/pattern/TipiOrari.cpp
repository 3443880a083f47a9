// Times and dates: a time of day (10-minute steps or minutes), a time of the week, a day of the
// month and a month.

#include <array>
#include <cctype>
#include <cstdio>

#include "editors/pattern/Numeri.h"
#include "editors/pattern/TipiBase.h"
#include "text/Lingua.h"
#include "text/MessaggioIntervallo.h"
#include "text/Orari.h"

namespace talven::editors {

namespace {

constexpr std::array<const char*, 7> kGiorniBrevi = {"Lu", "Ma", "Me", "Gi", "Ve", "Sa", "Do"};
constexpr const char* kDisattivato = "DISATTIVATO";
constexpr const char* kNonEseguireMai = "non eseguire mai";
constexpr const char* kEseguiSempre = "esegui sempre";

std::string hhmm(unsigned ore, unsigned minuti) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u:%02u", ore, minuti);
    return buf;
}

// "H:M" (or "H.M") as hours 0..23 and minutes 0..59; the range message of the part that is out.
struct OraDigitata {
    unsigned ore = 0, minuti = 0;
    std::string errore;
};
OraDigitata leggiOra(std::string_view t) {
    OraDigitata r;
    size_t sep = t.find_first_of(":.");
    auto ore = interoDigitato(t.substr(0, sep));
    auto minuti = sep == std::string_view::npos ? std::optional<int64_t>(0)
                                                : interoDigitato(t.substr(sep + 1));
    if (!ore || *ore < 0 || *ore > 23)
        r.errore = messaggioIntervallo(0, 23);
    else if (!minuti || *minuti < 0 || *minuti > 59)
        r.errore = messaggioIntervallo(0, 59);
    else {
        r.ore = unsigned(*ore);
        r.minuti = unsigned(*minuti);
    }
    return r;
}

// A time of day stored as steps of `passo` minutes; `nessuno` (if not negative) is "no time",
// shown and typed as an empty text.
class Ora : public TipoNumerico {
  public:
    Ora(unsigned passo, int64_t nessuno) : passo_(passo), nessuno_(nessuno) {}
    std::string_view controllo() const override { return "ora"; }
    std::string testo(const Valore& v, const Contesto&) const override {
        if (!v.valido) return v.testo;
        if (v.numero == nessuno_) return "";
        unsigned minuti = unsigned(v.numero) * passo_;
        return hhmm(minuti / 60, minuti % 60);
    }
    Valore daTesto(std::string_view t, const Contesto&) const override {
        Valore v;
        if (t.find_first_not_of(" :") == std::string_view::npos && nessuno_ >= 0) {
            v.numero = nessuno_;
            return v;
        }
        OraDigitata o = leggiOra(t);
        if (!o.errore.empty()) return valoreNonValido(t, o.errore);
        v.numero = (o.ore * 60 + o.minuti) / passo_;
        return v;
    }

  private:
    unsigned passo_;
    int64_t nessuno_;
};

// A time of the week: day × 1440 + hours × 60 + minutes, 0xFFFF = none; with "every day", bit
// 15 set and the time in the low 15 bits. A value whose day is beyond Sunday shows no day and is
// kept.
class OrarioSettimana : public TipoNumerico {
  public:
    explicit OrarioSettimana(bool ogniGiorno) : ogniGiorno_(ogniGiorno) {}
    std::string_view controllo() const override { return "orarioSettimana"; }

    // The day list: the seven days, then "DISATTIVATO", or "non eseguire mai" and "esegui
    // sempre". Codes: 0..6 days, 7 none, 8 every day.
    std::vector<VoceMostrata> voci(const Contesto&) const override {
        std::vector<VoceMostrata> r;
        for (size_t g = 0; g < kNomiGiorni.size(); ++g)
            r.push_back({int64_t(g), testoLingua(kNomiGiorni[g], kIdNomiGiorni[g])});
        if (ogniGiorno_) {
            r.push_back({kNessuno, kNonEseguireMai});
            r.push_back({kOgniGiorno, kEseguiSempre});
        } else {
            r.push_back({kNessuno, kDisattivato});
        }
        return r;
    }
    // The day entry of a value, or nothing for a day the list cannot show.
    std::optional<int64_t> codiceMostrato(const Valore& v, const Contesto&) const override {
        if (!v.valido) return std::nullopt;
        uint32_t n = uint32_t(v.numero);
        if (n == kOrarioNonProgrammato) return kNessuno;
        if (n & kOrarioTuttiIGiorni) {
            if (ogniGiorno_) return kOgniGiorno;
            return std::nullopt;
        }
        if (n / 1440 > 6) return std::nullopt;
        return n / 1440;
    }
    std::string testo(const Valore& v, const Contesto& c) const override {
        if (!v.valido) return v.testo;
        uint32_t n = uint32_t(v.numero);
        auto giorno = codiceMostrato(v, c);
        if (giorno == kNessuno) return ogniGiorno_ ? kNonEseguireMai : kDisattivato;
        unsigned minuti = (n & kOrarioTuttiIGiorni ? n & 0x7FFF : n) % 1440;
        std::string ora = hhmm(minuti / 60, minuti % 60);
        if (giorno == kOgniGiorno) return std::string(kEseguiSempre) + " " + ora;
        if (giorno)
            return testoLingua(kNomiGiorni[size_t(*giorno)], kIdNomiGiorni[size_t(*giorno)]) + " " +
                   ora;
        return "#" + std::to_string(n);  // a value no entry can show, kept as it is
    }
    Valore daTesto(std::string_view t, const Contesto&) const override {
        std::string s = minuscolo(t);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        Valore v;
        // "DISATTIVATO" (with or without the 00:00 the dialog shows beside it) is no time.
        for (const char* nessuno : {kDisattivato, kNonEseguireMai, "non programmato"})
            if (s.rfind(minuscolo(nessuno), 0) == 0) {
                v.numero = kOrarioNonProgrammato;
                return v;
            }
        if (!s.empty() && s[0] == '#') {
            auto n = interoDigitato(s.substr(1));
            if (n && *n >= 0 && *n <= 0xFFFF) {
                v.numero = *n;
                return v;
            }
        }
        int64_t base = -1;
        std::string resto;
        auto prefisso = [&](std::string_view p) {
            if (s.rfind(p, 0) != 0) return false;
            resto = s.substr(p.size());
            return true;
        };
        if (ogniGiorno_ && (prefisso(kEseguiSempre) || prefisso("tutti i giorni")))
            base = kOrarioTuttiIGiorni;
        for (size_t g = 0; base < 0 && g < kNomiGiorni.size(); ++g)
            if (prefisso(minuscolo(testoLingua(kNomiGiorni[g], kIdNomiGiorni[g]))) ||
                prefisso(minuscolo(kNomiGiorni[g])) || prefisso(minuscolo(kGiorniBrevi[g])))
                base = int64_t(g * 1440);
        if (base < 0) return valoreNonValido(t, formeAmmesse());
        OraDigitata o = leggiOra(resto);
        if (!o.errore.empty()) return valoreNonValido(t, o.errore);
        v.numero = base + o.ore * 60 + o.minuti;
        return v;
    }

    static constexpr int64_t kNessuno = 7;
    static constexpr int64_t kOgniGiorno = 8;

  private:
    std::string formeAmmesse() const {
        std::string r = "Scrivere il giorno e l'ora (\"Lu 07:15\", \"luned\u00ec 07:15\")";
        if (ogniGiorno_) return r + ", \"esegui sempre 07:15\" o \"non eseguire mai\"";
        return r + " o \"DISATTIVATO\"";
    }
    bool ogniGiorno_;
};

// A day of the month; 255 = none, shown and typed empty.
class GiornoMese : public TipoNumerico {
  public:
    explicit GiornoMese(int64_t minimo) : minimo_(minimo) {}
    std::string_view controllo() const override { return "edit"; }
    std::optional<std::string> errore(const Valore& v, const Contesto&) const override {
        if (v.valido && (v.numero == 255 || (v.numero >= minimo_ && v.numero <= 31)))
            return std::nullopt;
        return messaggioIntervallo(minimo_, 31);
    }
    std::string testo(const Valore& v, const Contesto&) const override {
        if (!v.valido) return v.testo;
        return v.numero == 255 ? "" : std::to_string(v.numero);
    }
    Valore daTesto(std::string_view t, const Contesto&) const override {
        Valore v;
        if (t.find_first_not_of(' ') == std::string_view::npos) {
            v.numero = 255;
            return v;
        }
        auto n = interoDigitato(t);
        if (!n) return valoreNonValido(t, messaggioIntervallo(minimo_, 31));
        v.numero = *n;
        return v;
    }

  private:
    int64_t minimo_;
};

constexpr VoceLista kMesi[] = {
    {1, "Gennaio", 10},
    {2, "Febbraio", 11},
    {3, "Marzo", 12},
    {4, "Aprile", 13},
    {5, "Maggio", 14},
    {6, "Giugno", 15},
    {7, "Luglio", 16},
    {8, "Agosto", 17},
    {9, "Settembre", 18},
    {10, "Ottobre", 19},
    {11, "Novembre", 20},
    {12, "Dicembre", 21},
    {255, "DISATTIVATO", kStessoTesto},
};

}  // namespace

DefCampo oraDieciMinuti(std::string chiave, Posizione pos, std::string didascalia, int id,
                        bool conNessuna) {
    return campoDi(std::move(chiave), std::make_shared<Ora>(10, conNessuna ? 255 : -1), pos,
                   std::move(didascalia), id);
}

DefCampo minutiGiorno(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return campoDi(std::move(chiave), std::make_shared<Ora>(1, -1), pos, std::move(didascalia), id);
}

DefCampo orarioSettimana(std::string chiave, Posizione pos, std::string didascalia, int id,
                         bool ogniGiorno) {
    return campoDi(std::move(chiave), std::make_shared<OrarioSettimana>(ogniGiorno), pos,
                   std::move(didascalia), id);
}

DefCampo giornoMese(std::string chiave, Posizione pos, std::string didascalia, int id, int minimo) {
    return campoDi(std::move(chiave), std::make_shared<GiornoMese>(minimo), pos,
                   std::move(didascalia), id);
}

DefCampo mese(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return lista(std::move(chiave), pos, std::move(didascalia), id, kMesi);
}

}  // namespace talven::editors
