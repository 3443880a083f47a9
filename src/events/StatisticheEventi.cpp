/*
 * Counts the event records of a document in one pass into a StatisticheEventi, groups its days
 * into chart bars, and turns a bar back into selection criteria. calcolaStatistiche fills the
 * per-day, per-hour, per-weekday, per-kind, per-input, per-user and per-expansion counts. It then
 * sorts the inputs and users and names them through the shared nomeStatistiche lookup.
 * periodiEventi needs perGiorno in calendar order, which calcolaStatistiche leaves it in, and
 * walks weeks, months and years with inizioPeriodo, periodoSeguente and barraVuota. Days count
 * from 1 January 2000 and bars stay within 0..kUltimoGiorno.
 */
#include "events/StatisticheEventi.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "text/TestoEsterno.h"

namespace talven {

namespace {

// Days from 1 January 2000 to 31 December 2099: the years an event record can hold.
constexpr int kUltimoGiorno = 36524;

void conta(ConteggioEventi& c, bool allarme) {
    ++c.eventi;
    if (allarme) ++c.allarmi;
}

// Looks up entry `voce` of a table of fixed-length name fields, bounded by the number of whole
// entries: with 160 bytes of 16-byte names, entries 0 to 9 exist, and 10 or a negative index gives
// an empty name.
std::string nomeStatistiche(const std::vector<uint8_t>& tabella, int64_t voce, size_t lunghezza) {
    if (voce < 0 || size_t(voce) >= tabella.size() / lunghezza) return {};
    std::string n = testoVisibileDaCampo(tabella.data() + size_t(voce) * lunghezza, lunghezza);
    // Trims trailing then leading spaces; an all-space entry ends up empty, and the question-mark
    // check below then also returns empty for it.
    n.erase(n.find_last_not_of(' ') + 1);
    n.erase(0, n.find_first_not_of(' ') == std::string::npos ? n.size() : n.find_first_not_of(' '));
    // A name the panel never had programmed is its fill of question marks.
    if (n.find_first_not_of('?') == std::string::npos) return {};
    return n;
}

// The first day of the period holding `giorno`: the day itself, the Monday of its week, or the 1st
// of its month or of January. A week can begin before day 0, and barraVuota clamps that negative
// start.
int inizioPeriodo(int giorno, Periodo p) {
    switch (p) {
        case Periodo::Giorno:
            return giorno;
        case Periodo::Settimana:
            return giorno - giornoSettimanaDelGiorno(giorno);
        case Periodo::Mese: {
            DataCalendario d = dataDelGiorno(giorno);
            d.giorno = 1;
            return numeroDelGiorno(d);
        }
        case Periodo::Anno: {
            DataCalendario d = dataDelGiorno(giorno);
            d.giorno = 1, d.mese = 1;
            return numeroDelGiorno(d);
        }
    }
    return giorno;
}

// The first day of the period after the one starting on `inizio`.
int periodoSeguente(int inizio, Periodo p) {
    switch (p) {
        case Periodo::Giorno:
            return inizio + 1;
        case Periodo::Settimana:
            return inizio + 7;
        case Periodo::Mese: {
            DataCalendario d = dataDelGiorno(inizio);
            // December rolls over to January of the next year.
            if (++d.mese > 12) d.mese = 1, ++d.anno;
            return numeroDelGiorno(d);
        }
        case Periodo::Anno: {
            DataCalendario d = dataDelGiorno(inizio);
            ++d.anno;
            return numeroDelGiorno(d);
        }
    }
    return inizio + 1;
}

// A bar with no counts covering one period. Its first day is clamped to 0 for a week begun before
// 1 January 2000, and its last to kUltimoGiorno, so the final year ends on 31 December 2099.
BarraPeriodo barraVuota(int inizio, Periodo p) {
    BarraPeriodo b;
    b.da = std::max(inizio, 0);
    b.a = std::min(periodoSeguente(inizio, p) - 1, kUltimoGiorno);
    return b;
}

}  // namespace

std::string nomeIngressoStatistiche(const DocumentoEventi& doc, int slot) {
    // No names were read, so every slot is unnamed.
    if (doc.numeroNomiIngressi == 0) return {};
    return nomeStatistiche(doc.nomiIngressi, slot, kLunghezzaNomeIngresso);
}

std::string nomeUtenteStatistiche(const DocumentoEventi& doc, uint32_t utente) {
    // Users are numbered from 1 and name entry 0 belongs to user 1; user 0 has no name.
    if (doc.numeroNomiUtenti == 0 || utente == 0) return {};
    return nomeStatistiche(doc.nomiUtenti, int64_t(utente) - 1, kLunghezzaNomeUtente);
}

StatisticheEventi calcolaStatistiche(const DocumentoEventi& doc, const ListaEventi* lista) {
    StatisticheEventi s;
    // Where each day of the calendar sits in perGiorno (-1: not yet), so a memory of tens of
    // thousands of events is counted in one pass without a search per event.
    std::vector<int> posizioneGiorno(kUltimoGiorno + 1, -1);
    // Keyed by bit 15 of the line (the expansion form testoIngresso writes as E/L) and then the
    // slot, so the map puts panel lines first, then goes by slot; the stable sort below keeps that
    // order for equal counts.
    std::map<std::tuple<bool, int>, IngressoStatistiche> ingressi;
    std::map<uint32_t, int> utenti;
    std::map<int, ConteggioEventi> espansioni;

    // Never reads past kMassimoEventi records, whatever count the document holds.
    const int n = std::min<int>(doc.numeroEventi, kMassimoEventi);
    for (int i = 0; i < n; ++i) {
        if (lista && !lista->selezionato(i)) continue;
        const CampiEvento e = scompattaEvento(doc.eventi[size_t(i)]);
        // A record holding no event is counted only when the list shows it or there is no list.
        if (!eventoPresente(e)) {
            ++s.areeVuote;
            continue;
        }
        const bool allarme = eventoAllarme(e.codice);
        const auto tipo = size_t(tipoEvento(e.codice));
        conta(s.totale, allarme);
        conta(s.perTipo[tipo], allarme);
        conta(s.perGiornoSettimana[e.giornoSettimana], allarme);
        // An hour above 23 goes to senzaOra instead of indexing past perOra.
        conta(e.ora < 24 ? s.perOra[e.ora] : s.senzaOra, allarme);
        GiornoStatistiche* gs = &s.senzaData;
        // A date that is no calendar day leaves the event in senzaData. A day's first event
        // appends its entry and records its position, so later events of that day find it
        // directly.
        if (const auto g = giornoDelCalendario(e)) {
            int& pos = posizioneGiorno[size_t(*g)];
            if (pos < 0) {
                pos = int(s.perGiorno.size());
                s.perGiorno.push_back({*g, {}, {}});
            }
            gs = &s.perGiorno[size_t(pos)];
        }
        conta(gs->conteggio, allarme);
        ++gs->perTipo[tipo];
        if (const auto ingresso = ingressoEvento(e)) {
            auto& is = ingressi[{(ingresso->linea & 0x8000) != 0, ingresso->slot}];
            // The last event seen for an input decides the IngressoEvento it is shown with.
            is.ingresso = *ingresso;
            conta(is.conteggio, allarme);
        }
        if (const auto utente = utenteEvento(e)) ++utenti[*utente];
        if (const auto espansione = espansioneEvento(e)) conta(espansioni[*espansione], allarme);
    }

    // perGiorno was filled in first-seen order; periodiEventi and testoRiepilogo rely on calendar
    // order.
    std::sort(s.perGiorno.begin(), s.perGiorno.end(),
              [](const auto& a, const auto& b) { return a.giorno < b.giorno; });
    for (auto& [chiave, is] : ingressi) {
        is.nome = nomeIngressoStatistiche(doc, is.ingresso.slot);
        s.perIngresso.push_back(std::move(is));
    }
    // Stable: equal counts stay in line order.
    std::stable_sort(s.perIngresso.begin(), s.perIngresso.end(), [](const auto& a, const auto& b) {
        return std::tie(a.conteggio.allarmi, a.conteggio.eventi) >
               std::tie(b.conteggio.allarmi, b.conteggio.eventi);
    });
    // The map yields users in id order, which the stable sort keeps among equal operation counts.
    for (const auto& [utente, operazioni] : utenti)
        s.perUtente.push_back({utente, nomeUtenteStatistiche(doc, utente), operazioni});
    std::stable_sort(s.perUtente.begin(), s.perUtente.end(),
                     [](const auto& a, const auto& b) { return a.operazioni > b.operazioni; });
    for (const auto& [espansione, c] : espansioni) s.perEspansione.push_back({espansione, c});
    return s;
}

// Tries day, week, month and year in turn and takes the first whose bars with events number at
// most massimoBarre. Year is taken regardless, so a non-empty perGiorno always gives bars.
// Example: events on 200 distinct days with 124 allowed skip days and use weeks if they fall in at
// most 124 weeks.
PeriodiEventi periodiEventi(const StatisticheEventi& s, int massimoBarre) {
    PeriodiEventi r;
    if (s.perGiorno.empty()) return r;
    // A limit below 1 is treated as 1.
    massimoBarre = std::max(massimoBarre, 1);
    for (Periodo p : {Periodo::Giorno, Periodo::Settimana, Periodo::Mese, Periodo::Anno}) {
        // The periods with events, each with its counts.
        std::vector<BarraPeriodo> piene;
        for (const GiornoStatistiche& g : s.perGiorno) {
            const int inizio = inizioPeriodo(g.giorno, p);
            // perGiorno is sorted, so the days of one period are adjacent; a new bar starts when
            // the clamped first day changes, the same clamp barraVuota applies.
            if (piene.empty() || piene.back().da != std::max(inizio, 0))
                piene.push_back(barraVuota(inizio, p));
            BarraPeriodo& b = piene.back();
            b.conteggio.eventi += g.conteggio.eventi;
            b.conteggio.allarmi += g.conteggio.allarmi;
            for (size_t t = 0; t < b.perTipo.size(); ++t) b.perTipo[t] += g.perTipo[t];
        }
        if (int(piene.size()) > massimoBarre && p != Periodo::Anno) continue;
        r.periodo = p;
        // Every period from the first to the last, when they are few enough.
        std::vector<BarraPeriodo> tutte;
        const int ultimo = piene.back().da;
        // Stops after at most massimoBarre + 1 bars, just enough to tell that the span is too
        // long.
        for (int inizio = inizioPeriodo(piene.front().da, p); int(tutte.size()) <= massimoBarre;
             inizio = periodoSeguente(inizio, p)) {
            tutte.push_back(barraVuota(inizio, p));
            if (tutte.back().da >= ultimo) break;
        }
        if (int(tutte.size()) <= massimoBarre) {
            size_t k = 0;
            for (BarraPeriodo& b : tutte)
                if (k < piene.size() && piene[k].da == b.da) b = piene[k++];
            r.barre = std::move(tutte);
        } else {
            // Too many periods lie between the first and the last, so only periods with events
            // become bars and continui tells the caller they have gaps.
            r.continui = false;
            r.barre = std::move(piene);
        }
        return r;
    }
    return r;
}

CriteriSelezione criteriPeriodo(const CriteriSelezione& criteri, const BarraPeriodo& barra) {
    CriteriSelezione c = criteri;
    // Days are clamped into the calendar before becoming dates. The year is stored as its offset
    // from 2000, the same value testoPeriodo adds 2000 to.
    const DataCalendario da = dataDelGiorno(std::clamp(barra.da, 0, kUltimoGiorno));
    const DataCalendario a = dataDelGiorno(std::clamp(barra.a, 0, kUltimoGiorno));
    c.giornoDa = uint8_t(da.giorno), c.meseDa = uint8_t(da.mese), c.annoDa = uint8_t(da.anno);
    c.giornoA = uint8_t(a.giorno), c.meseA = uint8_t(a.mese), c.annoA = uint8_t(a.anno);
    return c;
}

}  // namespace talven
