#pragma once
// The Vestra panel's programming sections: each has its own request codes, its own stream of
// ProgVestra fields and its own cut into chunks. One table holds them all; the transfer walks it.

#include <cstdint>
#include <span>
#include <vector>

#include "link/CodiciRichiesta.h"
#include "transfer/MappaFilo.h"

namespace talven {

enum class SezioneVestra : uint8_t {
    Linee,
    Generali,
    SetupMagnolia,
    AbilitazioniDisplay,
    Gruppi,
    Codici,
    EventiTimer,
    VariazioniTimer,
    VarieTimer,
    EventiTimerUscite,
    VariazioniTimerUscite,
    AttivazioniDirette,
    Funzioni500,
    Funzioni510,
    GruppiAccessi,
    OutputTerminali,
    OpzioniEventiTimer,
    OpzioniVariazioniTimer,
};
inline constexpr int kNumSezioniVestra = 18;

// Which text a failed chunk shows.
enum class ErroreSezione : uint8_t { ProblemiCon, ProblemiConLa, NessunaRisposta };

struct DescrizioneSezioneVestra {
    SezioneVestra sezione;
    const char* nome;  // short English name (talven-cli, tests)
    codici::Coppia scrittura;
    codici::Coppia lettura;
    const char* testoScrittura;  // progress texts; null where the section has none
    const char* testoLettura;
    ErroreSezione errore;

    // Range sections: records first..last of `massimo`, at most `perBlocco` per chunk, each
    // chunk starting with its record count.
    bool intervallo = false;
    uint32_t massimo = 0;
    uint32_t perBlocco = 0;

    // Inputs and groups: every chunk carries `perBlocco` records after a count byte of that
    // value, and arrives without it when read over a modem.
    bool conteggioFisso = false;

    MappaFilo flussoScrittura;  // for range sections: one region of `massimo` records
    MappaFilo flussoLettura;
    std::vector<uint32_t> blocchiScrittura;  // chunk sizes; empty for range and counted sections
    std::vector<uint32_t> blocchiLettura;
};

const DescrizioneSezioneVestra& sezioneVestra(SezioneVestra s);
std::span<const DescrizioneSezioneVestra> sezioniVestra();

}  // namespace talven
