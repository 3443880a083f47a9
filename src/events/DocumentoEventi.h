#pragma once
// The event document: one panel's event memory with the name tables read beside it. The event
// view, the reading procedure, the decoders and the ".evn" file all work on it.

#include <cstdint>
#include <string>
#include <vector>

#include "events/Evento.h"
#include "events/ParoleModello.h"

namespace talven {

// Room in the buffers, and the counts a file or a panel may announce.
inline constexpr int kSlotEventi = 32768;
inline constexpr int kMassimoEventi = 32766;
inline constexpr int kMassimoNomiIngressi = 4112;
inline constexpr int kMassimoNomiUtenti = 2000;
inline constexpr int kNomiGruppi = 32;
inline constexpr int kCanaliVolan = 160;
inline constexpr int kLunghezzaNomeIngresso = 32;
inline constexpr int kLunghezzaNomeGruppo = 32;
inline constexpr int kLunghezzaNomeUtente = 16;
inline constexpr int kLunghezzaNomeCanale = 32;
inline constexpr int kLunghezzaNomeContatto = 10;
// A new document lists this many empty areas.
inline constexpr uint16_t kEventiDocumentoNuovo = 255;

struct DocumentoEventi {
    std::vector<Evento> eventi = std::vector<Evento>(kSlotEventi);
    uint16_t numeroEventi = kEventiDocumentoNuovo;
    // Fixed-length Windows-1252 names, not terminated; unread names hold '?'.
    std::vector<uint8_t> nomiIngressi =
        std::vector<uint8_t>(kMassimoNomiIngressi * kLunghezzaNomeIngresso, '?');
    std::vector<uint8_t> nomiGruppi = std::vector<uint8_t>(kNomiGruppi * kLunghezzaNomeGruppo, '?');
    std::vector<uint8_t> nomiUtenti =
        std::vector<uint8_t>(kMassimoNomiUtenti * kLunghezzaNomeUtente, '?');
    std::vector<uint8_t> nomiCanaliVolan =
        std::vector<uint8_t>(kCanaliVolan * kLunghezzaNomeCanale, '?');
    std::vector<uint8_t> nomiContattiC1 =
        std::vector<uint8_t>(kCanaliVolan * kLunghezzaNomeContatto, '?');
    std::vector<uint8_t> nomiContattiC2 =
        std::vector<uint8_t>(kCanaliVolan * kLunghezzaNomeContatto, '?');
    uint16_t numeroNomiIngressi = 0;
    uint16_t numeroNomiUtenti = 0;
    int32_t codiceFile = 0;  // file protection code, 0 = none
    uint8_t tipoCentrale = kCentraleKorval;
    uint8_t versione = 0;  // Korval firmware version of the last reading
    uint8_t sottoversione = 0;
    bool modificato = false;

    bool vestra() const { return tipoCentrale == kCentraleVestra; }

    // The document as a reading leaves it before the first record arrives: no events (the
    // count is set at the end of the reading), every name '?', counts 0, no file code. The panel
    // model and the version stay.
    void azzeraPerLettura();
};

// Whether a document (or a file) of this model and version carries the Volan channel names, and
// the C1-C2 contact names too.
bool conNomiCanaliVolan(uint8_t tipoCentrale, uint8_t versione);
bool conNomiContattiVolan(uint8_t tipoCentrale, uint8_t versione, uint8_t sottoversione);

}  // namespace talven
