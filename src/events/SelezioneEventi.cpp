#include "events/SelezioneEventi.h"

#include <algorithm>

#include "events/MessaggiEventi.h"
#include "events/SommarioEvento.h"

namespace talven {

namespace {

enum class Classe : uint8_t {
    Mai,
    VariazioniDaCodici,
    LineaCentrale,
    LineaEspansione,
    CodiciFalsi,
    AlimentazioniCentrale,
    DigitazioniCodice,
    Timer,
    InputEsterno,
    QualsiasiVariazione,
    Telmod,
    AlimentazioniEspansioni,
    GruppoInAllarme,
    CanaleVolan,
    CanaleVolanSupervisione,
    UtenteRemoto,
    GuastiVarie,
};

struct ClasseCodici {
    Classe classe;
    std::vector<int> codici;  // single codes, or ranges written as -first, last
};

// Event codes by the kind of event the selection dialog offers. Ranges are given as (-a, b).
const ClasseCodici kClassi[] = {
    {Classe::Mai, {0, 69, 85, 86, 90, 102, 104, 115, 116, 127, -166, 255}},
    {Classe::VariazioniDaCodici, {1, 41, 43, 74, 75, 77, 79, 108, 109}},
    {Classe::LineaCentrale, {2, -21, 24, 64, 65, 97, -145, 154}},
    {Classe::LineaEspansione, {3, -47, 49, 62, 66, 67, 98, -155, 164}},
    {Classe::CodiciFalsi, {9, 10, 63, 81, 93, 94, 103}},
    {Classe::AlimentazioniCentrale, {-11, 16, 26, 27, 60}},
    {Classe::DigitazioniCodice,
     {17, 36, 37, 68, -71, 73, 80, -82, 84, -87, 89, 91, 92, 95, -99, 101, 114, 131}},
    {Classe::Timer, {18}},
    {Classe::InputEsterno, {19, 42, 44, 76, 78}},
    {Classe::QualsiasiVariazione, {25, 96, 122, 123, 128}},
    {Classe::Telmod, {20}},
    {Classe::AlimentazioniEspansioni, {38, 39, -50, 55, 61, 124, 125}},
    {Classe::GruppoInAllarme, {45}},
    {Classe::CanaleVolan, {-133, 137, 141, 142}},
    {Classe::CanaleVolanSupervisione, {143, 144}},
    {Classe::UtenteRemoto, {165}},
};

struct TabellaClassi {
    Classe perCodice[256];
    TabellaClassi() {
        std::fill(std::begin(perCodice), std::end(perCodice), Classe::GuastiVarie);
        for (const auto& c : kClassi) {
            for (auto it = c.codici.begin(); it != c.codici.end(); ++it) {
                if (*it < 0) {
                    int da = -*it, a = *++it;
                    for (int k = da; k <= a; ++k) perCodice[k] = c.classe;
                } else {
                    perCodice[*it] = c.classe;
                }
            }
        }
    }
};

Classe classeDi(uint8_t codice) {
    static const TabellaClassi t;
    return t.perCodice[codice];
}

bool nellaFinestraDate(const CampiEvento& e, const CriteriSelezione& s) {
    if (s.meseDa == 0 || s.meseA == 0 || s.giornoDa == 0 || s.giornoA == 0) return true;
    if (e.anno < s.annoDa || e.anno > s.annoA) return false;
    if (e.anno == s.annoDa && (e.mese < s.meseDa || (e.mese == s.meseDa && e.giorno < s.giornoDa)))
        return false;
    if (e.anno == s.annoA && (e.mese > s.meseA || (e.mese == s.meseA && e.giorno > s.giornoA)))
        return false;
    return true;
}

bool scelto(uint16_t scelta, uint32_t valore) {
    return scelta == 0 || scelta == valore;
}

}  // namespace

bool eventoSelezionato(const CampiEvento& e, const CriteriSelezione& s) {
    if (!nellaFinestraDate(e, s)) return false;
    if (s.tuttiGliEventi) return true;
    const uint32_t u = uint32_t(e.parametro1) * 256 + e.parametro2;
    switch (classeDi(e.codice)) {
        case Classe::Mai:
            return false;
        case Classe::VariazioniDaCodici:
            return s.variazioniDaCodici && scelto(s.utenteScelto, u + 1);
        case Classe::LineaCentrale:
            return s.lineaIngresso && scelto(s.lineaScelta, e.parametro1 + 1u);
        case Classe::LineaEspansione:
            return s.lineaIngresso &&
                   scelto(s.lineaScelta, 0x8000u + e.parametroBreve * 256u + e.parametro1);
        case Classe::CodiciFalsi:
            return s.codiciFalsi;
        case Classe::AlimentazioniCentrale:
            return s.alimentazioniCentrale;
        case Classe::DigitazioniCodice:
            return s.digitazioniCodice && scelto(s.utenteScelto, uint16_t(e.parametroLungo + 1));
        case Classe::Timer:
            return s.variazioniDaTimer;
        case Classe::InputEsterno:
            return s.variazioniDaInput;
        case Classe::QualsiasiVariazione:
            return s.variazioniDaCodici || s.variazioniDaInput || s.variazioniDaTimer ||
                   s.variazioniDaTelmod;
        case Classe::Telmod:
            return s.variazioniDaTelmod;
        case Classe::AlimentazioniEspansioni:
            return s.alimentazioniEspansioni && scelto(s.espansioneScelta, e.parametro1 + 1u);
        case Classe::GruppoInAllarme:
            return s.lineaIngresso;
        case Classe::CanaleVolan:
            return s.canaleVolan && scelto(s.canaleScelto, e.parametro1 + 1u);
        case Classe::CanaleVolanSupervisione: {
            const uint32_t c =
                (e.parametro1 == 0 && e.parametroBreve != 0) ? e.parametroBreve : e.parametro1;
            return s.canaleVolan && scelto(s.canaleScelto, c + 1);
        }
        case Classe::UtenteRemoto:
            return s.digitazioniCodice && scelto(s.utenteScelto, e.parametro1 + 1u);
        case Classe::GuastiVarie:
            return s.guastiVarie;
    }
    return false;
}

ListaEventi::ListaEventi() : flag_(kMassimoEventi, 1) {}

void ListaEventi::selezionaTutto() {
    std::fill(flag_.begin(), flag_.end(), uint8_t(1));
}

void ListaEventi::seleziona(const DocumentoEventi& doc, const CriteriSelezione& criteri) {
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
        const int percento = int(int64_t(i) * 100 / n);
        if (canale && percento != percentoMostrato) {
            canale->progresso(msg::kAnalisiEventi, percento);
            percentoMostrato = percento;
        }
    }
}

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
