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
    t += kMesi[std::clamp(quando.mese, 1, 12) - 1];
    t += ' ';
    dettagli::aggiungiDueCifre(t, ((quando.anno % 100) + 100) % 100);
    t += "   ";
    // DataOra counts the weekday from Monday.
    t += kGiorni[(std::clamp(quando.giornoSettimana, 0, 6) + 1) % 7];
    return t;
}

namespace {

class Impaginatore {
  public:
    explicit Impaginatore(int righe) : righePerPagina_(righe) { pagine.emplace_back(); }

    void disegna(std::string testo) {
        if (paginaDaAprire_) {
            pagine.emplace_back();
            paginaDaAprire_ = false;
        }
        pagine.back().righe.push_back({prossima_, std::move(testo)});
    }
    void vaiA(int riga) { prossima_ = riga; }
    // An advance beyond the last line ends the page. The next page is opened only when a line
    // is drawn on it, so that a listing that exactly fills its last page adds no blank sheet.
    void avanza() {
        if (++prossima_ > righePerPagina_) {
            paginaDaAprire_ = true;
            prossima_ = 1;
        }
    }

    std::vector<Pagina> pagine;

  private:
    int righePerPagina_;
    int prossima_ = 1;
    bool paginaDaAprire_ = false;
};

}  // namespace

std::vector<Pagina> impaginaEventi(const DocumentoEventi& doc, const ListaEventi& lista,
                                   int righePerPagina, const DataOra& quando) {
    Impaginatore p(std::max(righePerPagina, kMinimoRighePagina));
    p.disegna(intestazioneStampa(kTitoloStampaEventi, quando));
    p.vaiA(3);
    const int n = std::min<int>(doc.numeroEventi, kMassimoEventi);
    for (int i = 0; i < n; ++i) {
        if (!lista.selezionato(i)) continue;
        DescrizioneCompatta d = descriviEventoCompatto(doc, i);
        p.disegna(std::move(d.primaRiga));
        p.avanza();
        if (!d.secondaRiga.empty()) {
            p.disegna(std::move(d.secondaRiga));
            p.avanza();
        }
        p.avanza();
    }
    return std::move(p.pagine);
}

std::string testoPagine(const std::vector<Pagina>& pagine) {
    std::string out;
    for (size_t k = 0; k < pagine.size(); ++k) {
        if (k > 0) out += '\f';
        int riga = 0;
        for (const auto& r : pagine[k].righe) {
            for (; riga < r.riga; ++riga) out += '\n';
            out += r.testo;
            out += '\n';
            riga = r.riga + 1;
        }
    }
    return out;
}

}  // namespace talven
