/*
 * Builds the table describing each Vestra section transfer: request codes, progress texts, failure
 * message, and the map between the wire stream and the Vestra image. Rows come from four helpers.
 * intervallo covers ranges of numbered records sent perBlocco at a time; fisso and stesso cover
 * fixed regions with explicit block sizes, different or shared per direction; contato covers
 * fixed-count record arrays sent eight per block. The table is built and checked once, on the
 * first lookup. Lookups then index it by SezioneVestra value.
 */
#include "transfer/SezioniVestra.h"

#include <array>

#include "model/MappaImmagine.h"

namespace talven {

namespace {

using R = std::vector<Regione>;

// The leading columns of a row: section, name, codes, texts, failure message.
struct Testa {
    SezioneVestra sezione;
    const char* nome;
    codici::Coppia scrittura;
    codici::Coppia lettura;
    const char* testoScrittura;
    const char* testoLettura;
    ErroreSezione errore;
};

// Copies the shared columns into a value-initialized row, so intervallo and conteggioFisso start
// false and the block lists start empty unless a helper sets them.
DescrizioneSezioneVestra da(const Testa& t) {
    DescrizioneSezioneVestra d{};
    d.sezione = t.sezione;
    d.nome = t.nome;
    d.scrittura = t.scrittura;
    d.lettura = t.lettura;
    d.testoScrittura = t.testoScrittura;
    d.testoLettura = t.testoLettura;
    d.errore = t.errore;
    return d;
}

// Maps massimo records, one every passo bytes from offset, with both directions sharing one map.
// Its block lists stay empty, so the block-sum check skips it. For example, codes holds 2000
// records of 12+6+22 = 40 bytes starting at 84, ending at 80084.
DescrizioneSezioneVestra intervallo(const Testa& t, uint32_t massimo, uint32_t perBlocco,
                                    uint32_t offset, uint32_t passo, const char* campi) {
    DescrizioneSezioneVestra d = da(t);
    d.intervallo = true;
    d.massimo = massimo;
    d.perBlocco = perBlocco;
    d.flussoScrittura = MappaFilo(R{Regione(offset, massimo, passo, campi)});
    d.flussoLettura = d.flussoScrittura;
    return d;
}

// Write and read may differ both in their regions and in how the stream splits into blocks.
// costruisciSezioni checks that each block list sums to its own map's wire size.
DescrizioneSezioneVestra fisso(const Testa& t, R scrittura, std::vector<uint32_t> blocchiScrittura,
                               R lettura, std::vector<uint32_t> blocchiLettura) {
    DescrizioneSezioneVestra d = da(t);
    d.flussoScrittura = MappaFilo(std::move(scrittura));
    d.flussoLettura = MappaFilo(std::move(lettura));
    d.blocchiScrittura = std::move(blocchiScrittura);
    d.blocchiLettura = std::move(blocchiLettura);
    return d;
}

DescrizioneSezioneVestra stesso(const Testa& t, R flusso, std::vector<uint32_t> blocchi) {
    return fisso(t, flusso, blocchi, flusso, blocchi);
}

// The record count is fixed rather than chosen. No block list is given, and eight records go in
// each block.
DescrizioneSezioneVestra contato(const Testa& t, uint32_t record, uint32_t offset, uint32_t passo,
                                 const char* campi) {
    R flusso{Regione(offset, record, passo, campi)};
    DescrizioneSezioneVestra d = fisso(t, flusso, {}, flusso, {});
    d.conteggioFisso = true;
    d.perBlocco = 8;
    return d;
}

std::array<DescrizioneSezioneVestra, kNumSezioniVestra> costruisciSezioni() {
    using S = SezioneVestra;
    using E = ErroreSezione;
    // The record regions lie end to end. Inputs start at 80084, where codes end. 16×84 bytes
    // later, groups start at 81428, then come timer events at 83604, timer variations at 86804,
    // timer settings at 87604, output timer events at 87764 and their variations at 107764. Those
    // 1000×4 bytes end at 111764, where the general section resumes. The two option rows carry
    // null progress texts.
    std::array<DescrizioneSezioneVestra, kNumSezioniVestra> t{
        contato({S::Linee, "inputs", codici::kScriviLinee, codici::kLeggiLinee,
                 "Programmazione linee VESTRA in corso...", "Lettura linee VESTRA in corso...",
                 E::ProblemiCon},
                16, 80084, 84, kTracciatoLinea),
        stesso({S::Generali, "general", codici::kScriviGenerali, codici::kLeggiGenerali,
                "Programmazione caratteristiche generali VESTRA in corso...",
                "Lettura caratteristiche generali VESTRA...", E::ProblemiCon},
               R{Regione(0, "u16, u16, 80*u8"), Regione(111764, "32*u16, 4*u8, 16*u32"),
                 Regione(111896, "5*u16, 2*u8, 4*u16, 4*u8, 12*u16"),
                 Regione(111944, 6, 6, "u16, u16, u8, u8"), Regione(111980, 3, 34, "u16, 32*u8"),
                 Regione(112082, "2*u8, u32@2, 4*u8, 32*u16"), Regione(112156, 4, 4, "u8, u8, u16"),
                 Regione(112172, "193*u16, 2*u16, 8*u8")},
               {890}),
        stesso({S::SetupMagnolia, "magnolia", codici::kScriviSetupMagnolia,
                codici::kLeggiSetupMagnolia,
                "Programmazione setup Magnolia ed evidenziazione display terminale in corso...",
                "Lettura setup Magnolia ed evidenziazioni display terminali...", E::ProblemiCon},
               R{Regione(112572, "4*w32, 256*u8")}, {264}),
        stesso(
            {S::AbilitazioniDisplay, "display", codici::kScriviAbilitazioniDisplay,
             codici::kLeggiAbilitazioniDisplay, "Programmazione abilitazioni display terminali...",
             "Lettura evidenziazioni ed abilitazioni terminali...", E::ProblemiConLa},
            R{Regione(121852, "4*u8, 64*u32, 20*u8")}, {280}),
        contato({S::Gruppi, "groups", codici::kScriviGruppi, codici::kLeggiGruppi,
                 "Programmazione gruppi VESTRA in corso...", "Lettura gruppi VESTRA in corso...",
                 E::ProblemiConLa},
                32, 81428, 68, "32*u8, 2*u8, 17*u16"),
        intervallo({S::Codici, "codes", codici::kScriviCodici, codici::kLeggiCodici,
                    "Programmazione codici VESTRA in corso...", "Lettura codici VESTRA in corso...",
                    E::ProblemiConLa},
                   2000, 20, 84, 40, "3*u32, 3*u16, 22*u8"),
        intervallo({S::EventiTimer, "timer-events", codici::kScriviTimer, codici::kLeggiTimer,
                    "Programmazione timer VESTRA in corso...", "Lettura timer VESTRA in corso...",
                    E::ProblemiConLa},
                   400, 170, 83604, 8, "u16, u32"),
        intervallo(
            {S::VariazioniTimer, "timer-variations", codici::kScriviVariazioniTimer,
             codici::kLeggiVariazioniTimer, "Programmazione variazioni al timer VESTRA in corso...",
             "Lettura variazioni timer VESTRA in corso...", E::ProblemiConLa},
            100, 100, 86804, 8, "u8, u8, u32"),
        stesso({S::VarieTimer, "timer-settings", codici::kScriviVarieTimer,
                codici::kLeggiVarieTimer, "Programmazione varie timer VESTRA...",
                "Lettura programmazioni varie timer VESTRA...", E::NessunaRisposta},
               R{Regione(87604, "32*u8, 64*u16")}, {160}),
        intervallo({S::EventiTimerUscite, "output-timer-events", codici::kScriviTimerUscite,
                    codici::kLeggiTimerUscite, "Programmazione timer uscite VESTRA in corso...",
                    "Lettura timer uscite VESTRA in corso...", E::ProblemiCon},
                   5000, 200, 87764, 4, "u16, u16"),
        intervallo({S::VariazioniTimerUscite, "output-timer-variations",
                    codici::kScriviVariazioniTimerUscite, codici::kLeggiVariazioniTimerUscite,
                    "Programmazione variazioni al timer uscite VESTRA in corso...",
                    "Lettura variazioni timer uscite VESTRA in corso...", E::ProblemiCon},
                   1000, 200, 107764, 4, "u8, u8, u16"),
        stesso({S::AttivazioniDirette, "direct-activations", codici::kScriviAttivazioniDirette,
                codici::kLeggiAttivazioniDirette, "Programmazione attivazioni dirette...",
                "Lettura attivazioni dirette in corso...", E::NessunaRisposta},
               R{Regione(112844, "250*u8, 32*u16"), Regione(113158, "2000*u16")},
               {314, 1000, 1000, 1000, 1000}),
        fisso({S::Funzioni500, "version-500", codici::kScriviVersione500, codici::kLeggiVersione500,
               "Programmazione nuove funzioni versione 5.00...",
               "Lettura nuove programmazioni versione 5.00...", E::NessunaRisposta},
              R{Regione(122132, "24*u8")}, {24}, R{Regione(122132, "24*u8, 2*u8, 256*u8")}, {282}),
        fisso({S::Funzioni510, "version-510", codici::kScriviVersione510, codici::kLeggiVersione510,
               "Programmazione nuove funzioni versione 5.10...",
               "Lettura nuove programmazioni versione 5.10...", E::NessunaRisposta},
              R{Regione(122416, "256*u32, u32, 256*u8")}, {1024, 260},
              R{Regione(122416, "256*u32, u32, 256*u8")}, {1284}),
        stesso({S::GruppiAccessi, "access-control", codici::kScriviGruppiAccessi,
                codici::kLeggiGruppiAccessi, "Programmazione gruppi e controllo accessi...",
                "Lettura gruppi e controllo accessi in corso...", E::NessunaRisposta},
               R{Regione(118247, "4*u8"), Regione(118252, "256*u32, 500*u32, 288*u16")},
               {4, 1024, 1000, 1000, 576}),
        stesso({S::OutputTerminali, "terminal-outputs", codici::kScriviOutputTerminali,
                codici::kLeggiOutputTerminali, "Programmazione output abbinati ai terminali...",
                "Lettura output abbinati ai terminali in corso...", E::NessunaRisposta},
               R{Regione(117158, "u8, 256*w32@2")}, {513}),
        stesso({S::OpzioniEventiTimer, "timer-event-options", codici::kScriviOpzioniEventiTimer,
                codici::kLeggiOpzioniEventiTimer, nullptr, nullptr, E::NessunaRisposta},
               R{Regione(118184, "50*u8")}, {50}),
        stesso({S::OpzioniVariazioniTimer, "timer-variation-options",
                codici::kScriviOpzioniVariazioniTimer, codici::kLeggiOpzioniVariazioniTimer,
                nullptr, nullptr, E::NessunaRisposta},
               R{Regione(118234, "13*u8")}, {13}),
    };
    for (size_t i = 0; i < t.size(); ++i) {
        const DescrizioneSezioneVestra& d = t[i];
        // Each row must sit at its own enum index, because sezioneVestra indexes by value; a
        // misplaced row is reported by its name.
        verificaTabella(size_t(d.sezione) == i, d.nome);
        for (const MappaFilo* m : {&d.flussoScrittura, &d.flussoLettura}) {
            // Each map, in either direction, must stay inside the Vestra image.
            verificaTabella(m->estensioneImmagine() <= kDimProgVestra, d.nome);
        }
        auto somma = [](const std::vector<uint32_t>& v) {
            size_t s = 0;
            for (uint32_t b : v) s += b;
            return s;
        };
        // Block sums are checked only for fixed sections. General's regions give
        // 84+132+48+36+102+74+16+398 = 890, its single block. Direct activations give 314+2000×2 =
        // 4314, split into 314 and four blocks of 1000. Version 5.00 writes 24 bytes but reads
        // 24+2+256 = 282.
        if (!d.intervallo && !d.conteggioFisso) {
            verificaTabella(somma(d.blocchiScrittura) == d.flussoScrittura.dimensioneFilo(),
                            d.nome);
            verificaTabella(somma(d.blocchiLettura) == d.flussoLettura.dimensioneFilo(), d.nome);
        }
    }
    return t;
}

const std::array<DescrizioneSezioneVestra, kNumSezioniVestra>& tabella() {
    // A function-local static, built and checked on the first call and then shared by all lookups.
    static const auto t = costruisciSezioni();
    return t;
}

}  // namespace

const DescrizioneSezioneVestra& sezioneVestra(SezioneVestra s) {
    // The enum value is the row index, as costruisciSezioni has checked.
    return tabella()[size_t(s)];
}

std::span<const DescrizioneSezioneVestra> sezioniVestra() {
    return tabella();
}

}  // namespace talven
