#pragma once
// The peripherals on the panel's bus and how their records travel: request codes, range or single
// record, chunks per record and the wire layout of each record.

#include <cstdint>
#include <span>

#include "link/CodiciRichiesta.h"
#include "transfer/MappaFilo.h"

namespace talven {

enum class Periferica : uint8_t {
    EspansioniInput,
    EspansioniOutput,
    Terminali,
    Telmod,
    Comunicatore,
    Sirene,
    Arc,
};

struct DescrizionePeriferica {
    Periferica tipo;
    const char* nome;  // short English name (talven-cli, tests)
    codici::Coppia scrittura;
    codici::Coppia lettura;
    bool intervallo;  // the opening carries a first and a last number
    // Progress texts: Korval, Vestra.
    const char* testoScritturaKorval;
    const char* testoScritturaVestra;
    const char* testoLetturaKorval;
    const char* testoLetturaVestra;
    // A 2-byte answer "0, 2" skips the peripheral silently (status 2) in this direction.
    bool saltoScrittura;
    bool saltoLettura;
};

const DescrizionePeriferica& periferica(Periferica p);
std::span<const DescrizionePeriferica> periferiche();

// Wire layouts of one record, as chunks in wire order (record offsets in the image).
const Tracciato& tracciatoEspansioneInputKorval();   // one chunk of 2048
const Tracciato& tracciatoEspansioneInputVestra1();  // first chunk of 1024
const Tracciato& tracciatoEspansioneInputVestra2();  // second chunk of 1024
// The second Vestra chunk as the read stores it: its last 550 bytes are not kept.
const Tracciato& tracciatoEspansioneInputVestra2Lettura();
const Tracciato& tracciatoEspansioneOutputKorval();
const Tracciato& tracciatoEspansioneOutputVestra();
const Tracciato& tracciatoTerminale();           // 32 bytes
const Tracciato& tracciatoTerminaleEsteso();     // Korval terminal types 4 and 5: 128 bytes
const Tracciato& tracciatoTerminaleOrizzonte();  // Korval type 7: 1024 bytes, little-endian
const Tracciato& tracciatoTelmod();
const Tracciato& tracciatoComunicatore();
const Tracciato& tracciatoSirena();
const Tracciato& tracciatoModuloArc();

// Korval terminal types with a longer record.
inline constexpr uint8_t kTerminaleTipo4 = 4;
inline constexpr uint8_t kTerminaleTipo5 = 5;
inline constexpr uint8_t kTerminaleOrizzonte = 7;

// Bytes a Korval terminal of this type occupies on the wire.
inline uint32_t dimensioneTerminaleKorval(uint8_t tipo) {
    return tipo == kTerminaleOrizzonte                            ? 1024
           : (tipo == kTerminaleTipo4 || tipo == kTerminaleTipo5) ? 128
                                                                  : 32;
}

}  // namespace talven
