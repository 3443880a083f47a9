#pragma once
// Documents for the transfer tests: random images with chosen peripheral counts, and the
// comparison of everything a transfer moves.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/DocumentoTalven.h"
#include "transfer/MappaFilo.h"

namespace talven::test {

// Every block filled with random bytes; the counts a read steers by set to small values.
std::unique_ptr<DocumentoTalven> documentoCasuale(bool vestra, uint32_t seme);
std::unique_ptr<DocumentoTalven> documentoNuovo(bool vestra);

// Expects every transferred field of the Korval image, the Volan image and peripheral records
// 1..n of each kind to be equal (n as the counts of `atteso`).
void confrontaKorval(const DocumentoTalven& atteso, const DocumentoTalven& letto,
                     bool conVolan = true);
// The Vestra sections, input and output expansions 1..n and terminals 1..n (by default as many
// as documentoCasuale has), the Telmod board and the communicator.
void confrontaVestra(const DocumentoTalven& atteso, const DocumentoTalven& letto,
                     size_t espansioniInput = 2, size_t espansioniOutput = 2, size_t terminali = 3);

// A record as it travels on the wire, laid out by `t`.
std::vector<uint8_t> recordSulFilo(const Tracciato& t, const uint8_t* record);

// talven-panel options that give the panel the peripherals of documentoCasuale.
std::vector<std::string> perifericheKorval();
std::vector<std::string> perifericheVestra();

}  // namespace talven::test
