/*
 * Lays out the event printout. intestazioneStampa builds the header from a title and a DataOra,
 * and impaginaEventi feeds that header, a blank line, then the compact description of each
 * selected record into an Impaginatore, whose chiudi returns the pages.
 */
#include "events/StampaEventi.h"

#include <algorithm>

#include "events/DettagliEvento.h"
#include "events/ValoriEvento.h"

namespace talven {

std::string intestazioneStampa(const std::string& titolo, const DataOra& quando) {
    static constexpr const char* kMesi[12] = {"gennaio",   "febbraio", "marzo",    "aprile",
                                              "maggio",    "giugno",   "luglio",   "agosto",
                                              "settembre", "ottobre",  "novembre", "dicembre"};
    // Printouts write the weekdays with an acute accent, Sunday first.
    static constexpr const char* kGiorni[7] = {"domenica", "lunedí",  "martedí", "mercoledí",
                                               "giovedí",  "venerdí", "sabato"};
    std::string t = titolo;
    t += "     Ore  ";
    dettagli::aggiungiDueCifre(t, quando.ora);
    t += ':';
    dettagli::aggiungiDueCifre(t, quando.minuto);
    t += "  del  ";
    dettagli::aggiungiDueCifre(t, quando.giorno);
    t += ' ';
    // Clamping keeps a bad month inside the table: 0 prints gennaio and 13 prints dicembre.
    t += kMesi[std::clamp(quando.mese, 1, 12) - 1];
    t += ' ';
    // Two digits even for negative years: 2024 gives 24, and -1 gives (-1 + 100) % 100 = 99.
    dettagli::aggiungiDueCifre(t, ((quando.anno % 100) + 100) % 100);
    t += "   ";
    // DataOra counts the weekday from Monday.
    t += kGiorni[(std::clamp(quando.giornoSettimana, 0, 6) + 1) % 7];
    return t;
}

std::vector<Pagina> impaginaEventi(const DocumentoEventi& doc, const ListaEventi& lista,
                                   const FormatoPagina& formato, const DataOra& quando,
                                   const std::string& nomeDocumento) {
    Impaginatore p(formato, nomeDocumento.empty() ? kTitoloStampaEventi : nomeDocumento);
    // The header at line 1, an empty line, the events from line 3.
    p.riga(intestazioneStampa(kTitoloStampaEventi, quando));
    p.avanza();
    // At most kMassimoEventi records are considered, whatever the document claims.
    const int n = std::min<int>(doc.numeroEventi, kMassimoEventi);
    for (int i = 0; i < n; ++i) {
        // Unselected records leave no line; each printed record is followed by one blank line.
        if (!lista.selezionato(i)) continue;
        DescrizioneCompatta d = descriviEventoCompatto(doc, i);
        p.riga(d.primaRiga);
        if (!d.secondaRiga.empty()) p.riga(d.secondaRiga);
        p.avanza();
    }
    return p.chiudi();
}

}  // namespace talven
