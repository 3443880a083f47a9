/*
 * Turns statistics into TabellaStatistiche tables and renders them as aligned text or as CSV.
 * tabellaStatistiche and tabellaPeriodi build through Costruttore, which holds the table and the
 * language. Columns are declared first; then each row is pushed and its count cells are appended
 * to the last row, so every row must end with one cell per column. testoTabella measures widths
 * over the columns that are not data-only, while csvTabella writes them all. testoGiorno,
 * testoIngresso and testoPeriodo write dates, inputs and periods, and the summary line reuses
 * testoGiorno.
 */
#include "events/TabelleStatistiche.h"

#include <algorithm>

#include "events/CsvEventi.h"
#include "events/TestiStatistiche.h"
#include "events/ValoriEvento.h"
#include "text/Lingua.h"
#include "text/Orari.h"

namespace talven {

namespace {

// Kept in Raggruppamento's order, because nomeRaggruppamento and trovaRaggruppamento index it by
// the enum's value.
constexpr const char* kNomiRaggruppamenti[] = {"day",   "hour", "weekday",  "kind",
                                               "input", "user", "expansion"};

std::string numero(int64_t v) {
    std::string s;
    dettagli::aggiungiNumero(s, v);
    return s;
}

// g indexes both kNomiGiorni and kIdNomiGiorni, so callers pass 0 to 6, Monday first.
std::string nomeGiornoSettimana(int g, unsigned lingua) {
    return testoLingua(lingua, kNomiGiorni[size_t(g)], kIdNomiGiorni[size_t(g)]);
}

// Characters shown, not bytes: the names may hold accented letters.
size_t larghezza(std::string_view t) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "più", four bytes,
    // has width 3.
    return size_t(
        std::count_if(t.begin(), t.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}

// Collects one table in one language. conteggi and conteggiPerTipo append to the row pushed last,
// so a row must be pushed before calling them.
struct Costruttore {
    TabellaStatistiche t;
    unsigned lingua;

    void colonna(const char* chiave, const TestoDoppio& titolo, bool numero = false,
                 bool soloDati = false) {
        // The heading is translated here, while the key stays the same in every language.
        t.colonne.push_back({chiave, testoStatistiche(titolo, lingua), numero, soloDati});
    }
    void conteggi(const ConteggioEventi& c) {
        t.righe.back().push_back(numero(c.eventi));
        t.righe.back().push_back(numero(c.allarmi));
    }
    void conteggiPerTipo(const GiornoStatistiche& g) {
        conteggi(g.conteggio);
        // One cell per kind in TipoEvento order, matching the kind columns added from kTipiEvento.
        for (int n : g.perTipo) t.righe.back().push_back(numero(n));
    }
};

}  // namespace

const char* nomeRaggruppamento(Raggruppamento r) {
    return kNomiRaggruppamenti[size_t(r)];
}

// Exact, case-sensitive match; r is left unchanged when no name matches.
bool trovaRaggruppamento(std::string_view nome, Raggruppamento& r) {
    for (size_t k = 0; k < std::size(kNomiRaggruppamenti); ++k)
        if (nome == kNomiRaggruppamenti[k]) {
            r = Raggruppamento(k);
            return true;
        }
    return false;
}

// Two digits each for day, month and year: day 5, month 3, year 24 gives 05/03/24.
std::string testoGiorno(int giorno) {
    const DataCalendario d = dataDelGiorno(giorno);
    std::string s;
    dettagli::aggiungiDueCifre(s, d.giorno);
    s += '/';
    dettagli::aggiungiDueCifre(s, d.mese);
    s += '/';
    dettagli::aggiungiDueCifre(s, d.anno);
    return s;
}

std::string testoIngresso(const IngressoEvento& i) {
    // With bit 15 clear this is a panel line, written as its number. With it set, the low byte is
    // the expansion and bits 8 to 14 are the line, both counted from 0, so 0x8102 is written 3/2.
    if (!(i.linea & 0x8000)) return numero(i.linea);
    return numero((i.linea & 0xFF) + 1) + "/" + numero(((i.linea >> 8) & 0x7F) + 1);
}

std::string testoPeriodo(const BarraPeriodo& b, Periodo p) {
    const DataCalendario d = dataDelGiorno(b.da);
    std::string s;
    switch (p) {
        case Periodo::Giorno:
        // A week is named by the date of its first day.
        case Periodo::Settimana:
            return testoGiorno(b.da);
        case Periodo::Mese:
            dettagli::aggiungiDueCifre(s, d.mese);
            s += '/';
            dettagli::aggiungiDueCifre(s, d.anno);
            return s;
        case Periodo::Anno:
            // The year is kept as an offset from 2000.
            return numero(2000 + d.anno);
    }
    return s;
}

TabellaStatistiche tabellaPeriodi(const PeriodiEventi& p, unsigned lingua) {
    // Both tables are in Periodo's order and indexed by p.periodo.
    static constexpr const TestoDoppio* kTitoli[] = {&stat::kPerGiorno, &stat::kPerSettimana,
                                                     &stat::kPerMese, &stat::kPerAnno};
    static constexpr const TestoDoppio* kColonne[] = {&stat::kData, &stat::kSettimanaDal,
                                                      &stat::kMese, &stat::kAnno};
    Costruttore c{{}, lingua};
    c.t.titolo = testoStatistiche(*kTitoli[size_t(p.periodo)], lingua);
    c.colonna("period", *kColonne[size_t(p.periodo)]);
    c.colonna("events", stat::kEventi, true);
    c.colonna("alarms", stat::kAllarmi, true);
    for (const DefTipoEvento& d : kTipiEvento) c.colonna(d.chiave, d.nome, true, true);
    for (const BarraPeriodo& b : p.barre) {
        // Continuous bars include empty periods so the chart shows gaps; the table lists only the
        // periods with events.
        if (b.conteggio.eventi == 0) continue;
        c.t.righe.push_back({testoPeriodo(b, p.periodo)});
        c.conteggi(b.conteggio);
        for (int n : b.perTipo) c.t.righe.back().push_back(numero(n));
    }
    return std::move(c.t);
}

TabellaStatistiche tabellaStatistiche(const StatisticheEventi& s, Raggruppamento r,
                                      unsigned lingua) {
    Costruttore c{{}, lingua};
    auto& righe = c.t.righe;
    switch (r) {
        case Raggruppamento::Giorno:
            c.t.titolo = testoStatistiche(stat::kPerGiorno, lingua);
            c.colonna("date", stat::kData);
            c.colonna("weekday", stat::kGiorno);
            c.colonna("events", stat::kEventi, true);
            c.colonna("alarms", stat::kAllarmi, true);
            for (const DefTipoEvento& d : kTipiEvento) c.colonna(d.chiave, d.nome, true, true);
            for (const GiornoStatistiche& g : s.perGiorno) {
                // Two text cells, then the counts and one cell per kind from conteggiPerTipo.
                righe.push_back({testoGiorno(g.giorno),
                                 nomeGiornoSettimana(giornoSettimanaDelGiorno(g.giorno), lingua)});
                c.conteggiPerTipo(g);
            }
            if (s.senzaData.conteggio.eventi > 0) {
                // The weekday cell stays empty so the row keeps one cell per column.
                righe.push_back({testoStatistiche(stat::kSenzaData, lingua), ""});
                c.conteggiPerTipo(s.senzaData);
            }
            break;
        case Raggruppamento::Ora:
            c.t.titolo = testoStatistiche(stat::kPerOra, lingua);
            c.colonna("hour", stat::kOra, true);
            c.colonna("events", stat::kEventi, true);
            c.colonna("alarms", stat::kAllarmi, true);
            c.colonna("other", stat::kAltriEventi, true);
            for (int h = 0; h < 24; ++h) {
                righe.push_back({numero(h)});
                c.conteggi(s.perOra[size_t(h)]);
                // The third count column holds the events that are not alarms.
                righe.back().push_back(numero(s.perOra[size_t(h)].altri()));
            }
            if (s.senzaOra.eventi > 0) {
                // This text lands in a numeric column; testoTabella aligns it left because it is
                // not all digits.
                righe.push_back({testoStatistiche(stat::kSenzaOra, lingua)});
                c.conteggi(s.senzaOra);
                righe.back().push_back(numero(s.senzaOra.altri()));
            }
            break;
        case Raggruppamento::GiornoSettimana:
            c.t.titolo = testoStatistiche(stat::kPerGiornoSettimana, lingua);
            c.colonna("weekday", stat::kGiorno);
            c.colonna("events", stat::kEventi, true);
            c.colonna("alarms", stat::kAllarmi, true);
            for (int g = 0; g < 7; ++g) {
                righe.push_back({nomeGiornoSettimana(g, lingua)});
                c.conteggi(s.perGiornoSettimana[size_t(g)]);
            }
            break;
        case Raggruppamento::Tipo:
            c.t.titolo = testoStatistiche(stat::kPerTipo, lingua);
            c.colonna("kind", stat::kTipo);
            c.colonna("name", stat::kNome);
            c.colonna("events", stat::kEventi, true);
            c.colonna("alarms", stat::kAllarmi, true);
            for (const DefTipoEvento& d : kTipiEvento) {
                // Rows follow kTipiEvento, and each kind's count is fetched by its tipo, not by
                // its position.
                righe.push_back({d.chiave, testoStatistiche(d.nome, lingua)});
                c.conteggi(s.perTipo[size_t(d.tipo)]);
            }
            break;
        case Raggruppamento::Ingresso:
            c.t.titolo = testoStatistiche(stat::kPerIngresso, lingua);
            c.colonna("input", stat::kIngresso);
            c.colonna("name", stat::kNome);
            // Alarms come before events, the order perIngresso is sorted by.
            c.colonna("alarms", stat::kAllarmi, true);
            c.colonna("events", stat::kEventi, true);
            for (const IngressoStatistiche& i : s.perIngresso)
                righe.push_back({testoIngresso(i.ingresso), i.nome, numero(i.conteggio.allarmi),
                                 numero(i.conteggio.eventi)});
            break;
        case Raggruppamento::Utente:
            c.t.titolo = testoStatistiche(stat::kPerUtente, lingua);
            c.colonna("user", stat::kUtente, true);
            c.colonna("name", stat::kNome);
            c.colonna("operations", stat::kOperazioni, true);
            for (const UtenteStatistiche& u : s.perUtente)
                righe.push_back({numero(u.utente), u.nome, numero(u.operazioni)});
            break;
        case Raggruppamento::Espansione:
            c.t.titolo = testoStatistiche(stat::kPerEspansione, lingua);
            c.colonna("expansion", stat::kEspansione, true);
            c.colonna("events", stat::kEventi, true);
            c.colonna("alarms", stat::kAllarmi, true);
            for (const EspansioneStatistiche& e : s.perEspansione) {
                righe.push_back({numero(e.espansione)});
                c.conteggi(e.conteggio);
            }
            break;
    }
    return std::move(c.t);
}

// A column's width is the widest of its heading and cells in shown characters: with a 6-character
// heading and counts of at most 3 digits, each count is padded to 6 on the left.
std::string testoTabella(const TabellaStatistiche& t) {
    std::vector<size_t> colonne;
    for (size_t k = 0; k < t.colonne.size(); ++k)
        if (!t.colonne[k].soloDati) colonne.push_back(k);
    std::vector<size_t> larghe(t.colonne.size(), 0);
    for (size_t k : colonne) {
        larghe[k] = larghezza(t.colonne[k].titolo);
        for (const auto& riga : t.righe) larghe[k] = std::max(larghe[k], larghezza(riga[k]));
    }
    std::string out;
    // cella gives the text of column k for the row being written, so one routine lays out both the
    // heading and the data rows.
    auto scriviRiga = [&](auto cella) {
        std::string linea;
        for (size_t n = 0; n < colonne.size(); ++n) {
            const size_t k = colonne[n];
            const std::string& testo = cella(k);
            const std::string spazi(larghe[k] - larghezza(testo), ' ');
            if (n > 0) linea += "  ";
            // A numeric column right-aligns its heading, recognised by address, and every
            // all-digit cell, empty ones included; any other text stays on the left.
            const bool destra =
                t.colonne[k].numero && (&testo == &t.colonne[k].titolo ||
                                        testo.find_first_not_of("0123456789") == std::string::npos);
            linea += destra ? spazi + testo : testo + spazi;
        }
        // Left-aligned cells leave trailing padding, which is cut from each line.
        linea.erase(linea.find_last_not_of(' ') + 1);
        out += linea;
        out += '\n';
    };
    scriviRiga([&](size_t k) -> const std::string& { return t.colonne[k].titolo; });
    for (const auto& riga : t.righe)
        scriviRiga([&](size_t k) -> const std::string& { return riga[k]; });
    return out;
}

// Data-only columns are included; each field goes through campoCsv and rows end with CRLF, as RFC
// 4180 has them.
std::string csvTabella(const TabellaStatistiche& t) {
    std::string out;
    auto scriviRiga = [&](auto cella) {
        for (size_t k = 0; k < t.colonne.size(); ++k) {
            if (k > 0) out += ',';
            out += campoCsv(cella(k));
        }
        out += "\r\n";
    };
    scriviRiga([&](size_t k) { return t.colonne[k].titolo; });
    for (const auto& riga : t.righe) scriviRiga([&](size_t k) { return riga[k]; });
    return out;
}

// Sections are separated by three spaces. The period takes the first and last entries of
// perGiorno, which calcolaStatistiche leaves in calendar order.
std::string testoRiepilogo(const StatisticheEventi& s, unsigned lingua) {
    std::string r = testoStatistiche(stat::kEventi, lingua) + ": " + numero(s.totale.eventi);
    r += "   " + testoStatistiche(stat::kAllarmi, lingua) + ": " + numero(s.totale.allarmi);
    if (!s.perGiorno.empty()) {
        r += "   " + testoStatistiche(stat::kPeriodo, lingua) + ": " +
             testoGiorno(s.perGiorno.front().giorno) + " - " +
             testoGiorno(s.perGiorno.back().giorno);
    }
    if (s.senzaData.conteggio.eventi > 0)
        r += "   " + testoStatistiche(stat::kSenzaData, lingua) + ": " +
             numero(s.senzaData.conteggio.eventi);
    if (s.areeVuote > 0)
        r += "   " + testoStatistiche(stat::kAreeVuote, lingua) + ": " + numero(s.areeVuote);
    return r;
}

}  // namespace talven
