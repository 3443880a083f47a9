#include "events/StampaStatistiche.h"

#include <algorithm>

#include "events/StampaEventi.h"
#include "events/TestiStatistiche.h"

namespace talven {

namespace {

struct Impaginazione {
    Impaginatore imp;
    PagineStatistiche& out;
    unsigned lingua;

    int righeGrafico() const { return std::max(10, imp.righePerPagina() * 2 / 5); }

    // A chart (with its own title) over two fifths of a page; one of horizontal bars over two
    // lines a bar, so that two inputs do not make two slabs.
    void grafico(GraficoStatistiche g, int barre = 0) {
        FiguraStatistiche f;
        f.grafico = true;
        f.quale = g;
        out.figure.push_back(f);
        const int righe =
            barre > 0 ? std::clamp(6 + 2 * barre, 10, righeGrafico()) : righeGrafico();
        imp.riquadro(righe, int(out.figure.size()) - 1);
        imp.avanza();
    }

    // The table with its title; its rows in pieces that each fit the room left on a page, every
    // piece under the headings.
    void tabella(TabellaStatistiche t, bool conTitolo = true) {
        if (conTitolo) imp.riga(t.titolo);
        const int n = int(t.righe.size());
        out.tabelle.push_back(std::move(t));
        const int indice = int(out.tabelle.size()) - 1;
        if (n == 0) {
            imp.riga(testoStatistiche(stat::kNessunEvento, lingua));
            imp.avanza();
            return;
        }
        for (int k = 0; k < n;) {
            // Headings and at least two rows, or the next page.
            int spazio = imp.righeRestanti();
            if (spazio < std::min(3, n - k + 1)) spazio = imp.righePerPagina();
            const int quante = std::min(n - k, spazio - 1);
            FiguraStatistiche f;
            f.tabella = indice;
            f.da = k;
            f.a = k + quante;
            out.figure.push_back(f);
            imp.riquadro(quante + 1, int(out.figure.size()) - 1);
            k += quante;
        }
        imp.avanza();
    }
};

}  // namespace

PagineStatistiche impaginaStatistiche(const StatisticheEventi& s, const std::string& nomeSistema,
                                      bool tuttoIlDocumento, const FormatoPagina& formato,
                                      const DataOra& quando, unsigned lingua) {
    PagineStatistiche out;
    Impaginazione p{Impaginatore(formato, nomeSistema), out, lingua};
    p.imp.riga("=> " + nomeSistema + " <=");
    p.imp.avanza();
    p.imp.riga(intestazioneStampa(stat::kTitoloStampaStatistiche, quando));
    p.imp.avanza();
    p.imp.riga(testoStatistiche(
        tuttoIlDocumento ? stat::kSuTuttoIlDocumento : stat::kSuEventiElencati, lingua));
    p.imp.riga(testoRiepilogo(s, lingua));
    p.imp.avanza();

    p.tabella(tabellaStatistiche(s, Raggruppamento::Tipo, lingua));

    // The tables of the periods and the hours go under their charts, whose titles they share.
    const PeriodiEventi periodi = periodiEventi(s, kMassimoBarrePeriodi);
    TabellaStatistiche tabellaPeriodo = tabellaPeriodi(periodi, lingua);
    const bool conPeriodi = !periodi.barre.empty();
    if (conPeriodi) p.grafico(GraficoStatistiche::Periodi);
    p.tabella(std::move(tabellaPeriodo), !conPeriodi);

    const bool conOre = s.totale.eventi > 0;
    if (conOre) p.grafico(GraficoStatistiche::Ore);
    p.tabella(tabellaStatistiche(s, Raggruppamento::Ora, lingua), !conOre);

    p.tabella(tabellaStatistiche(s, Raggruppamento::GiornoSettimana, lingua));

    const auto allarmati = std::count_if(s.perIngresso.begin(), s.perIngresso.end(),
                                         [](const auto& i) { return i.conteggio.allarmi > 0; });
    if (allarmati > 0)
        p.grafico(GraficoStatistiche::Ingressi,
                  int(std::min<size_t>(size_t(allarmati), kPrimiDieci)));
    p.tabella(tabellaStatistiche(s, Raggruppamento::Ingresso, lingua));

    const int utenti = int(std::min(s.perUtente.size(), kPrimiDieci)) +
                       (s.perTipo[size_t(TipoEvento::CodiciFalsi)].eventi > 0 ? 1 : 0);
    if (utenti > 0) p.grafico(GraficoStatistiche::Utenti, utenti);
    p.tabella(tabellaStatistiche(s, Raggruppamento::Utente, lingua));

    if (!s.perEspansione.empty())
        p.tabella(tabellaStatistiche(s, Raggruppamento::Espansione, lingua));
    out.pagine = p.imp.chiudi();
    return out;
}

}  // namespace talven
