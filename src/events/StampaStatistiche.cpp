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

    void grafico(GraficoStatistiche g) {
        FiguraStatistiche f;
        f.grafico = true;
        f.quale = g;
        out.figure.push_back(f);
        imp.riquadro(righeGrafico(), int(out.figure.size()) - 1);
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
    Impaginazione p{Impaginatore(formato), out, lingua};
    p.imp.riga("=> " + nomeSistema + " <=");
    p.imp.avanza();
    p.imp.riga(intestazioneStampa(stat::kTitoloStampaStatistiche, quando));
    p.imp.avanza();
    p.imp.riga(testoStatistiche(
        tuttoIlDocumento ? stat::kSuTuttoIlDocumento : stat::kSuEventiElencati, lingua));
    p.imp.riga(testoRiepilogo(s, lingua));
    p.imp.avanza();

    p.tabella(tabellaStatistiche(s, Raggruppamento::Tipo, lingua));

    const PeriodiEventi periodi = periodiEventi(s, kMassimoBarrePeriodi);
    TabellaStatistiche tabellaPeriodo = tabellaPeriodi(periodi, lingua);
    p.imp.riga(tabellaPeriodo.titolo);
    if (!periodi.barre.empty()) p.grafico(GraficoStatistiche::Periodi);
    p.tabella(std::move(tabellaPeriodo), false);

    TabellaStatistiche ore = tabellaStatistiche(s, Raggruppamento::Ora, lingua);
    p.imp.riga(ore.titolo);
    if (s.totale.eventi > 0) p.grafico(GraficoStatistiche::Ore);
    p.tabella(std::move(ore), false);

    p.tabella(tabellaStatistiche(s, Raggruppamento::GiornoSettimana, lingua));

    p.imp.riga(testoStatistiche(stat::kGraficoIngressi, lingua));
    if (!s.perIngresso.empty()) p.grafico(GraficoStatistiche::Ingressi);
    p.tabella(tabellaStatistiche(s, Raggruppamento::Ingresso, lingua));

    p.imp.riga(testoStatistiche(stat::kGraficoUtenti, lingua));
    if (!s.perUtente.empty() || s.perTipo[size_t(TipoEvento::CodiciFalsi)].eventi > 0)
        p.grafico(GraficoStatistiche::Utenti);
    p.tabella(tabellaStatistiche(s, Raggruppamento::Utente, lingua));

    if (!s.perEspansione.empty())
        p.tabella(tabellaStatistiche(s, Raggruppamento::Espansione, lingua));
    out.pagine = std::move(p.imp.pagine);
    return out;
}

}  // namespace talven
