/*
 * Decides which event records a view lists and builds that list. eventoSelezionato tests one
 * unpacked record: first the date window, then the statistics restriction, then, unless every
 * event is wanted, the dialog option that matches the code's class. ListaEventi keeps one flag per
 * record slot; seleziona sets the flags from that test, ricostruisci turns the flagged records
 * into summary lines, and recordDaPosizione maps a line back to its record. The lines only follow
 * new flags after ricostruisci runs again.
 */
#include "events/SelezioneEventi.h"

#include <algorithm>

#include "events/AttributiEvento.h"
#include "events/MessaggiEventi.h"
#include "events/SommarioEvento.h"

namespace talven {

namespace {

bool nellaFinestraDate(const CampiEvento& e, const CriteriSelezione& s) {
    // The window applies only when all four day and month fields are set; a year of 0 does not
    // switch it off.
    if (s.meseDa == 0 || s.meseA == 0 || s.giornoDa == 0 || s.giornoA == 0) return true;
    if (e.anno < s.annoDa || e.anno > s.annoA) return false;
    // Compares year, then month, then day: with a start of 15/3 in year 24, an event of 10/3/24
    // falls outside and one of 1/4/24 falls inside.
    if (e.anno == s.annoDa && (e.mese < s.meseDa || (e.mese == s.meseDa && e.giorno < s.giornoDa)))
        return false;
    if (e.anno == s.annoA && (e.mese > s.meseA || (e.mese == s.meseA && e.giorno > s.giornoA)))
        return false;
    return true;
}

// A choice of 0 accepts any value; callers pass 1-based values, so expansion 3 matches a
// parametro1 of 2.
bool scelto(uint16_t scelta, uint32_t valore) {
    return scelta == 0 || scelta == valore;
}

// The user compared with the chosen one is the one the details name, taken to 16 bits as the
// chooser's numbers are.
bool utenteScelto(uint16_t scelta, const CampiEvento& e) {
    const auto u = utenteEvento(e);
    // When a user is chosen, an event that names no user never matches.
    return scelta == 0 || (u && scelta == uint16_t(*u));
}

bool lineaScelta(uint16_t scelta, const CampiEvento& e) {
    const auto i = ingressoEvento(e);
    return scelta == 0 || (i && scelta == i->linea);
}

bool nellaRestrizione(const CampiEvento& e, const Restrizione& r) {
    if (!r.attiva()) return true;
    if (!eventoPresente(e)) return false;
    if (r.tipo >= 0 && tipoEvento(e.codice) != TipoEvento(r.tipo)) return false;
    if (r.ora >= 0 && e.ora != r.ora) return false;
    if (r.allarmi >= 0 && eventoAllarme(e.codice) != (r.allarmi == 1)) return false;
    if (r.ingresso != 0) {
        const auto i = ingressoEvento(e);
        if (!i || i->linea != r.ingresso) return false;
    }
    // An event that names no user never equals a nonzero restriction user.
    if (r.utente != 0 && utenteEvento(e) != r.utente) return false;
    return true;
}

}  // namespace

bool eventoSelezionato(const CampiEvento& e, const CriteriSelezione& s) {
    if (!nellaFinestraDate(e, s)) return false;
    if (!nellaRestrizione(e, s.restrizione)) return false;
    // Even with every event wanted, the date window and the restriction above still apply.
    if (s.tuttiGliEventi) return true;
    switch (classeCodice(e.codice)) {
        case ClasseCodice::Mai:
            return false;
        case ClasseCodice::VariazioniDaCodici:
            return s.variazioniDaCodici && utenteScelto(s.utenteScelto, e);
        case ClasseCodice::LineaCentrale:
        case ClasseCodice::LineaEspansione:
            return s.lineaIngresso && lineaScelta(s.lineaScelta, e);
        case ClasseCodice::CodiciFalsi:
            return s.codiciFalsi;
        case ClasseCodice::AlimentazioniCentrale:
            return s.alimentazioniCentrale;
        case ClasseCodice::DigitazioniCodice:
        case ClasseCodice::UtenteRemoto:
            return s.digitazioniCodice && utenteScelto(s.utenteScelto, e);
        case ClasseCodice::Timer:
            return s.variazioniDaTimer;
        case ClasseCodice::InputEsterno:
            return s.variazioniDaInput;
        case ClasseCodice::QualsiasiVariazione:
            return s.variazioniDaCodici || s.variazioniDaInput || s.variazioniDaTimer ||
                   s.variazioniDaTelmod;
        case ClasseCodice::Telmod:
            return s.variazioniDaTelmod;
        case ClasseCodice::AlimentazioniEspansioni:
            return s.alimentazioniEspansioni && scelto(s.espansioneScelta, e.parametro1 + 1u);
        case ClasseCodice::GruppoInAllarme:
            return s.lineaIngresso;
        case ClasseCodice::CanaleVolan:
            return s.canaleVolan && scelto(s.canaleScelto, e.parametro1 + 1u);
        case ClasseCodice::CanaleVolanSupervisione: {
            // A parametro1 of 0 with a nonzero parametroBreve takes the channel from
            // parametroBreve: 0 and 5 give channel 6.
            const uint32_t c =
                (e.parametro1 == 0 && e.parametroBreve != 0) ? e.parametroBreve : e.parametro1;
            return s.canaleVolan && scelto(s.canaleScelto, c + 1);
        }
        case ClasseCodice::GuastiVarie:
            return s.guastiVarie;
    }
    // Reached only for a class value that no case names.
    return false;
}

// Each slot up to the document capacity starts selected, before any criteria are applied.
ListaEventi::ListaEventi() : flag_(kMassimoEventi, 1) {}

void ListaEventi::selezionaTutto() {
    std::fill(flag_.begin(), flag_.end(), uint8_t(1));
}

void ListaEventi::seleziona(const DocumentoEventi& doc, const CriteriSelezione& criteri) {
    // Only the records in use are tested; the flags of later slots keep their earlier values.
    const int n = std::min<int>(doc.numeroEventi, kMassimoEventi);
    for (int i = 0; i < n; ++i)
        flag_[size_t(i)] = eventoSelezionato(scompattaEvento(doc.eventi[size_t(i)]), criteri);
}

bool ListaEventi::selezionato(int indice) const {
    return indice >= 0 && indice < kMassimoEventi && flag_[size_t(indice)] != 0;
}

void ListaEventi::ricostruisci(const DocumentoEventi& doc, UserChannel* canale) {
    righe_.clear();
    const int n = std::min<int>(doc.numeroEventi, kMassimoEventi);
    int percentoMostrato = 0;
    if (canale) canale->progresso(msg::kAnalisiEventi, 0);
    for (int i = 0; i < n; ++i) {
        if (flag_[size_t(i)]) {
            std::string riga;
            aggiungiSommario(riga, doc.eventi[size_t(i)], i, doc.tipoCentrale);
            righe_.push_back(std::move(riga));
        }
        // Progress is sent only when the percentage changes; for 200 records, i = 2 gives 1.
        // Inside the loop it tops out at 99 once there are at least 100 records.
        const int percento = int(int64_t(i) * 100 / n);
        if (canale && percento != percentoMostrato) {
            canale->progresso(msg::kAnalisiEventi, percento);
            percentoMostrato = percento;
        }
    }
}

// Counts the flagged records in order: with flags 1, 0, 1, position 1 gives record 2. Each call
// scans from the start.
int ListaEventi::recordDaPosizione(const DocumentoEventi& doc, int p) const {
    if (p < 0) return -1;
    const int n = std::min<int>(doc.numeroEventi, kMassimoEventi);
    int contati = 0;
    for (int j = 0; j < n; ++j) {
        if (!flag_[size_t(j)]) continue;
        if (contati == p) return j;
        ++contati;
    }
    return -1;
}

}  // namespace talven
