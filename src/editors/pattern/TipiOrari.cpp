// Times and dates: a time of day (10-minute steps or minutes), a time of the week (with its
// sunrise/sunset flag where an output timer has one), a day of the month, a month and a date.

#include <array>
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
constexpr Didascalia kNonEseguireMai{"non eseguire mai", 390};
constexpr Didascalia kEseguiSempre{"esegui sempre", 798};
constexpr const char* kEffemeridi = "effemeridi";
// The sunrise/sunset flag (bit 13 of the action word) in the value of a time with its action
// word: the time is the low 16 bits.
constexpr uint32_t kBitEffemeridi = 0x2000u << 16;
constexpr unsigned kMinutiGiorno = 1440;

std::string hhmm(unsigned ore, unsigned minuti) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u:%02u", ore, minuti);
    return buf;
}

// "H:M" (or "H.M") as hours 0..23 and minutes 0..`minutiMassimi`; the range message of the part
// that is out.
struct OraDigitata {
    unsigned ore = 0, minuti = 0;
    std::string errore;
};
OraDigitata leggiOra(std::string_view t, int64_t minutiMassimi = 59) {
    OraDigitata r;
    size_t sep = t.find_first_of(":.");
    auto ore = interoDigitato(t.substr(0, sep));
    auto minuti = sep == std::string_view::npos ? std::optional<int64_t>(0)
                                                : interoDigitato(t.substr(sep + 1));
    if (!ore || *ore < 0 || *ore > 23)
        r.errore = messaggioIntervallo(0, 23);
    else if (!minuti || *minuti < 0 || *minuti > minutiMassimi)
        r.errore = messaggioIntervallo(0, minutiMassimi);
    else {
        r.ore = unsigned(*ore);
        r.minuti = unsigned(*minuti);
    }
    return r;
}

// A time of day stored as steps of `passo` minutes; `nessuno` (if not negative) is "no time",
// shown and typed as an empty text. The time as typed stays in the value's text.
class Ora : public TipoNumerico {
  public:
    Ora(unsigned passo, int64_t nessuno, int64_t minutiMassimi)
        : passo_(passo), nessuno_(nessuno), minutiMassimi_(minutiMassimi) {}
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
        OraDigitata o = leggiOra(t, minutiMassimi_);
        if (!o.errore.empty()) return valoreNonValido(t, o.errore);
        v.numero = (o.ore * 60 + o.minuti) / passo_;
        v.testo = hhmm(o.ore, o.minuti);
        return v;
    }

  private:
    unsigned passo_;
    int64_t nessuno_;
    int64_t minutiMassimi_;
};

// What a text of a time of the week begins with: the entry of the day list and the rest.
struct GiornoLetto {
    int64_t codice = -1;
    std::string resto;
};

// A time of the week: day × 1440 + hours × 60 + minutes, 0xFFFF = none; with "every day", bit
// 15 set and the time in the low 15 bits. A value no entry of the day list stands for shows no
// day and is kept. Kinds that carry more than the time keep it above bit 15 (orario()).
class OrarioSettimana : public TipoNumerico {
  public:
    explicit OrarioSettimana(FineSettimana fine) : fine_(fine) {}
    std::string_view controllo() const override { return "orarioSettimana"; }

    static constexpr int64_t kNessuno = 7;
    static constexpr int64_t kOgniGiorno = 8;

    // The day list: the seven days, then "DISATTIVATO" or "non eseguire mai" (code 7), and
    // "esegui sempre" (code 8).
    std::vector<VoceMostrata> voci(const Contesto&) const override {
        std::vector<VoceMostrata> r;
        for (int64_t g = 0; g < int64_t(kNomiGiorni.size()); ++g) r.push_back({g, nomeVoce(g)});
        r.push_back({kNessuno, nomeVoce(kNessuno)});
        if (fine_ == FineSettimana::EseguiSempre) r.push_back({kOgniGiorno, nomeVoce(kOgniGiorno)});
        return r;
    }
    // The day entry of a value, or nothing for a value the list cannot show.
    std::optional<int64_t> codiceMostrato(const Valore& v, const Contesto&) const override {
        if (!v.valido) return std::nullopt;
        return giornoDi(orario(v));
    }
    std::string testo(const Valore& v, const Contesto&) const override {
        if (!v.valido) return v.testo;
        auto giorno = giornoDi(orario(v));
        // A value no entry can show, kept as it is.
        if (!giorno) return std::string(1, '#') + std::to_string(v.numero);
        if (giorno == kNessuno) return nomeVoce(kNessuno);
        unsigned minuti = minutiDi(orario(v));
        return nomeVoce(*giorno) + " " + hhmm(minuti / 60, minuti % 60);
    }
    Valore daTesto(std::string_view t, const Contesto&) const override {
        Valore v;
        if (auto n = numeroGrezzo(t)) {
            v.numero = *n;
            return v;
        }
        if (minuscolo(t).starts_with('#'))
            return valoreNonValido(t, messaggioIntervallo(0, massimo()));
        GiornoLetto g = leggiGiorno(t);
        if (g.codice == kNessuno) {
            v.numero = kOrarioNonProgrammato;
            return v;
        }
        if (g.codice < 0) return valoreNonValido(t, formeAmmesse());
        OraDigitata o = leggiOra(g.resto);
        if (!o.errore.empty()) return valoreNonValido(t, o.errore);
        v.numero = base(g.codice) + o.ore * 60 + o.minuti;
        return v;
    }

  protected:
    static uint32_t orario(const Valore& v) { return uint32_t(v.numero) & 0xFFFF; }
    // The value's highest stored form, for "#n".
    virtual int64_t massimo() const { return 0xFFFF; }

    std::optional<int64_t> giornoDi(uint32_t n) const {
        if (n == kOrarioNonProgrammato) return kNessuno;
        if (n & kOrarioTuttiIGiorni) {
            if (fine_ == FineSettimana::EseguiSempre) return kOgniGiorno;
            return std::nullopt;
        }
        if (n / kMinutiGiorno >= kNomiGiorni.size()) return std::nullopt;
        return n / kMinutiGiorno;
    }
    static unsigned minutiDi(uint32_t n) {
        return (n & kOrarioTuttiIGiorni ? n & 0x7FFF : n) % kMinutiGiorno;
    }
    // The value of a day entry at 00:00.
    static int64_t base(int64_t codice) {
        return codice == kOgniGiorno ? kOrarioTuttiIGiorni : codice * kMinutiGiorno;
    }
    std::string nomeVoce(int64_t codice) const {
        if (codice == kNessuno)
            return fine_ == FineSettimana::Disattivato ? kDisattivato : kNonEseguireMai.testo();
        if (codice == kOgniGiorno) return kEseguiSempre.testo();
        return testoLingua(kNomiGiorni[size_t(codice)], kIdNomiGiorni[size_t(codice)]);
    }
    // "#n": a stored value as it is.
    std::optional<int64_t> numeroGrezzo(std::string_view t) const {
        std::string s = minuscolo(t);
        if (s.empty() || s[0] != '#') return std::nullopt;
        auto n = interoDigitato(s.substr(1));
        if (!n || *n < 0 || *n > massimo()) return std::nullopt;
        return n;
    }
    // The day list's entry the text begins with, in the current language or in Italian, full
    // or short ("Lu"); "non programmato" as the listings write it is no time too.
    GiornoLetto leggiGiorno(std::string_view t) const {
        std::string s = minuscolo(t);
        GiornoLetto r;
        auto prefisso = [&](std::string_view p, int64_t codice) {
            std::string q = minuscolo(p);
            if (r.codice >= 0 || q.empty() || s.rfind(q, 0) != 0) return;
            r.codice = codice;
            r.resto = s.substr(q.size());
        };
        for (std::string_view nessuno :
             {std::string_view(kDisattivato), std::string_view(kNonEseguireMai.italiano),
              std::string_view("non programmato")})
            prefisso(nessuno, kNessuno);
        prefisso(kNonEseguireMai.testo(), kNessuno);
        if (fine_ == FineSettimana::EseguiSempre) {
            prefisso(kEseguiSempre.italiano, kOgniGiorno);
            prefisso(kEseguiSempre.testo(), kOgniGiorno);
            prefisso("tutti i giorni", kOgniGiorno);
        }
        for (size_t g = 0; g < kNomiGiorni.size(); ++g) {
            prefisso(testoLingua(kNomiGiorni[g], kIdNomiGiorni[g]), int64_t(g));
            prefisso(kNomiGiorni[g], int64_t(g));
        }
        for (size_t g = 0; g < kNomiGiorni.size(); ++g) prefisso(kGiorniBrevi[g], int64_t(g));
        return r;
    }
    std::string formeAmmesse() const {
        std::string r = "Scrivere il giorno e l'ora (\"Lu 07:15\", \"luned\u00ec 07:15\")";
        if (fine_ == FineSettimana::EseguiSempre)
            return r + ", \"esegui sempre 07:15\" o \"non eseguire mai\"";
        return r + " o \"" + nomeVoce(kNessuno) + "\"";
    }

    FineSettimana fine_;
};

// A time of the week with the sunrise/sunset flag of the action word after it (bit 29 of the
// value): with the flag the time is 0:00 and the text names no time.
class OrarioEffemeridi : public OrarioSettimana {
  public:
    OrarioEffemeridi() : OrarioSettimana(FineSettimana::EseguiSempre) {}
    std::string_view controllo() const override { return "orarioEffemeridi"; }

    std::string testo(const Valore& v, const Contesto& c) const override {
        auto giorno = codiceMostrato(v, c);
        if (!giorno || *giorno == kNessuno || !(v.numero & kBitEffemeridi))
            return OrarioSettimana::testo(v, c);
        return nomeVoce(*giorno) + " " + kEffemeridi;
    }
    Valore daTesto(std::string_view t, const Contesto& c) const override {
        std::string s = minuscolo(t);
        const std::string coda = std::string(" ") + kEffemeridi;
        if (s.size() > coda.size() && s.compare(s.size() - coda.size(), coda.size(), coda) == 0) {
            GiornoLetto g = leggiGiorno(s.substr(0, s.size() - coda.size()));
            if (g.codice >= 0 && g.codice != kNessuno && g.resto.empty()) {
                Valore v;
                v.numero = base(g.codice) | kBitEffemeridi;
                return v;
            }
        }
        return OrarioSettimana::daTesto(t, c);
    }
    // "non eseguire mai" clears the flag; with the flag the time is stored as 0:00.
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto& c) const override {
        uint32_t n = uint32_t(v.numero);
        auto giorno = codiceMostrato(v, c);
        if (giorno == kNessuno)
            n = kOrarioNonProgrammato;
        else if (giorno && (n & kBitEffemeridi))
            n = uint32_t(base(*giorno)) | kBitEffemeridi;
        img.scrivi(p, i, n);
    }

  protected:
    int64_t massimo() const override { return 0xFFFF | kBitEffemeridi; }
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
constexpr uint32_t kMeseNessuno = 255;

// A date of two bytes, held as day | month << 8 whatever the stored order; month 255 is
// "DISATTIVATO".
class Data : public TipoCampo {
  public:
    Data(bool mesePrima, int64_t giornoMinimo)
        : mesePrima_(mesePrima), giornoMinimo_(giornoMinimo) {}
    std::string_view controllo() const override { return "data"; }

    static uint32_t giorno(const Valore& v) { return uint32_t(v.numero) & 0xFF; }
    static uint32_t mese(const Valore& v) { return (uint32_t(v.numero) >> 8) & 0xFF; }
    int64_t nessuna() const { return giornoMinimo_ | (kMeseNessuno << 8); }

    Valore carica(const Immagine& img, const Posizione& p, int i, const Contesto&) const override {
        uint32_t w = img.leggi(p, i);
        uint32_t primo = w & 0xFF, secondo = (w >> 8) & 0xFF;
        uint32_t g = mesePrima_ ? secondo : primo, m = mesePrima_ ? primo : secondo;
        Valore v;
        v.numero = g == 255 || m == kMeseNessuno ? nessuna() : int64_t(g | m << 8);
        return v;
    }
    void memorizza(const Immagine& img, const Posizione& p, int i, const Valore& v,
                   const Contesto&) const override {
        uint32_t g = giorno(v), m = mese(v);
        if (m == kMeseNessuno || (giornoMinimo_ == 0 && g == 0)) g = m = 255;
        img.scrivi(p, i, mesePrima_ ? (m | g << 8) : (g | m << 8));
    }
    std::optional<std::string> errore(const Valore& v, const Contesto&) const override {
        if (!v.valido) return v.errore;
        if (mese(v) != kMeseNessuno && (giorno(v) < giornoMinimo_ || giorno(v) > 31))
            return messaggioIntervallo(giornoMinimo_, 31);
        return std::nullopt;
    }

    std::vector<VoceMostrata> voci(const Contesto& c) const override {
        return vociMostrate(kMesi, -1, c.pannello);
    }
    // The month entry, or nothing for a month outside the list.
    std::optional<int64_t> codiceMostrato(const Valore& v, const Contesto& c) const override {
        if (!v.valido) return std::nullopt;
        for (const VoceMostrata& m : voci(c))
            if (m.codice == mese(v)) return m.codice;
        return std::nullopt;
    }
    std::string testo(const Valore& v, const Contesto& c) const override {
        if (!v.valido) return v.testo;
        if (mese(v) == kMeseNessuno) return kDisattivato;
        char giorno[8];
        std::snprintf(giorno, sizeof giorno, "%02u ", this->giorno(v));
        for (const VoceMostrata& m : voci(c))
            if (m.codice == mese(v)) return giorno + m.testo;
        return giorno + std::string("#") + std::to_string(mese(v));
    }
    // "3 Settembre", "03 settembre", "3/9", "3 #13", "DISATTIVATO" (or "non programmato").
    Valore daTesto(std::string_view t, const Contesto&) const override {
        std::string s = minuscolo(t);
        Valore v;
        if (s.empty() || s == minuscolo(kDisattivato) || s == "non programmato") {
            v.numero = nessuna();
            return v;
        }
        size_t sep = s.find_first_of(" /.-");
        std::string ammesse = "Scrivere il giorno e il mese (\"3 Settembre\", \"3/9\") o \"" +
                              std::string(kDisattivato) + "\"";
        if (sep == std::string::npos) return valoreNonValido(t, ammesse);
        auto g = interoDigitato(s.substr(0, sep));
        if (!g || *g < 0 || *g > 254)
            return valoreNonValido(t, messaggioIntervallo(giornoMinimo_, 31));
        std::string m = minuscolo(s.substr(sep + 1));
        if (m.empty()) return valoreNonValido(t, ammesse);
        std::optional<int64_t> codice;
        for (const VoceLista& voce : kMesi)
            if (voce.codice != int(kMeseNessuno) &&
                (m == minuscolo(voce.italiano) ||
                 m == minuscolo(testoLingua(voce.italiano, voce.idInglese))))
                codice = voce.codice;
        if (!codice) {
            auto n = interoDigitato(m[0] == '#' ? m.substr(1) : m);
            if (n && *n >= 0 && *n < int64_t(kMeseNessuno) &&
                (m[0] == '#' || (*n >= 1 && *n <= 12)))
                codice = *n;
        }
        if (!codice) return valoreNonValido(t, ammesse);
        v.numero = *g | *codice << 8;
        return v;
    }

  private:
    bool mesePrima_;
    int64_t giornoMinimo_;
};

}  // namespace

const std::array<VoceLista, 7> kGiorniSettimana{{
    {0, kNomiGiorni[0], kIdNomiGiorni[0]},
    {1, kNomiGiorni[1], kIdNomiGiorni[1]},
    {2, kNomiGiorni[2], kIdNomiGiorni[2]},
    {3, kNomiGiorni[3], kIdNomiGiorni[3]},
    {4, kNomiGiorni[4], kIdNomiGiorni[4]},
    {5, kNomiGiorni[5], kIdNomiGiorni[5]},
    {6, kNomiGiorni[6], kIdNomiGiorni[6]},
}};

DefCampo oraDieciMinuti(std::string chiave, Posizione pos, std::string didascalia, int id,
                        bool conNessuna, int minutiMassimi) {
    return campoDi(std::move(chiave),
                   std::make_shared<Ora>(10, conNessuna ? 255 : -1, minutiMassimi), pos,
                   std::move(didascalia), id);
}

DefCampo minutiGiorno(std::string chiave, Posizione pos, std::string didascalia, int id) {
    return campoDi(std::move(chiave), std::make_shared<Ora>(1, -1, 59), pos, std::move(didascalia),
                   id);
}

DefCampo orarioSettimana(std::string chiave, Posizione pos, std::string didascalia, int id,
                         FineSettimana fine) {
    return campoDi(std::move(chiave), std::make_shared<OrarioSettimana>(fine), pos,
                   std::move(didascalia), id);
}

DefCampo orarioSettimana(std::string chiave, Posizione pos, std::string didascalia, int id,
                         bool ogniGiorno) {
    return orarioSettimana(std::move(chiave), pos, std::move(didascalia), id,
                           ogniGiorno ? FineSettimana::EseguiSempre : FineSettimana::Disattivato);
}

DefCampo orarioEffemeridi(std::string chiave, Posizione orario, std::string didascalia, int id) {
    // The time's u16 and the action word after it, as one little-endian u32: the time in the
    // low half, the flag at bit 13 of the high half.
    Posizione p = at(orario.offset, 4, orario.passo).in(orario.area).bits(0xFFFF | kBitEffemeridi);
    return campoDi(std::move(chiave), std::make_shared<OrarioEffemeridi>(), p,
                   std::move(didascalia), id);
}

DefCampo giornoMese(std::string chiave, Posizione pos, std::string didascalia, int id, int minimo) {
    return campoDi(std::move(chiave), std::make_shared<GiornoMese>(minimo), pos,
                   std::move(didascalia), id);
}

DefCampo mese(std::string chiave, Posizione pos, std::string didascalia, int id,
              bool conDisattivato) {
    std::span<const VoceLista> voci(kMesi);
    return lista(std::move(chiave), pos, std::move(didascalia), id,
                 conDisattivato ? voci : voci.first(12));
}

DefCampo data(std::string chiave, Posizione pos, std::string didascalia, int id, bool mesePrima,
              int giornoMinimo) {
    return campoDi(std::move(chiave), std::make_shared<Data>(mesePrima, giornoMinimo), pos,
                   std::move(didascalia), id);
}

}  // namespace talven::editors
