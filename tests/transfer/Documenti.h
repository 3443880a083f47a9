#pragma once
// Documents for the transfer tests: random images with chosen peripheral counts, and the
// comparison of everything a transfer moves.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "model/DocumentoTalven.h"

namespace talven::test {

// Every block filled with random bytes; the counts a read steers by set to small values.
std::unique_ptr<DocumentoTalven> documentoCasuale(bool vestra, uint32_t seme);
std::unique_ptr<DocumentoTalven> documentoNuovo(bool vestra);

// Expects every transferred field of the Korval image, the Volan image and peripheral records
// 1..n of each kind to be equal (n as the counts of `atteso`).
void confrontaKorval(const DocumentoTalven& atteso, const DocumentoTalven& letto,
                     bool conVolan = true);
void confrontaVestra(const DocumentoTalven& atteso, const DocumentoTalven& letto);

// talven-panel options that give the panel the peripherals of documentoCasuale.
std::vector<std::string> perifericheKorval();
std::vector<std::string> perifericheVestra();

}  // namespace talven::test
