#pragma once
// The system test on the wire, as pure functions: the four test requests and the lists shown for
// the voltage record and the open-input record. A record shorter than it should be lists what it
// holds and ends with a line that says so; no byte beyond the answer is read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/DocumentoTalven.h"

namespace talven {

namespace testsistema {
// Request code of the test on the serial link; the modem and network links use 3.
inline constexpr uint8_t kRichiestaSeriale = 2;
inline constexpr uint8_t kRichiestaModemRete = 3;
// Sub-commands.
inline constexpr uint8_t kTensioni = 1;
inline constexpr uint8_t kAperture = 2;
inline constexpr uint8_t kUscita = 3;
inline constexpr uint8_t kComunicatore = 4;

inline constexpr size_t kLineeRecord = 16;
// Voltage records: 16 triples (measured, maximum and minimum balanced), then the supplies.
inline constexpr size_t kAlimentazioniCentrale = 8;
inline constexpr size_t kAlimentazioniEspansione = 6;
inline constexpr size_t kDimTensioniCentrale = kLineeRecord * 3 + kAlimentazioniCentrale;
inline constexpr size_t kDimTensioniEspansione = kLineeRecord * 3 + kAlimentazioniEspansione;
// Open-input record: main-board mask, one unused byte, a mask per expansion, three Volan bitmaps.
inline constexpr size_t kCanaliVolan = 160;
inline constexpr size_t kDimBitmapVolan = kCanaliVolan / 8;
inline constexpr size_t kMaxEspansioniTest = 16;
}  // namespace testsistema

using CodiceFilo = std::array<uint8_t, 4>;

// The requests. `seriale` picks the serial numbering (2, no user code) over the modem and network
// one (3, user code for the output command and the communicator test). `codice` is the code as
// it travels (already changed with the session key on the network link).
std::vector<uint8_t> richiestaTensioni(bool seriale, uint8_t espansione);
std::vector<uint8_t> richiestaAperture(bool seriale);
std::vector<uint8_t> richiestaUscita(bool seriale, const CodiceFilo& codice, uint16_t uscita,
                                     bool accesa);
std::vector<uint8_t> richiestaComunicatore(bool seriale, const CodiceFilo& codice);

// What the list shows for one answer.
struct ElencoTest {
    std::vector<std::string> righe;
    size_t ricevuti = 0;  // bytes of the answer
    size_t attesi = 0;    // bytes of the record it should hold
    bool corto() const { return ricevuti < attesi; }
};

// The expansions the open-input record carries (byte 10380 of ProgKorval, at most 16) and its size.
size_t espansioniTest(const DocumentoTalven& doc);
size_t dimensioneAperture(const DocumentoTalven& doc);

// One line per open input: panel inputs, expansion inputs, then, when the document has Volan
// channels, up to three lines per open channel (channel, contact 1, contact 2). Names come from
// the document.
ElencoTest elencoAperture(const DocumentoTalven& doc, const std::vector<uint8_t>& risposta);
// The voltage list of the panel (espansione 0) or of Ibo expansion 1..16.
ElencoTest elencoTensioni(const DocumentoTalven& doc, uint8_t espansione,
                          const std::vector<uint8_t>& risposta);

}  // namespace talven
